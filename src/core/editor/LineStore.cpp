// The model's lines: loading and saving them, and the three primitives that
// every change goes through. Each primitive lowers the changed-from
// watermark and keeps the longest line current; a command ends with one
// EndEdit, which tells the host once where to rescan from.
#include "core/editor/EditorModel.h"
#include "core/text/DocumentFile.h"

#include <algorithm>

namespace quillet {

namespace {

// Line edits smaller than this shift the list in place; larger ones rebuild
// it once, so that a big paste or delete stays linear in the document size.
constexpr int kInPlaceLineEdits = 8;

int Longest(const QStringList& lines, int from, int count) {
    qsizetype n = 0;
    for (int i = from; i < from + count; ++i)
        n = std::max(n, lines[i].size());
    return int(n);
}

} // namespace

void TEditorModel::LoadLines(QStringList lines) {
    if (lines.isEmpty())
        lines.append(QString());
    FStringList.SetItems(std::move(lines));
    Loaded();
}

void TEditorModel::LoadFromFile(const QString& fileName) {
    LoadDocumentFile(fileName, FStringList);
    Loaded();
}

void TEditorModel::Loaded() {
    FCaretPos = TPos{1, 0};
    HideSelection();
    FChangedFrom = kUnchanged;
    RecountLongest();
}

void TEditorModel::SaveToFile(const QString& fileName) const {
    SaveDocumentFile(FStringList, fileName);
}

bool TEditorModel::TransCode(const QString& encoding) {
    return quillet::TransCode(FStringList, encoding);
}

void TEditorModel::RecountLongest() {
    FLongestMayShrink = false;
    FMaxLineLength = Longest(FStringList.Items(), 0, GetLineCount());
    FHost->MaxLineLenChanged(FMaxLineLength);
}

// Lines at most oldLongest long gave way to lines at most newLongest long.
// A longer line raises the longest at once; only when the old lines may have
// held the longest one and nothing as long came in must EndEdit recount.
void TEditorModel::LongestAfter(int oldLongest, int newLongest) {
    if (oldLongest >= FMaxLineLength && newLongest < FMaxLineLength)
        FLongestMayShrink = true;
    FMaxLineLength = std::max(FMaxLineLength, newLongest);
}

void TEditorModel::ReplaceLines(int first, int count, const QStringList& with) {
    const QStringList& old = FStringList.Items();
    LongestAfter(Longest(old, first, count), Longest(with, 0, int(with.size())));
    MarkChangedFrom(first);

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
    QStringList lines;
    lines.reserve(old.size() - count + with.size());
    lines += old.mid(0, first + common);
    lines += with.mid(common);
    lines += old.mid(first + count);
    FStringList.SetItems(std::move(lines));
}

void TEditorModel::ReplaceInLine(int y, int x, int count, QStringView with) {
    QString& line = FStringList[y];
    const int oldLength = int(line.size());
    if (with.isEmpty())
        line.remove(x - 1, count);
    else
        line.replace(x - 1, count, with.data(), with.size());
    LongestAfter(oldLength, int(line.size()));
    MarkChangedFrom(y);
}

void TEditorModel::SetLine(int y, QString text) {
    QString& line = FStringList[y];
    LongestAfter(int(line.size()), int(text.size()));
    line = std::move(text);
    MarkChangedFrom(y);
}

void TEditorModel::PadLineTo(int y, int x) {
    const int length = LineLength(y);
    if (length < x - 1)
        ReplaceInLine(y, length + 1, 0, QString(x - 1 - length, u' '));
}

void TEditorModel::EndEdit(bool scrollToCaret) {
    if (FChangedFrom == kUnchanged)
        return;
    const int from = std::max(FChangedFrom, 0);
    FChangedFrom = kUnchanged;
    if (FLongestMayShrink)
        RecountLongest();
    else
        FHost->MaxLineLenChanged(FMaxLineLength);
    FHost->TextChanged(from);
    if (scrollToCaret)
        FHost->ScrollCaretIntoView();
}

void TEditorModel::AfterTextChange(int fromLine, bool scrollToCaret) {
    MarkChangedFrom(fromLine);
    EndEdit(scrollToCaret);
}

} // namespace quillet
