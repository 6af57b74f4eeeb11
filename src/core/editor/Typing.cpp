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
        for (int x = LineLength(y) + 1; x < FCaretPos.X; ++x)
            BeginKeyChanged(u' ', TPos{x, y});
        PadLineTo(y, FCaretPos.X);
        for (qsizetype i = 0; i < typed.size(); ++i)
            BeginKeyChanged(typed[i], TPos{FCaretPos.X + int(i), y});
        ReplaceInLine(y, FCaretPos.X, 0, typed);
        FCaretPos.X += int(typed.size());
    }
    // Enter and Backspace rescan in their own key handling.
    if (key != u'\r' && key != QChar(8))
        MarkChangedFrom(y);
    EndEdit();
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
    const TLineText line = Line(y);
    const int len = int(line.size());

    // The indentation: the blanks at the line start, up to the caret.
    int col = 1;
    while (col <= len && line[col - 1] == u' ' && col != x)
        ++col;
    int newX = col;
    const bool blanksOnly = line.View().count(u' ') == len;
    if (len == 0 || (blanksOnly && x > len))
        newX = x;

    QString sp;
    TPos breakPos{x, y};
    if (x > len) {
        // At or past the end: an empty new line; the caret stands at the
        // indentation in empty space and typing there pads the line.
        breakPos.X = len + 1;
        ReplaceLines(y + 1, 0, {QString()});
    } else {
        sp = QString(col - 1, u' ');
        QString rest = sp;
        rest += line.View().mid(x - 1);
        ReplaceLines(y, 1, {line.View().left(x - 1).toString(), rest});
    }
    BeginKeyChanged(u'\r', breakPos, sp);
    FCaretPos = TPos{newX, y + 1};
    // The line above the break is rescanned too.
    MarkChangedFrom(y - 1);
    EndEdit();
}

void TEditorModel::TypeBackspace() {
    if (!CanEditLine(FCaretPos.Y))
        return;
    if (TextSelected()) {
        Modify();
        MarkChangedFrom(FSelectedRange.Min().Y);
        DeleteSelection();
        EndEdit();
        FHost->SelectionCommands(false);
        return;
    }
    const int y = FCaretPos.Y;
    const int x = FCaretPos.X;
    if (x == 1 && y == 0)
        return;
    Modify();
    // The line above the caret line is rescanned too.
    MarkChangedFrom(y - 1);
    if (x == 1) {
        const int joinX = LineLength(y - 1) + 1;
        BeginBkSpaceChanged(QChar(8), FCaretPos);
        QString joined = Line(y - 1).toString();
        joined += Line(y);
        ReplaceLines(y - 1, 2, {joined});
        FCaretPos = TPos{joinX, y - 1};
    } else {
        if (x <= LineLength(y) + 1) {
            BeginBkSpaceChanged(CharAt(y, x - 2), FCaretPos);
            ReplaceInLine(y, x - 1, 1, {});
        }
        // Past the line end only the caret moves.
        --FCaretPos.X;
    }
    EndEdit();
}

void TEditorModel::DeleteChar() {
    if (!CanEditLine(FCaretPos.Y))
        return;
    const int y = FCaretPos.Y;
    const int len = LineLength(y);
    if (FCaretPos.X > len) {
        if (y + 1 < GetLineCount()) {
            Modify();
            // Recorded at the line end even when the caret stands past it,
            // so that undo splits the line without padding it.
            BeginDelChanged(u'\n', TPos{len + 1, y}, true);
            QString joined = Line(y).toString();
            joined += Line(y + 1);
            ReplaceLines(y, 2, {joined});
        }
    } else {
        Modify();
        BeginDelChanged(Line(y)[FCaretPos.X - 1], FCaretPos, false);
        ReplaceInLine(y, FCaretPos.X, 1, {});
    }
    MarkChangedFrom(y);
    EndEdit();
}

} // namespace quillet
