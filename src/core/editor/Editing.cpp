// Block edits, the selection, the clipboard's text and block shifts. All
// changes of the lines go through InsertTextBlock, DeleteTextBlock and
// EditLines; each command records what undo needs and then runs the common
// follow-up once.
#include "core/editor/EditorModel.h"

#include <algorithm>

namespace quillet {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Line edits smaller than this shift the list in place; larger ones rebuild
// it once, so that a big paste or delete stays linear in the document size.
constexpr int kInPlaceLineEdits = 8;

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

// Replaces `count` lines from `first` on by `with`.
void TEditorModel::EditLines(int first, int count, const QStringList& with) {
    const int common = std::min(count, int(with.size()));
    for (int i = 0; i < common; ++i)
        FStringList[first + i] = with[i];
    const int removeCount = count - common;
    const int addCount = int(with.size()) - common;
    if (removeCount + addCount <= kInPlaceLineEdits) {
        for (int i = 0; i < removeCount; ++i)
            FStringList.Delete(first + common);
        for (int i = 0; i < addCount; ++i)
            FStringList.Insert(first + common + i, with[common + i]);
        return;
    }
    const QStringList& old = FStringList.Items();
    QStringList lines;
    lines.reserve(old.size() - count + with.size());
    lines += old.mid(0, first);
    lines += with;
    lines += old.mid(first + count);
    FStringList.SetItems(std::move(lines));
}

void TEditorModel::PadLineTo(int y, int x) {
    QString& line = FStringList[y];
    if (line.size() < x - 1)
        line += QString(x - 1 - line.size(), u' ');
}

// Points past a line's end (SetCursor and SetSelection do not clamp) count
// as the line's end, so that a removed text puts back exactly.
TPos TEditorModel::ClampToText(TPos p) const {
    p.Y = std::clamp(p.Y, 0, GetLineCount() - 1);
    p.X = std::clamp(p.X, 1, int(FStringList[p.Y].size()) + 1);
    return p;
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
    const QString& line = FStringList[y];
    if (n > 0) // the line's tail moves down
        LineShrank(int(line.size()));
    const QString tail = line.mid(x - 1);
    parts[0].prepend(line.left(x - 1));
    parts[n] += tail;
    EditLines(y, 1, parts);

    const auto longest =
        std::max_element(parts.cbegin(), parts.cend(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); });
    CheckMaxLineLen(*longest);
    FCaretPos = n == 0 ? TPos{x + lastLen, y} : TPos{lastLen + 1, y + n};
}

QString TEditorModel::DeleteTextBlock(TPos beginPos, TPos endPos) {
    const TPos a = ClampToText(std::min(beginPos, endPos));
    const TPos b = ClampToText(std::max(beginPos, endPos));
    FCaretPos = a;
    if (a == b)
        return QString();
    FLongestMayShrink = true;

    if (a.Y == b.Y) {
        QString& line = FStringList[a.Y];
        const QString removed = line.mid(a.X - 1, b.X - a.X);
        line.remove(a.X - 1, b.X - a.X);
        return removed;
    }
    const QString& first = FStringList[a.Y];
    const QString& last = FStringList[b.Y];
    QString removed = first.mid(a.X - 1);
    removed += kCrLf;
    for (int y = a.Y + 1; y < b.Y; ++y) {
        removed += FStringList[y];
        removed += kCrLf;
    }
    removed += last.left(b.X - 1);
    EditLines(a.Y, b.Y - a.Y + 1, {first.left(a.X - 1) + last.mid(b.X - 1)});
    return removed;
}

void TEditorModel::AfterTextChange(int scanFromLine, bool scrollToCaret) {
    if (FLongestMayShrink) {
        FLongestMayShrink = false;
        ScanMaxLineLen();
    }
    FHost->TextChanged(std::max(scanFromLine, 0));
    if (scrollToCaret)
        FHost->ScrollCaretIntoView();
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
    const int first = FSelectedRange.Min().Y;
    DeleteSelection();
    AfterTextChange(first);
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
    const int pad = text.isEmpty() ? 0 : std::max(0, FCaretPos.X - 1 - int(FStringList[y].size()));
    const TPos begin{FCaretPos.X - pad, y};
    InsertTextBlock(text, y, FCaretPos.X);
    ActionAdd(actInsert, begin, FCaretPos, QString(pad, u' ') + text);
}

void TEditorModel::InsertText(const QString& clipText) {
    const int y = FCaretPos.Y;
    CopyFromClipBoard(clipText);
    AfterTextChange(y);
}

void TEditorModel::Paste(const QString& clipText) {
    if (!CanEditLine(FCaretPos.Y))
        return;
    Modify();
    const int first = TextSelected() ? FSelectedRange.Min().Y : FCaretPos.Y;
    DeleteSelection();
    CopyFromClipBoard(clipText);
    AfterTextChange(first);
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
        const QString& line = FStringList[y];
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
            FStringList[y].prepend(QStringLiteral("  "));
        else if (d < 0)
            FStringList[y].remove(0, -d);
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
    FLongestMayShrink = true;
    AfterTextChange(first);
}

} // namespace quillet
