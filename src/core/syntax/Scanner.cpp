// The scan pass: the line walk with its yields and redirection, the restart
// bookkeeping and the readers of the finished records. The character rules
// of each language live in their own files.
#include "core/syntax/Scanner.h"

#include "core/syntax/WordChars.h"

#include <algorithm>

namespace quillet {

// Every list pointer starts at the scanner's own empty list, so the rules can look words up
// without a null test before AssignScanList has been called.
TScanner::TScanner(const TStringList& lines) : FLines(lines) {
    AssignScanList(FNoWords, FNoWords, FNoWords, FNoWords, FNoWords, FNoWords, FNoWords, FNoWords,
                   FNoWords, FNoWords, FNoWords);
    FLineStateAr.resize(std::max(1, FLines.Count()) + 1);
    FLineStateAr.EnsureEntry(0, 0);
    CurWord.reserve(64);
}

void TScanner::AssignScanList(const TWordList& lsPHPReservList, const TWordList& lsPHPFuncList,
                              const TWordList& lsHtmlTagList, const TWordList& lsHtmlAttrList,
                              const TWordList& lsHtmlMethodsList, const TWordList& lsJSObjectList,
                              const TWordList& lsJSMethodsList, const TWordList& lsJSPropList,
                              const TWordList& lsJSReservList, const TWordList& lsCSSAttrList,
                              const TWordList& lsCSSValList) {
    // Only addresses are kept, so the lists passed in must outlive the scanner or the next
    // assignment.
    FPHPReservList = &lsPHPReservList;
    FPHPFuncList = &lsPHPFuncList;
    FHtmlTagList = &lsHtmlTagList;
    FHtmlAttrList = &lsHtmlAttrList;
    FHtmlMethodsList = &lsHtmlMethodsList;
    FJSObjectList = &lsJSObjectList;
    FJSMethodsList = &lsJSMethodsList;
    FJSPropList = &lsJSPropList;
    FJSReservList = &lsJSReservList;
    FCSSAttrList = &lsCSSAttrList;
    FCSSValList = &lsCSSValList;
}

void TScanner::AssignScanList(const TKeywordLists& l) {
    // All eleven parameters have the same type, so the compiler will not notice a swapped pair;
    // the order here must follow the other overload exactly.
    AssignScanList(l.PHPReserv, l.PHPFunc, l.HTMLTag, l.HTMLAttr, l.HTMLMethods, l.JSObj,
                   l.JSMethod, l.JSProp, l.JSReserv, l.CSSAttr, l.CSSVal);
}

void TScanner::SetLineCount(int count) {
    count = std::max(0, count);
    // For 3 lines this gives records 0 to 3, where record 3 is the one after the last line. A
    // negative count is treated as 0 and still leaves one record.
    FLineStateAr.resize(size_t(count) + 1);
    FLineCarry.TruncateAfter(count);
}

void TScanner::PrepareForLoad() {
    SetLineCount(FLines.Count());
    // Code has some seven entries a line: the first pass then writes the
    // pool without moving it.
    FLineStateAr.PrepareAll(8);
    FLineCarry.Clear();
    FScanFromLine = 0;
}

TState TScanner::ModeStartState() const {
    switch (FScanMode) {
    case smJS:
        return ScanJSBody;
    case smCSS:
        return ScanCSSBody;
    default:
        return ScanNormal;
    }
}

// Only sets the position and the carried state; ScanText does the walking. Called inside a yield
// it moves the running pass, because ScanText takes LineNo, gi and State from the fields again
// once its yield returns.
void TScanner::ResetScaner(int StartLine) {
    // A pass needs a record for every line plus the one after the last.
    if (int(FLineStateAr.size()) < FLines.Count() + 1)
        SetLineCount(FLines.Count());
    // A start equal to the line count is allowed: it opens the record after the last line, and
    // ScanText then finds nothing to walk.
    StartLine = std::clamp(StartLine, 0, FLines.Count());

    FLine = nullptr;
    FLineLen = 0;
    gSLen = 0;
    LinePos = 0;
    LineNo = StartLine;
    // Stops a structure run in progress: its records are about to change.
    ++FPassGeneration;
    gi = 2;

    // Whatever a redirected pass was carrying belongs to the line it was
    // interrupted at. The start line gets what the last pass carried into
    // it: the state and levels from the record above, the rest from the
    // carry table or the defaults (copied from a constant, so that the word
    // keeps its room).
    static const TScanCarry kStart;
    const TState running = State;
    static_cast<TScanCarry&>(*this) = kStart;
    State = running;
    if (StartLine > 0) {
        FLevelPHP = FLineStateAr[StartLine - 1].LevelPHP;
        FLevelJS = FLineStateAr[StartLine - 1].LevelJS;
    }
    RescanCurlBlocksPHP(StartLine);
    RescanCurlBlocksJS(StartLine);

    const bool modeCommand = FScanMode == smNo || FScanMode == smYes;
    if (StartLine == 0) {
        if (!modeCommand)
            State = ModeStartState();
    } else {
        const TStateRec& prev = FLineStateAr[StartLine - 1];
        if (prev.Max != 0) {
            // The last entry of a record is written at the line feed, after the rules have read
            // it, so it holds the state in which the next line begins.
            State = prev.Pos(prev.Max);
        } else {
            if (!modeCommand)
                State = ModeStartState();
            // A record with room but Max 0 still has its entry 0, which takes precedence over the
            // start state of the mode.
            if (prev.Capacity() > 0)
                State = prev.Pos(0);
        }
        FLineCarry.Restore(StartLine, *this);
    }
    // The entry of StartLine itself has to stay: the pass appends entries only for the lines after
    // it, so a later restart at this line would not find it again.
    FLineCarry.TruncateAfter(StartLine);
    OpenRecord(FLineStateAr, StartLine);
    // This is entry 0 at column 1 and leaves LinePos at 1, the same position ScanText sets up for
    // every following line.
    Mark(State, 1);
}

// Callers should pass FLineStateAr: the line ends are written to StateAr, but the rules write
// through Mark, which goes to FLineStateAr.
void TScanner::ScanText(TStateArray& StateAr) {
    FInScan = true;
    while (LineNo < FLines.Count() && !FTerminate) {
        // Lines may have been added during a yield, so the room is checked again for each line.
        if (int(StateAr.size()) < FLines.Count() + 1)
            StateAr.resize(FLines.Count() + 1);
        const TLineText line = FLines[LineNo];
        FLine = line.View().data();
        FLineLen = int(line.size());
        gSLen = FLineLen + 2;
        gi = 2;
        // Columns count from 1 and gi is one ahead of the character read. For "ab", gSLen is 4 and
        // gi runs from 2 to 5, so p covers a, b, the CR at 3 and the LF at 4.
        while (gi <= gSLen + 1) {
            const int p = gi - 1;
            // Skipping is limited to the line's own text, so CR and LF always reach the rules,
            // some of which end a state there.
            if (FSkipInert && p <= FLineLen) {
                const int q = SkipInert(p);
                if (q > p) {
                    gi = q + 1;
                    continue;
                }
            }
            const char16_t c = At(p);
            ScanChar(p, c, At(gi));
            if (Next)
                ++gi;
            if (c == u'\n' && LineNo < int(StateAr.size()) - 1) {
                // A mode that counts no braces of a kind stores its level
                // 0, not what a pass in another mode left there.
                StateAr.SetLevels(LineNo, FLevelPHP, FLevelJS);
                // The closing entry lies one column past the LF: for "ab" the LF is at 4, gi has
                // moved on to 6, and the entry gets column 5.
                if (!StateAr.TryAppend(LineNo, LinePos, gi - 1, State, FBigStringPartLen))
                    AddState(StateAr, LineNo, State, LinePos, gi - 1, FBigStringPartLen);
                ++LineNo;
                OpenRecord(StateAr, LineNo);
                LinePos = 0;
                if (!StateAr.TryOpen(LineNo, State))
                    AddState(StateAr, LineNo, State, LinePos, 1, FBigStringPartLen);
                LinePos = 1;
                if (!RecordsSuffice())
                    FLineCarry.Append(LineNo, *this);
                // FPerProcessMessages is a divisor here and must not be 0. The yield comes after
                // the next line's record is opened, so a pass that is moved or ended leaves no
                // line half written.
                if (LineNo % FPerProcessMessages == 0 && FOnYield) {
                    // The line may be gone after the yield; the loop ends here
                    // anyway, and a redirection has already emptied gS.
                    FOnYield();
                    break;
                }
            }
        }
    }
    FLine = nullptr;
    FLineLen = 0;
    gSLen = 0;
    // Cleared before FOnPassEnd, so a GoScan from that hook starts a new pass instead of
    // redirecting one that is over. The hook also runs after Terminate.
    FInScan = false;
    FCurlBlocksPHP.Trim();
    FCurlBlocksJS.Trim();
    if (FOnPassEnd)
        FOnPassEnd();
}

void TScanner::GoScan() {
    if (FOnScanRequest)
        FOnScanRequest();
    if (FTerminate)
        return;
    if (FInScan) {
        // The running pass has not rescanned its lines from LineNo on yet;
        // a start further down would leave them stale, so it goes on from
        // there instead.
        ResetScaner(std::min(FScanFromLine, LineNo));
        return;
    }
    ResetScaner(FScanFromLine);
    ScanText(FLineStateAr);
}

bool TScanner::MatchAt(int col, const char* lit, int len) const {
    // The end test covers CR and LF as well, and with gSLen at 0 every match fails.
    if (col < 1 || col + len - 1 > gSLen)
        return false;
    for (int i = 0; i < len; ++i)
        if (At(col + i) != char16_t(lit[i]))
            return false;
    return true;
}

// Only the text is folded, and only A to Z, so lit must be given in lower case.
bool TScanner::MatchAtNoCase(int col, const char* lit, int len) const {
    if (col < 1 || col + len - 1 > gSLen)
        return false;
    for (int i = 0; i < len; ++i) {
        char16_t ch = At(col + i);
        if (ch >= 'A' && ch <= 'Z')
            ch += 32;
        if (ch != char16_t(lit[i]))
            return false;
    }
    return true;
}

bool TScanner::HeaderAt(int p) const {
    // The letter keeps "<!--" out: "<!D" is a header, "<!-" is not.
    return MatchAt(p, "<!", 2) && p + 2 <= gSLen && HasClass(At(p + 2), wordchars::Letter);
}

int TScanner::ReadTagName(int a) {
    // CurWord is appended to and not cleared, so the caller must empty it first. If a already
    // stands on a delimiter, nothing is added and a is returned.
    int e = a;
    while (e <= gSLen && !IsWordDelimiter(At(e))) {
        CurWord += At(e);
        ++e;
    }
    return e;
}

void TScanner::ScanChar(int p, char16_t c, char16_t n) {
    if (!ModeHandles(FScanMode, State))
        return;
    if (FScanMode == smXML) {
        ScanXMLChar(p, c, n);
        return;
    }
    switch (State) {
    case ScanNormal:
        ScanNormalChar(p, c, n);
        break;
    case ScanPHP:
        ScanPHPChar(p, c, n);
        break;
    case ScanSingleQuoted:
        ScanPHPString(p, c, n, u'\'');
        break;
    case ScanDoubleQuoted:
        ScanPHPString(p, c, n, u'"');
        break;
    case ScanComment:
        if (c == u'*' && n == u'/') {
            CurWord.clear();
            State = ScanPHP;
            Mark(ScanPHP, p + 2);
            gi = p + 2;
        }
        break;
    case ScanLineComment:
        if (c == u'\n') {
            CurWord.clear();
            State = ScanPHP;
            Mark(ScanPHP, p);
        }
        break;
    case ScanVar:
        ScanVarChar(p, c);
        break;
    case ScanOpenHTML:
        ScanInTagChar(p, c, n, ScanOpenHTML, ScanHTMLTag, ScanNormal, ScanDblQHTML, ScanSingQHTML);
        break;
    case ScanOpenCSS:
        ScanInTagChar(p, c, n, ScanOpenCSS, ScanCSSTag, ScanCSSBody, ScanDblQCSS, ScanSingQCSS);
        break;
    case ScanOpenJS:
        ScanInTagChar(p, c, n, ScanOpenJS, ScanJSTag, ScanJSBody, ScanDblQJS, ScanSingQJS);
        break;
    case ScanCloseHTML:
    case ScanCloseCSS:
    case ScanCloseJS:
    case ScanDblQHTML:
    case ScanSingQHTML:
    case ScanDblQCSS:
    case ScanSingQCSS:
    case ScanDblQJS:
    case ScanSingQJS:
    case ScanHTMLComment:
    case ScanHTMLHeader:
        ScanMarkupChar(p, c);
        break;
    case ScanCSSBody:
        ScanCSSBodyChar(p, c, n);
        break;
    case ScanCSSComment:
        // PHP is tested first, so a "<?" inside the comment opens a block; EnterPHP keeps the
        // comment as the return state and "?>" leads back into it.
        if (FScanMode == smPHP && PHPIsland(p))
            break;
        if (c == u'*' && n == u'/') {
            State = ScanCSSBody;
            Mark(ScanCSSBody, p + 2);
        }
        break;
    case ScanJSBody:
        ScanJSBodyChar(p, c, n);
        break;
    case ScanJSComment:
        if (FScanMode == smPHP && PHPIsland(p))
            break;
        if (c == u'*' && n == u'/') {
            State = ScanJSBody;
            Mark(ScanJSBody, p + 2);
            gi = p + 2;
        }
        break;
    case ScanDblStringJS:
        ScanJSStringChar(p, c, n, u'"');
        break;
    case ScanSingStringJS:
        ScanJSStringChar(p, c, n, u'\'');
        break;
    case ScanLineJSComment:
        if (c == u'\n') {
            CurWord.clear();
            State = ScanJSBody;
            Mark(ScanJSBody, p);
        }
        break;
    default:
        // Mark states are never running states; nothing to read in them.
        break;
    }
}

// Both braces of a pair are recorded with the same level, as the level rises before the opening
// one is added and falls after the closing one. From level 0, "{" is added with 1 and "}" with 1,
// then the level is 0 again.
bool TScanner::MarkBracket(int p, char16_t c, bool php) {
    int& level = php ? FLevelPHP : FLevelJS;
    int k = 0; // offset from the opening-brace mark of the language
    switch (c) {
    case u'{':
        ++level;
        php ? AddCurlPHP(p, LineNo, level, 1) : AddCurlJS(p, LineNo, level, 1);
        break;
    case u'}':
        php ? AddCurlPHP(p, LineNo, level, 0) : AddCurlJS(p, LineNo, level, 0);
        --level;
        k = 1;
        break;
    case u'(':
        k = 2;
        break;
    case u')':
        k = 3;
        break;
    default:
        return false;
    }
    // Relies on the order of the states: opening curly, closing curly, opening round, closing
    // round. For ")" in PHP, 43 + 3 gives ScanCloseRoundPHP, 46.
    Mark(TState((php ? ScanOpenCurlPHP : ScanOpenCurlJS) + k), p);
    Mark(php ? ScanPHP : ScanJSBody, p + 1);
    return true;
}

TDocPlaceInfo TScanner::GetPlaceState(int X, int Y) const {
    TDocPlaceInfo info;
    info.PlaceState = ScanNull;
    info.DocSmType = FScanMode;
    if (FScanMode == smXML || FScanMode == smTXT)
        return info;
    if (Y < 0 || Y >= int(FLineStateAr.size()))
        return info;
    const TStateRec& r = FLineStateAr[Y];
    if (r.Capacity() == 0)
        return info;
    for (int k = 0; k < r.Max; ++k) {
        // Looks for the run that holds column X - 1, the character to the left of the caret.
        if (!(r.J(k) <= X - 1 && X - 1 < r.J(k + 1)))
            continue;
        info.PlaceState = r.Pos(k);
        const TState s = info.PlaceState;
        // A caret right at the end of the run stands behind the closing quote or comment end, so
        // it already counts as PHP code.
        if ((s == ScanDoubleQuoted || s == ScanSingleQuoted || s == ScanComment) && r.J(k + 1) == X)
            info.PlaceState = ScanPHP;
        if ((s == ScanSingQHTML || s == ScanDblQHTML) && r.J(k + 1) == X)
            info.PlaceState = ScanOpenHTML;
        const TState after = r.Pos(k + 1);
        if (after == ScanNormal || after == ScanCSSBody || after == ScanJSBody)
            info.PlaceState = after;
        break;
    }
    const TState first = r.Pos(0);
    // At column 1 there is no character to the left and the loop finds no run, so the line's first
    // entry decides; with any other first state the result stays ScanNull.
    if (X == 1 &&
        (first == ScanPHP || first == ScanNormal || first == ScanCSSBody || first == ScanJSBody))
        info.PlaceState = first;
    // Walks left from the caret to see whether a colon comes first. In "color: " with the caret at
    // 8, column 7 is a blank and column 6 the colon, so a value is expected. The test on Y is
    // needed because the record after the last line has no text.
    if (info.PlaceState == ScanCSSBody && Y < FLines.Count()) {
        const TLineText line = FLines[Y];
        for (int col = std::min<int>(X - 1, int(line.size())); col >= 1; --col) {
            const char16_t ch = line[col - 1].unicode();
            if (ch == u':') {
                info.PlaceState = ScanCSSVal;
                break;
            }
            if (ch != u' ' && !HasClass(ch, wordchars::CSSPlace))
                break;
        }
    }
    return info;
}

} // namespace quillet
