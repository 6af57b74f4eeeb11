// The undo and redo stacks: recording (complete actions and the three
// keystroke runs that merge consecutive keys into one action) and replaying.
#include "core/editor/EditorModel.h"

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
        FKeyChgBeginPos = TPos{int(FStringList[y].size()) + 1, y};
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

// Reverses (urUndo) or repeats (urRedo) a replace action at every position
// of its chain. The chain's columns are those after the replacement, so undo
// keeps a per-line shift for the positions it has already restored.
void TEditorModel::ApplyReplace(const TActionRec& action, TURType urType) {
    const QString& oldText = urType == urUndo ? action.ReplText : action.Text;
    const int growth = int(action.ReplText.size() - action.Text.size());
    int shift = 0;
    int shiftLine = -1;
    int firstLine = -1;
    int count = 0;
    const TReplaceRec* last = nullptr;
    for (const TReplaceRec* p = action.Ref.get(); p; p = p->Next.get()) {
        if (p->Y < 0 || p->Y >= GetLineCount())
            continue;
        QString& line = FStringList[p->Y];
        if (urType == urUndo) {
            if (p->Y != shiftLine) {
                shift = 0;
                shiftLine = p->Y;
            }
            QString restored = action.Text;
            for (qsizetype i = 0; i < std::min(p->Mask.size(), restored.size()); ++i) {
                if (p->Mask[i] != QChar(0))
                    restored[i] = p->Mask[i];
            }
            const int x = std::clamp(p->X - shift, 1, int(line.size()) + 1);
            line.replace(x - 1, oldText.size(), restored);
            shift += growth;
        } else {
            const int x = std::clamp(p->X, 1, int(line.size()) + 1);
            line.replace(x - 1, oldText.size(), action.ReplText);
        }
        firstLine = firstLine < 0 ? p->Y : std::min(firstLine, p->Y);
        last = p;
        ++count;
    }
    if (!last)
        return;
    const QString& newText = urType == urUndo ? action.Text : action.ReplText;
    if (action.RpBlock)
        FCaretPos = TPos{1, last->Y};
    else if (count == 1)
        FCaretPos = TPos{last->X + int(newText.size()), last->Y};
    FinishUndoRedo(firstLine, action.RpBlock || count == 1);
}

void TEditorModel::FinishUndoRedo(int scanFromLine, bool scroll) {
    FLongestMayShrink = true;
    AfterTextChange(scanFromLine, scroll);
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
        if (a.ActType == actReplace) {
            ApplyReplace(a, urType);
        } else {
            if ((a.ActType == actInsert) == (urType == urRedo))
                InsertTextBlock(a.Text, a.BeginPos.Y, a.BeginPos.X);
            else
                DeleteTextBlock(a.BeginPos, a.EndPos);
            FinishUndoRedo(a.BeginPos.Y, true);
        }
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
