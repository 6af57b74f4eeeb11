/*
 * Sets up the model's first line, marks changes and reads the text at the selection and caret.
 * Columns count from 1 and strings from 0, so a caret at column X has X - 1 characters before it.
 */
#include "core/editor/EditorModel.h"

namespace quillet {

TEditorModel::TEditorModel() {
    FStringList.Add(QString());
}

void TEditorModel::Modify() {
    FModified = true;
    FRedoStack.clear();
    FHost->ModifyCommands();
}

QString TEditorModel::GetSelectedText() const {
    const TPos a = FSelectedRange.Min();
    const TPos e = FSelectedRange.Max();
    // Columns may lie past a line's end (SetCursor does not clamp); mid()
    // then yields what exists.
    if (a.Y == e.Y)
        return Line(a.Y).Mid(a.X - 1, e.X - a.X);
    // The end column is exclusive: (3, 0) to (2, 1) over "abcd" and "xy" gives "cd", CR LF, "x".
    QString s = Line(a.Y).Mid(a.X - 1);
    s += QStringLiteral("\r\n");
    for (int y = a.Y + 1; y < e.Y; ++y) {
        s += Line(y);
        s += QStringLiteral("\r\n");
    }
    s += Line(e.Y).Mid(0, e.X - 1);
    return s;
}

QString TEditorModel::TextSelectedForFind() const {
    if (FSelectedRange.Anchor.Y != FSelectedRange.End.Y)
        return QString();
    return GetSelectedText();
}

QChar TEditorModel::GetCaretChar() const {
    const TLineText line = Line(FCaretPos.Y);
    const int i = FCaretPos.X - 2; // the character just left of the caret
    if (i < 0 || i >= line.size())
        return QChar(0);
    return line[i];
}

static bool IsPrefChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_' || u == '-' || u == ':';
}

QString TEditorModel::GetPref() const {
    const TLineText line = Line(FCaretPos.Y);
    const int end = FCaretPos.X - 1; // characters before the caret
    if (end < 1 || end > line.size())
        return QString();
    // With "a <b:c" and the caret at column 7, start goes from 6 to 3, giving "b:c".
    int start = end;
    while (start > 0 && IsPrefChar(line[start - 1]))
        --start;
    return line.View().mid(start, end - start).toString();
}

} // namespace quillet
