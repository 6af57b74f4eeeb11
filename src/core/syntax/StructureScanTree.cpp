// ScanTree: one walk over the line records that recognises declarations by
// the states and texts of the segments and hangs their names under the
// groups of the structure tree, nesting members, parameters and locals
// under their class or function.
#include "core/syntax/StructureScanner.h"
#include "core/syntax/StructureSegments.h"
#include "core/syntax/WordChars.h"

namespace quillet {

using namespace structure;

namespace {

using TT = TStructureTree;

// Image indexes of the items.
enum : int {
    imgConstant = 1,
    imgVariable = 2,
    imgClass = 3,
    imgFunction = 4,
    imgParameter = 5,
    imgLocal = 6,
    imgTrait = 7,
    imgInterface = 8,
    imgInclude = 9,
    imgCall = 13,
    imgSelector = 15,
};

QStringView DropNonLetters(QStringView s) {
    qsizetype i = 0;
    while (i < s.size() && !s[i].isLetter())
        ++i;
    return s.mid(i);
}

// A class or id name as style sheets write them: a letter, "_" or "-"
// first (a "-" not followed by a digit), then letters, digits, "_" or "-".
bool IsCSSName(QStringView s) {
    if (s.isEmpty())
        return false;
    const QChar first = s[0];
    if (!first.isLetter() && first != u'_' && first != u'-')
        return false;
    if (first == u'-' && s.size() > 1 && s[1] >= u'0' && s[1] <= u'9')
        return false;
    for (qsizetype i = 1; i < s.size(); ++i) {
        const QChar c = s[i];
        if (!c.isLetter() && !(c >= u'0' && c <= u'9') && c != u'_' && c != u'-')
            return false;
    }
    return true;
}

bool InList(const TWordList* list, QStringView word) {
    return list && list->Find(word);
}

// The working data of one run. A level frame keeps the parent that was
// current when it was pushed and gives it back when popped: with a script
// inside PHP both languages move the one parent, so climbing to the
// parent's parent would leave names under a group or a root.
class TTreeRun {
public:
    TTreeRun(TStructureTree& tree, const TKeywordLists* lists, const TStateArray& records,
             const TLineSource& lines)
        : FTree(tree), FLists(lists), FRecords(records), FLines(lines) {}

    void Line(int y);
    // The collected global variables become the PHP "Variables" items.
    void Finish();

private:
    struct TFrame {
        TWaitState Wait;
        int Round;
        int Curl;
        int Parent;
    };

    void Apply(TState s, QStringView t, int i);
    void SetWait(TWaitState w) {
        FWait = w;
        FWaitFromRound = false;
    }
    int Add(QStringView text, bool always, TState state, int image) {
        return FTree.AddTreeItem(FParent, text, always, state, image);
    }
    // A frame for the name just added: its "(" or "{" opens a level.
    void Push(std::vector<TFrame>& stack, TWaitState wait, int round, int curl) {
        stack.push_back(TFrame{wait, round, curl, FParent});
        if (FLastAdded >= 0)
            FParent = FLastAdded;
    }
    // Segment i - back of the current line (back 0 to 3).
    const TSegment& Back(int i, int back) const { return FBack[size_t(i - back) % 4]; }
    QStringView Text(const TSegment& s) const { return SegmentText(FLine, s.From, s.To); }

    void PHPReserv(QStringView t);
    void PHPText(QStringView t);
    void PHPVar(QStringView t);
    // A brace or parenthesis of PHP or script code: levels open and close.
    void Bracket(TState s, int i);
    void JSReserv(QStringView t, int i);
    void JSBody(QStringView t);
    bool AssignedForm(int i, bool function);
    void CallDetection(int i);
    // In the script reserved-word, object or method list, or a property
    // other than "constructor".
    bool KnownScriptWord(QStringView name) const;
    void Selectors(int y, int firstEntry);
    void Selector(QStringView t);

    TStructureTree& FTree;
    const TKeywordLists* FLists;
    const TStateArray& FRecords;
    const TLineSource& FLines;

