// The model side of single keystrokes: characters, Enter, Backspace and
// Delete. The widget translates key events into these calls; tests type
// through them without a window. Each records its step in an undo run.
#include "core/editor/EditorModel.h"

namespace quillet {

bool IsCharPrint(QChar key) {
    const char16_t u = key.unicode();
    return key.isLetter() || u == 9 || (u >= 32 && u <= 64) || (u >= 91 && u <= 96) ||
           (u >= 123 && u <= 126) || u == 185;
}

void TEditorModel::TypeChar(QChar key) {
    if (!CanEditLine(FCaretPos.Y))
        return;
    // Every character message marks the document modified, also one that
    // inserts nothing (Escape, a euro sign).
    Modify();
    if (TextSelected() && !FStartSelected) {
        DeleteSelection();
        FHost->SelectionCommands(false);
    }
    const int y = FCaretPos.Y;
    if (IsCharPrint(key)) {
        const QString typed = key == u'\t' ? QStringLiteral("  ") : QString(key);
        // Typing past the line end fills the gap with blanks; they are typed
        // characters of the run, so undo takes them away and redo repeats
        // them.
        for (int x = int(FStringList[y].size()) + 1; x < FCaretPos.X; ++x)
            BeginKeyChanged(u' ', TPos{x, y});
        PadLineTo(y, FCaretPos.X);
        for (qsizetype i = 0; i < typed.size(); ++i)
            BeginKeyChanged(typed[i], TPos{FCaretPos.X + int(i), y});
        FStringList[y].insert(FCaretPos.X - 1, typed);
        FCaretPos.X += int(typed.size());
        CheckMaxLineLen(FStringList[y]);
    }
    if (key != u'\r' && key != QChar(8))
        AfterTextChange(y);
    HideSelection();
}

void TEditorModel::TypeChars(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\r')
            TypeEnter();
        else if (c == QChar(8))
            TypeBackspace();
        TypeChar(c);
    }
}

void TEditorModel::TypeEnter() {
    if (!CanEditLine(FCaretPos.Y))
        return;
    Modify();
    if (TextSelected()) {
        DeleteSelection();
        FHost->SelectionCommands(false);
    }
    const int y = FCaretPos.Y;
    const int x = FCaretPos.X;
    QString& line = FStringList[y];
    const int len = int(line.size());

    // The indentation: the blanks at the line start, up to the caret.
    int col = 1;
    while (col <= len && line[col - 1] == u' ' && col != x)
        ++col;
    int newX = col;
    const bool blanksOnly = line.count(u' ') == len;
    if (len == 0 || (blanksOnly && x > len))
        newX = x;

    QString sp;
    TPos breakPos{x, y};
    if (x > len) {
        // At or past the end: an empty new line; the caret stands at the
        // indentation in empty space and typing there pads the line.
        breakPos.X = len + 1;
        EditLines(y + 1, 0, {QString()});
    } else {
        sp = QString(col - 1, u' ');
        const QString rest = line.mid(x - 1);
        line.truncate(x - 1);
        EditLines(y + 1, 0, {sp + rest});
        LineShrank(len);
    }
    BeginKeyChanged(u'\r', breakPos, sp);
    FCaretPos = TPos{newX, y + 1};
    AfterTextChange(y - 1);
}

void TEditorModel::TypeBackspace() {
    if (!CanEditLine(FCaretPos.Y))
        return;
    if (TextSelected()) {
        Modify();
        const int first = FSelectedRange.Min().Y;
        DeleteSelection();
        AfterTextChange(first);
        FHost->SelectionCommands(false);
        return;
    }
    const int y = FCaretPos.Y;
    const int x = FCaretPos.X;
    if (x == 1 && y == 0)
        return;
    Modify();
    if (x == 1) {
        const int joinX = int(FStringList[y - 1].size()) + 1;
        BeginBkSpaceChanged(QChar(8), FCaretPos);
        FStringList[y - 1] += FStringList[y];
        EditLines(y, 1, {});
        FCaretPos = TPos{joinX, y - 1};
        CheckMaxLineLen(FStringList[y - 1]);
        AfterTextChange(y - 1);
        return;
    }
    QString& line = FStringList[y];
    if (x <= line.size() + 1) {
        BeginBkSpaceChanged(line[x - 2], FCaretPos);
        line.remove(x - 2, 1);
        LineShrank(int(line.size()) + 1);
    }
    // Past the line end only the caret moves.
    --FCaretPos.X;
    AfterTextChange(y - 1);
}

void TEditorModel::DeleteChar() {
    if (!CanEditLine(FCaretPos.Y))
        return;
    const int y = FCaretPos.Y;
    QString& line = FStringList[y];
    const int len = int(line.size());
    if (FCaretPos.X > len) {
        if (y + 1 < GetLineCount()) {
            Modify();
            // Recorded at the line end even when the caret stands past it,
            // so that undo splits the line without padding it.
            BeginDelChanged(u'\n', TPos{len + 1, y}, true);
            line += FStringList[y + 1];
            EditLines(y + 1, 1, {});
            CheckMaxLineLen(FStringList[y]);
        }
    } else {
        Modify();
        BeginDelChanged(line[FCaretPos.X - 1], FCaretPos, false);
        line.remove(FCaretPos.X - 1, 1);
        LineShrank(len);
    }
    AfterTextChange(y);
}

} // namespace quillet
