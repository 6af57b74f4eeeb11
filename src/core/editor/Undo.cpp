// The undo and redo stacks: recording (complete actions and the three
// keystroke runs that merge consecutive keys into one action) and replaying.
#include "core/editor/EditorModel.h"
#include "core/editor/LineSplicer.h"

#include <algorithm>

namespace quillet {

TReplaceRec::~TReplaceRec() {
    std::unique_ptr<TReplaceRec> next = std::move(Next);
    while (next)
        next = std::move(next->Next);
}

void TReplaceChain::Add(int32_t x, int32_t y, QString mask) {
    auto rec = std::make_unique<TReplaceRec>(x, y, std::move(mask));
    TReplaceRec* raw = rec.get();
    if (FTail)
        FTail->Next = std::move(rec);
    else
        FHead = std::move(rec);
    FTail = raw;
}

std::unique_ptr<TReplaceRec> TReplaceChain::Take() {
    FTail = nullptr;
    return std::move(FHead);
}

static QString Shown(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    return u'"' + s + u'"';
}

static QString Shown(TPos p) {
    return QStringLiteral("(%1,%2)").arg(p.X).arg(p.Y);
}

QString DumpAction(const TActionRec& action) {
    switch (action.ActType) {
    case actInsert:
    case actDelete:
        return QStringLiteral("%1 %2-%3 %4")
            .arg(action.ActType == actInsert ? QStringLiteral("insert") : QStringLiteral("delete"),
                 Shown(action.BeginPos), Shown(action.EndPos), Shown(action.Text));
    case actReplace:
        break;
    }
    QString s = QStringLiteral("replace %1 -> %2").arg(Shown(action.Text), Shown(action.ReplText));
    if (action.RpBlock)
        s += QStringLiteral(" block");
    s += QStringLiteral(" at");
    for (const TReplaceRec* p = action.Ref.get(); p; p = p->Next.get()) {
        s += u' ' + Shown(TPos{p->X, p->Y});
        if (!p->Mask.isEmpty()) {
            QString mask = p->Mask;
            mask.replace(QChar(0), u'.');
            s += u'[' + mask + u']';
        }
    }
    return s;
}

QString DumpStack(const TActionStack& stack) {
    QStringList lines;
    for (const TActionRec& a : stack)
        lines.append(DumpAction(a));
    return lines.join(u'\n');
}

void TEditorModel::ActionAdd(TActionType aType, TPos beginPos, TPos endPos, const QString& text,
                             const QString& replText, bool rBlock,
                             std::unique_ptr<TReplaceRec> ref) {
    EndUndoRuns();
    TActionRec a;
    a.ActType = aType;
    a.BeginPos = beginPos;
    a.EndPos = endPos;
    a.Text = text;
    a.ReplText = replText;
    a.RpBlock = rBlock;
    a.Ref = std::move(ref);
    FUndoStack.push_back(std::move(a));
    FRedoStack.clear();
}

void TEditorModel::EndUndoRuns() {
    FKeyChanged = false;
    FBkChanged = false;
    FDelChanged = false;
}

// Continues the run that `flag` stands for when it is open and charPos
// continues it; otherwise starts it afresh with a new empty action. Returns
// the run's action, which is always the top of the undo stack.
TActionRec& TEditorModel::OpenRun(bool& flag, bool continues, TPos charPos) {
    if (!flag || !continues) {
        EndUndoRuns();
        FBkText.clear();
        FUndoStack.emplace_back();
        FRedoStack.clear();
        FKeyChgBeginPos = charPos;
        FKeyChgEndPos = charPos;
        flag = true;
    }
    return FUndoStack.back();
}

// Rewrites the run's action from its span and text. Backspace and Delete
// runs collect their characters backwards; reversed, they stand in document
// order and each LF CR turns into CR LF.
void TEditorModel::WriteRun(TActionRec& a, TActionType aType) const {
    a.ActType = aType;
    a.BeginPos = FKeyChgBeginPos;
    a.EndPos = FKeyChgEndPos;
    a.Text = FBkText;
    if (aType == actDelete)
        std::reverse(a.Text.begin(), a.Text.end());
}

void TEditorModel::BeginKeyChanged(QChar ch, TPos charPos, const QString& sp) {
    TActionRec& a = OpenRun(FKeyChanged, charPos == FKeyChgEndPos, charPos);
    if (ch == u'\r') {
        FBkText += QStringLiteral("\r\n") + sp;
        FKeyChgEndPos = TPos{int(sp.size()) + 1, FKeyChgEndPos.Y + 1};
    } else {
        FBkText += ch;
        ++FKeyChgEndPos.X;
    }
    WriteRun(a, actInsert);
}

void TEditorModel::BeginBkSpaceChanged(QChar ch, TPos charPos) {
    TActionRec& a = OpenRun(FBkChanged, charPos == FKeyChgBeginPos, charPos);
    if (ch == QChar(8)) {
        // Called before the join: the previous line still ends where the
        // join point will be.
        FBkText += QStringLiteral("\n\r");
        const int y = FKeyChgBeginPos.Y - 1;
        FKeyChgBeginPos = TPos{LineLength(y) + 1, y};
    } else {
        FBkText += ch;
        --FKeyChgBeginPos.X;
    }
    WriteRun(a, actDelete);
}

void TEditorModel::BeginDelChanged(QChar ch, TPos charPos, bool isReturn) {
    TActionRec& a = OpenRun(FDelChanged, charPos == FKeyChgBeginPos, charPos);
    if (isReturn) {
        FBkText.prepend(QStringLiteral("\n\r"));
        FKeyChgEndPos = TPos{1, FKeyChgEndPos.Y + 1};
    } else {
        FBkText.prepend(ch);
        ++FKeyChgEndPos.X;
    }
    WriteRun(a, actDelete);
}

void TEditorModel::SwapUR(TURType urType) {
    TActionStack& from = urType == urUndo ? FUndoStack : FRedoStack;
    TActionStack& to = urType == urUndo ? FRedoStack : FUndoStack;
    to.push_back(std::move(from.back()));
}

namespace {

// The replaced text as it stood at one position: Text with the characters
// that the mask holds in its place.
QString Restored(const QString& text, const QString& mask) {
    if (mask.isEmpty())
        return text;
    QString restored = text;
    for (qsizetype i = 0; i < std::min(mask.size(), restored.size()); ++i) {
        if (mask[i] != QChar(0))
            restored[i] = mask[i];
    }
    return restored;
}

} // namespace

// Reverses (urUndo) or repeats (urRedo) a replace action at every position
// of its chain, each changed line built once. The chain's columns are those
// after the replacement: undo finds them as they are, redo finds the k-th
// position of a line k times the growth further left in the line as it
// stands. Returns whether the caret moved (and is to be scrolled to).
bool TEditorModel::ApplyReplace(const TActionRec& action, TURType urType) {
    const bool undo = urType == urUndo;
    const qsizetype removed = (undo ? action.ReplText : action.Text).size();
    const qsizetype growth = action.ReplText.size() - action.Text.size();
    int count = 0;
    const TReplaceRec* last = nullptr;
    const TReplaceRec* p = action.Ref.get();
    while (p) {
        const int y = p->Y;
        if (y < 0 || y >= GetLineCount()) {
            p = p->Next.get();
            continue;
        }
        const TLineText text = Line(y);
        TLineSplicer line(text);
        for (qsizetype k = 0; p && p->Y == y; p = p->Next.get(), ++k) {
            if (undo)
                line.Replace(p->X - 1, removed, Restored(action.Text, p->Mask));
            else
                line.Replace(p->X - 1 - k * growth, removed, action.ReplText);
            last = p;
            ++count;
        }
        SetLine(y, line.Finish());
    }
    if (!last)
        return false;
    const QString& newText = undo ? action.Text : action.ReplText;
    if (action.RpBlock)
        FCaretPos = TPos{1, last->Y};
    else if (count == 1)
        FCaretPos = TPos{last->X + int(newText.size()), last->Y};
    return action.RpBlock || count == 1;
}

// Undo (urUndo) or redo (urRedo): the newest action of the source stack
// moves to the other one and is reversed or repeated.
void TEditorModel::Replay(TURType urType) {
    HideSelection();
    EndUndoRuns();
    TActionStack& from = urType == urUndo ? FUndoStack : FRedoStack;
    // The gate: the scan pass must have gone past the action's line.
    if (!from.empty() && CanEditLine(from.back().BeginPos.Y + 1)) {
        SwapUR(urType);
        from.pop_back();
        const TActionRec& a = (urType == urUndo ? FRedoStack : FUndoStack).back();
        bool scroll = true;
        if (a.ActType == actReplace) {
            scroll = ApplyReplace(a, urType);
        } else {
            if ((a.ActType == actInsert) == (urType == urRedo))
                InsertTextBlock(a.Text, a.BeginPos.Y, a.BeginPos.X);
            else
                DeleteTextBlock(a.BeginPos, a.EndPos);
            MarkChangedFrom(a.BeginPos.Y);
        }
        EndEdit(scroll);
        FModified = true;
        HideSelection();
    }
    FHost->UndoRedoCommands(!FUndoStack.empty(), !FRedoStack.empty());
    FHost->SaveCommands();
}

void TEditorModel::Undo() {
    Replay(urUndo);
}
void TEditorModel::Redo() {
    Replay(urRedo);
}

} // namespace quillet
