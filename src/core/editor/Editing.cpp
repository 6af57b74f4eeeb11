// Block edits, the selection, the clipboard's text and block shifts. Each
// command changes the lines through the primitives of LineStore.cpp,
// records what undo needs and ends with one EndEdit.
#include "core/editor/EditorModel.h"

#include <algorithm>

namespace quillet {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QString NormaliseClipText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t') {
            out += QStringLiteral("  ");
        } else if (c == u'\r') {
            out += kCrLf;
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            out += kCrLf;
        } else {
            out += c;
        }
    }
    return out;
}

void TEditorModel::InsertTextBlock(QString text, int y, int x) {
    text.replace(u'\t', QStringLiteral("  "));
    y = std::clamp(y, 0, GetLineCount() - 1);
    x = std::max(x, 1);
    if (text.isEmpty()) {
        FCaretPos = TPos{x, y};
        return;
    }
    PadLineTo(y, x);
    if (!text.contains(u'\r')) {
        ReplaceInLine(y, x, 0, text);
        FCaretPos = TPos{x + int(text.size()), y};
        return;
    }

    // Each CR ends a line; the character after it is its LF.
    QStringList parts;
    qsizetype from = 0;
    for (qsizetype cr = text.indexOf(u'\r'); cr >= 0; cr = text.indexOf(u'\r', from)) {
        parts.append(text.mid(from, cr - from));
        from = cr + 2;
    }
    parts.append(from < text.size() ? text.mid(from) : QString());

    const int n = int(parts.size()) - 1;
    const int lastLen = int(parts[n].size());
    const TLineText line = Line(y);
    parts[0].prepend(line.View().left(x - 1));
    parts[n] += line.View().mid(x - 1);
    ReplaceLines(y, 1, parts);
    FCaretPos = TPos{lastLen + 1, y + n};
}

QString TEditorModel::DeleteTextBlock(TPos beginPos, TPos endPos) {
    const TPos a = ClampToText(std::min(beginPos, endPos));
    const TPos b = ClampToText(std::max(beginPos, endPos));
    FCaretPos = a;
    if (a == b)
        return QString();

    if (a.Y == b.Y) {
        const QString removed = Line(a.Y).Mid(a.X - 1, b.X - a.X);
        ReplaceInLine(a.Y, a.X, b.X - a.X, {});
        return removed;
    }
    const TLineText first = Line(a.Y);
    const TLineText last = Line(b.Y);
    QString removed = first.View().mid(a.X - 1).toString();
    removed += kCrLf;
    for (int y = a.Y + 1; y < b.Y; ++y) {
        removed += Line(y);
        removed += kCrLf;
    }
    removed += last.View().left(b.X - 1);
    QString joined = first.View().left(a.X - 1).toString();
    joined += last.View().mid(b.X - 1);
    ReplaceLines(a.Y, b.Y - a.Y + 1, {joined});
    return removed;
}

void TEditorModel::DeleteSelection() {
    if (!TextSelected())
        return;
    const TPos a = ClampToText(FSelectedRange.Min());
    const TPos b = ClampToText(FSelectedRange.Max());
    ActionAdd(actDelete, a, b, DeleteTextBlock(a, b));
    HideSelection();
}

void TEditorModel::DeleteText() {
    if (!TextSelected())
        return;
    MarkChangedFrom(FSelectedRange.Min().Y);
    DeleteSelection();
    EndEdit();
}

void TEditorModel::DeleteTx() {
    if (!CanEditLine(FSelectedRange.Min().Y))
        return;
    Modify();
    DeleteText();
    FHost->SelectionCommands(false);
}

void TEditorModel::CopyFromClipBoard(const QString& clipText) {
    const QString text = NormaliseClipText(clipText);
    if (!CanEditLine(FCaretPos.Y))
        return;
    // Pasting past the line end pads the line first; the blanks belong to
    // the inserted text, so undo takes them away again.
    const int y = FCaretPos.Y;
    const int pad = text.isEmpty() ? 0 : std::max(0, FCaretPos.X - 1 - LineLength(y));
    const TPos begin{FCaretPos.X - pad, y};
    InsertTextBlock(text, y, FCaretPos.X);
    ActionAdd(actInsert, begin, FCaretPos, QString(pad, u' ') + text);
}

void TEditorModel::InsertText(const QString& clipText) {
    MarkChangedFrom(FCaretPos.Y);
    CopyFromClipBoard(clipText);
    EndEdit();
}

void TEditorModel::Paste(const QString& clipText) {
    if (!CanEditLine(FCaretPos.Y))
        return;
    Modify();
    MarkChangedFrom(TextSelected() ? FSelectedRange.Min().Y : FCaretPos.Y);
    DeleteSelection();
    CopyFromClipBoard(clipText);
    EndEdit();
    // The anchor follows the caret, so that Shift and an arrow start a new
    // selection here rather than at the caret before the paste.
    HideSelection();
}

std::optional<QString> TEditorModel::Cut() {
    if (!CanEditLine(FSelectedRange.Min().Y))
        return std::nullopt;
    const QString text = CopyToClipBoard();
    DeleteText();
    FHost->SelectionCommands(false);
    Modify();
    HideSelection();
    return text;
}

void TEditorModel::ShiftBlockRight() {
    ShiftBlock(true);
}
void TEditorModel::ShiftBlockLeft() {
    ShiftBlock(false);
}

void TEditorModel::ShiftBlock(bool right) {
    if (!TextSelected())
        return;
    const int first = FSelectedRange.Min().Y;
    const int last = FSelectedRange.Max().Y;

    // Columns each line gains (right) or loses (left).
    std::vector<int> delta(last - first + 1, 0);
    for (int y = first; y <= last; ++y) {
        const TLineText line = Line(y);
        if (right)
            delta[y - first] = line.isEmpty() ? 0 : 2;
        else if (line.size() > 1 && line[0] == u' ')
            delta[y - first] = line[1] == u' ' ? -2 : -1;
    }
    if (std::all_of(delta.cbegin(), delta.cend(), [](int d) { return d == 0; }))
        return;

    // A left shift removes one blank from some lines and two from others.
    // One replaced text serves the whole chain, so when the amounts differ
    // the chain holds one position per removed blank: undo then puts back
    // on every line exactly what it lost.
    int unit = 2;
    if (!right) {
        unit = 0;
        for (int d : delta) {
            if (d != 0 && unit == 0)
                unit = -d;
            else if (d != 0 && -d != unit)
                unit = 1;
        }
    }
    TReplaceChain chain;
    for (int y = first; y <= last; ++y) {
        const int d = delta[y - first];
        if (d > 0)
            ReplaceInLine(y, 1, 0, u"  ");
        else if (d < 0)
            ReplaceInLine(y, 1, -d, {});
        for (int k = 0; k < std::abs(d) / unit; ++k)
            chain.Add(1, y);
    }
    const QString blanks(unit, u' ');
    ActionAdd(actReplace, TPos{0, 0}, TPos{0, 0}, right ? QString() : blanks,
              right ? blanks : QString(), true, chain.Take());

    const auto move = [&](TPos& p) {
        if (p.Y >= first && p.Y <= last)
            p.X = std::max(1, p.X + delta[p.Y - first]);
    };
    move(FSelectedRange.Anchor);
    move(FSelectedRange.End);
    move(FCaretPos);
    Modify();
    MarkChangedFrom(first);
    EndEdit();
}

} // namespace quillet
