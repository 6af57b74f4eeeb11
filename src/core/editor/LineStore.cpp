// The model's lines: loading and saving them, and the three primitives that
// every change goes through. Each primitive lowers the changed-from
// watermark and keeps the longest line current; a command ends with one
// EndEdit, which tells the host once where to rescan from.
#include "core/editor/EditorModel.h"
#include "core/text/DocumentFile.h"

#include <algorithm>

namespace quillet {

namespace {

int Longest(const QStringList& lines) {
    qsizetype n = 0;
    for (const QString& line : lines)
        n = std::max(n, line.size());
    return int(n);
}

} // namespace

void TEditorModel::LoadLines(const QStringList& lines) {
    FStringList.SetItems(lines);
    if (FStringList.IsEmpty())
        FStringList.Add({});
    Loaded();
}

void TEditorModel::LoadLines(TLineBuffer&& lines) {
    FStringList.TakeLines(std::move(lines));
    if (FStringList.IsEmpty())
        FStringList.Add({});
    Loaded();
}

void TEditorModel::LoadFromFile(const QString& fileName, const TLoadProgress& progress) {
    LoadDocumentFile(fileName, FStringList, progress);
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
    FMaxLineLength = LongestIn(0, GetLineCount());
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

int TEditorModel::LongestIn(int first, int count) const {
    int n = 0;
    for (int y = first; y < first + count; ++y)
        n = std::max(n, LineLength(y));
    return n;
}

void TEditorModel::ReplaceLines(int first, int count, const QStringList& with) {
    LongestAfter(LongestIn(first, count), Longest(with));
    MarkChangedFrom(first);
    FStringList.ReplaceLines(first, count, with);
}

void TEditorModel::ReplaceInLine(int y, int x, int count, QStringView with) {
    const int oldLength = LineLength(y);
    x = std::clamp(x, 1, oldLength + 1);
    count = std::clamp(count, 0, oldLength - (x - 1));
    FStringList.ReplaceInLine(y, x - 1, count, with);
    LongestAfter(oldLength, LineLength(y));
    MarkChangedFrom(y);
}

void TEditorModel::SetLine(int y, QStringView text) {
    LongestAfter(LineLength(y), int(text.size()));
    FStringList.SetLine(y, text);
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