    TWaitState FWait = sctNull;
    // The wait is sctOpenLevelJS because a ")" closed a call or parameter
    // list: text other than blanks before a "{" means it was a call.
    bool FWaitFromRound = false;
    int FParent = TT::snJSFunctions;
    int FLastAdded = -1;
    bool FFirstName = false;
    std::vector<TFrame> FPHP, FJS;
    TState FPrevState = ScanNull; // state of the entry before the segment
    TLineText FLine;
    int FY = 0;
    TSegment FBack[4];

    // Global PHP variables in the order first met, looked up by hash.
    QString FGlobalPool;
    std::vector<std::pair<int, int>> FGlobals; // start and length in the pool
    TIdHash FGlobalIndex;
};

void TTreeRun::Line(int y) {
    const TStateRec& r = FRecords[size_t(y)];
    const int last = LastEntry(r);
    if (last < 0)
        return;
    FY = y;
    FLine = FLines.Line(y);
    // Entry 0 ends the empty text before column 1, in the previous state.
    Apply(FPrevState, QStringView(), -1);
    TSegmentWalk walk(r);
    TSegment s;
    for (int i = 0; walk.Next(s); ++i) {
        FBack[size_t(i) % 4] = s;
        Apply(s.State, Text(s), i);
    }
    FPrevState = r.Pos(last);
}

void TTreeRun::Apply(TState s, QStringView t, int i) {
    switch (s) {
    case ScanReserv:
        PHPReserv(t);
        break;
    case ScanFunc:
        if (Is(t, u"define")) {
            SetWait(sctDefineBody);
            if (FPHP.empty())
                FParent = TT::snPHPConstants;
        }
        break;
    case ScanPHP:
        PHPText(t);
        break;
    case ScanSingleQuoted:
    case ScanDoubleQuoted:
        if (FWait == sctDefineBody || FWait == sctInclude || FWait == sctRequireBody) {
            const QStringView name = t.size() > 1 ? t.mid(1, t.size() - 2) : t;
            Add(name, false, s, FWait == sctDefineBody ? imgConstant : imgInclude);
            SetWait(sctNull);
        }
        break;
    case ScanVar:
        PHPVar(t);
        break;
    case ScanOpenCurlPHP:
    case ScanCloseCurlPHP:
    case ScanOpenRoundPHP:
    case ScanCloseRoundPHP:
    case ScanOpenCurlJS:
    case ScanCloseCurlJS:
    case ScanOpenRoundJS:
    case ScanCloseRoundJS:
        Bracket(s, i);
        break;
    case ScanHTMLAttr:
        SetWait(Is(t, u"href") || Is(t, u"src") ? sctHTMLIncludeStr : sctNull);
        break;
    case ScanDblQHTML:
    case ScanSingQHTML:
    case ScanDblQJS:
    case ScanSingQJS:
        if (FWait == sctHTMLIncludeStr) {
            const QStringView name = t.size() > 1 ? t.mid(1, t.size() - 2) : t;
            FTree.AddTreeItem(TT::snHTMLIncludes, name, false, s, imgInclude);
            SetWait(sctNull);
        }
        break;
    case ScanJSReserv:
        JSReserv(t, i);
        break;
    case ScanJSBody:
        JSBody(t);
        break;
    case ScanJSProp:
        if (FWait == sctRoundBodyJS)
            Add(t, true, s, imgParameter);
        break;
    case ScanOpenCurlCSS:
        Selectors(FY, i >= 0 ? Back(i, 0).First : 0);
        break;
    default:
        break;
    }
}

void TTreeRun::PHPReserv(QStringView t) {
    static const struct {
        std::u16string_view Word;
        TWaitState Wait;
        int Group;
    } words[] = {
        {u"class", sctClassName, TT::snPHPClasses},
        {u"function", sctFunction, TT::snPHPFunctions},
        {u"interface", sctInterface, TT::snPHPInterfaces},
        {u"trait", sctTrait, TT::snPHPTraits},
        {u"const", sctConst, TT::snPHPConstants},
        {u"include", sctInclude, TT::snPHPIncludes},
        {u"include_once", sctInclude, TT::snPHPIncludes},
        {u"require", sctRequireBody, TT::snPHPIncludes},
        {u"require_once", sctRequireBody, TT::snPHPIncludes},
    };
    for (const auto& w : words)
        if (Is(t, w.Word)) {
            SetWait(w.Wait);
            if (FPHP.empty())
                FParent = w.Group;
            return;
        }
}

void TTreeRun::PHPText(QStringView t) {
    switch (FWait) {
    case sctClassName:
    case sctFunction:
    case sctInterface:
    case sctTrait: {
        const QStringView name = TrimControls(t);
        if (!IsCorrectIdent(name)) {
            SetWait(sctNull);
            break;
        }
        static const int images[] = {imgClass, imgFunction, imgInterface, imgTrait};
        FLastAdded = Add(name, true, ScanPHP, images[FWait - sctClassName]);
        SetWait(sctOpenLevel);
        break;
    }
    case sctConst:
        if (!t.isEmpty() && !(t[0] >= u'0' && t[0] <= u'9')) {
            Add(t, false, ScanPHP, imgConstant);
            SetWait(sctNull);
        }
        break;
    default:
        break;
    }
}

void TTreeRun::PHPVar(QStringView t) {
    if (!FPHP.empty()) {
        if (FTree.HasChildCaption(FParent, t))
            return;
        if (FWait == sctRoundBody || FWait == sctNull)
            Add(t, false, ScanVar, imgParameter);
        else if (FWait == sctCurlBody)
            Add(t, false, ScanVar, imgLocal);
        return;
    }
    // At depth 0 the name is only collected: moving the parent to the
    // "Variables" group would put the next item there, and that group's
    // children are replaced at the end of the run.
    const std::uint32_t h = TWordList::HashOf(t, true);
    const int found = FGlobalIndex.Find(h, [&](int id) {
        const auto& g = FGlobals[size_t(id)];
        return QStringView(FGlobalPool).mid(g.first, g.second) == t;
    });
    if (found >= 0)
        return;
    FGlobalIndex.Insert(h, int(FGlobals.size()));
    FGlobals.emplace_back(int(FGlobalPool.size()), int(t.size()));
    FGlobalPool.append(t);
}

void TTreeRun::JSReserv(QStringView t, int i) {
    const QStringView w = TrimControls(t);
    if (Is(w, u"var") || Is(w, u"let") || Is(w, u"const")) {
        SetWait(sctJSVar);
        FFirstName = true;
        if (FJS.empty())
            FParent = TT::snJSVariables;
    } else if (Is(w, u"function") || Is(w, u"class")) {
        const bool function = Is(w, u"function");
        if (FJS.empty())
            FParent = function ? TT::snJSFunctions : TT::snJSClasses;
        if (!AssignedForm(i, function))
            SetWait(function ? sctJSFunctionName : sctJSClassName);
    }
}

void TTreeRun::JSBody(QStringView t) {
    switch (FWait) {
    case sctJSFunctionName:
    case sctJSClassName: {
        const QStringView name = TrimControls(t);
        if (!IsCorrectIdent(name)) {
            SetWait(sctNull);
            break;
        }
        FLastAdded =
            Add(name, true, ScanJSBody, FWait == sctJSFunctionName ? imgFunction : imgClass);
        SetWait(sctOpenLevelJS);
        break;
    }
    case sctJSVar: {
        const QStringView w = TrimControls(t);
        if (FFirstName) {
            FFirstName = false;
            if (IsCorrectIdent(w))
                Add(w, false, ScanJSBody, imgVariable);
            else
                SetWait(sctNull);
        } else if (w.isEmpty() || w[0] != u',') {
            SetWait(sctNull);
        } else if (IsCorrectIdent(w.mid(1))) { // no blank may follow the comma
            Add(w.mid(1), false, ScanJSBody, imgVariable);
        } else {
            SetWait(sctNull);
        }
        break;
    }
    case sctRoundBodyJS: {
        const QStringView name = DropNonLetters(t);
        if (IsCorrectIdent(name))
            Add(name, false, ScanJSBody, imgParameter);
        break;
    }
    case sctOpenLevelJS:
        // After a call's ")" more code means no body follows; blanks and
        // line ends between a parameter list and its "{" keep the wait.
        if (FWaitFromRound && !TrimControls(t).isEmpty())
            SetWait(sctNull);
        break;
    default:
        break;
    }
}

void TTreeRun::Bracket(TState s, int i) {
    // The marks of both languages come in the same order: "{", "}", "(", ")".
    const bool js = s >= ScanOpenCurlJS;
    const int k = s - (js ? ScanOpenCurlJS : ScanOpenCurlPHP);
    std::vector<TFrame>& stack = js ? FJS : FPHP;
    const TWaitState openLevel = js ? sctOpenLevelJS : sctOpenLevel;
    TFrame* top = stack.empty() ? nullptr : &stack.back();
    switch (k) {
    case 0: // "{"
        if (FWait == openLevel) {
            Push(stack, openLevel, 0, 1);
            SetWait(js ? sctCurlBodyJS : sctCurlBody);
        } else if (top && top->Curl != 0) {
            ++top->Curl;
        }
        break;
    case 2: // "("
        if (FWait == openLevel) {
            Push(stack, openLevel, 1, 0);
            SetWait(js ? sctRoundBodyJS : sctRoundBody);
        } else if (js) {
            CallDetection(i);
        } else if (top && top->Round != 0) {
            ++top->Round;
        }
        break;
    case 1: // "}"
        if (top && top->Curl >= 1 && --top->Curl == 0 && top->Round == 0) {
            SetWait(sctNull);
            FParent = top->Parent;
            stack.pop_back();
        }
        break;
    case 3: // ")"
        if (top && top->Round >= 1 && --top->Round == 0 && top->Curl == 0) {
            SetWait(top->Wait);
            FWaitFromRound = FWait == sctOpenLevelJS;
            FParent = top->Parent;
            stack.pop_back();
        }
        break;
    default:
        break;
    }
}

bool TTreeRun::AssignedForm(int i, bool function) {
    if (i < 2)
        return false;
    const TSegment& name = Back(i, 2);
    const QStringView ident = DropNonLetters(TrimControls(Text(name)));
    if (!Is(TrimControls(Text(Back(i, 1))), u"=") || !IsCorrectIdent(ident))
        return false;
    FLastAdded = Add(ident, true, name.State, function ? imgFunction : imgClass);
    SetWait(sctOpenLevelJS);
    return true;
}

void TTreeRun::CallDetection(int i) {
    // The "(" counts in the enclosing frame unless it opens a frame of its
    // own; counted twice, the enclosing frame would never close.
    auto countInTop = [&] {
        if (!FJS.empty() && FJS.back().Round != 0)
            ++FJS.back().Round;
    };
    if (i < 2) {
        countInTop();
        return;
    }
    // Inside a call's or a parameter list's parentheses nothing is added;
    // a frame is open then, so the group below is not chosen either.
    if (FWait == sctRoundBodyJS && !FJS.empty()) {
        countInTop();
        return;
    }
    // The segment in between is the empty one the word flush leaves at
    // the "(", or the blanks before it.
    const TSegment& seg = Back(i, 2);
    const QStringView name = DropNonLetters(TrimControls(Text(seg)));
    if (!IsCorrectIdent(name) || (i >= 3 && Is(TrimControls(Text(Back(i, 3))), u"new")) ||
        KnownScriptWord(name)) {
        countInTop();
        return;
    }
    if (FJS.empty())
        FParent = TT::snJSFunctions;
    const int node = FWait == sctRoundBodyJS ? -1 : Add(name, false, seg.State, imgCall);
    if (node < 0) {
        countInTop();
        return;
    }
    FLastAdded = node;
    Push(FJS, sctOpenLevelJS, 1, 0);
    SetWait(sctRoundBodyJS);
}

bool TTreeRun::KnownScriptWord(QStringView name) const {
    if (!FLists)
        return false;
    // One hash serves every list that compares with case.
    const std::uint32_t h = TWordList::HashOf(name, true);
    auto in = [&](const TWordList& list) {
        int index;
        return list.Find(name, list.CaseSensitive() ? h : list.Hash(name), index);
    };
    return in(FLists->JSReserv) || in(FLists->JSObj) || in(FLists->JSMethod) ||
           (in(FLists->JSProp) && !Is(name, u"constructor"));
}

void TTreeRun::Selectors(int y, int firstEntry) {
    // Backwards from the segment before the "{", through earlier lines,
    // while the text is style sheet body.
    int end = firstEntry;
    for (int line = y; line >= 0; --line) {
        const TStateRec& r = FRecords[size_t(line)];
        const int last = LastEntry(r);
        if (line != y)
            end = last;
        const TLineText text = line == y ? FLine : FLines.Line(line);
        while (end > 0) {
            const TSegment s = SegmentEndingAt(r, end, last);
            if (s.State != ScanCSSBody)
                return;
            Selector(SegmentText(text, s.From, s.To));
            end = s.First;
        }
    }
}

void TTreeRun::Selector(QStringView t) {
    QStringView w = TrimControls(t);
    if (w.isEmpty() || (FLists && (InList(&FLists->CSSAttr, w) || InList(&FLists->CSSVal, w))))
        return;
    if (w.startsWith(u','))
        w = TrimControls(w.mid(1));
    if (w.startsWith(u'.') || w.startsWith(u'#'))
        w = TrimControls(w.mid(1));
    // Most class names have a "-", which IsCorrectIdent refuses.
    if (IsCSSName(w))
        FTree.AddTreeItem(TT::snCSSSelectors, w, false, ScanCSSBody, imgSelector);
}

void TTreeRun::Finish() {
    if (FTree.ChildCount(TT::snPHPVariables) > 0)
        FTree.DetachChildren(TT::snPHPVariables);
    for (const auto& g : FGlobals)
        FTree.AddTreeItem(TT::snPHPVariables, QStringView(FGlobalPool).mid(g.first, g.second), true,
                          ScanVar, imgVariable);
}

} // namespace

TStructureScanner::TStructureScanner(const TStateArray& records, const TLineSource& lines)
    : FRecords(records), FLines(lines) {}

TStructureRunEnd TStructureScanner::ScanTree(TStructureTree& tree) {
    if (FInScanTree)
        return sreBusy;
    FInScanTree = true;
    tree.Clear();
    TTreeRun run(tree, FLists, FRecords, FLines);
    const std::uint32_t generation = Generation();
    TStructureRunEnd end = sreFinished;
    bool moved = false;
    while (true) {
        // Only a yield can change these; before the first line they are
        // asked too, so a run never starts on records being rewritten.
        if (Generation() != generation) {
            LineNoTr = int(FRecords.size());
            end = sreTextChanged;
            break;
        }
        if (FTerminated && FTerminated()) {
            end = sreTerminated;
            break;
        }
        if (FTreeSuspended && FTreeSuspended()) {
            end = sreSuspended;
            break;
        }
        if (moved) {
            end = sreCutShort;
            break;
        }
        if (LineNoTr < 0 || LineNoTr >= int(FRecords.size()) - 1)
            break;
        const int y = LineNoTr;
        run.Line(y);
        LineNoTr = y + 1;
        if (FOnYield && FPerProcessMessages > 0 && LineNoTr % FPerProcessMessages == 0) {
            FOnYield();
            moved = LineNoTr != y + 1;
        }
    }
    run.Finish();
    tree.Seal();
    FInScanTree = false;
    return end;
}

} // namespace quillet
