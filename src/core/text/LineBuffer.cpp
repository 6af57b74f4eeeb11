#include "core/text/LineBuffer.h"

#include <limits>

namespace quillet {

TLineBuffer::TLineBuffer() {
    *FStarts.Append(1) = 0;
}

void TLineBuffer::SetBoundary(int b) {
    if (FDelta != 0) {
        for (int y = FDeltaFrom; y < b; ++y)
            *FStarts.Address(y) += FDelta;
        for (int y = b; y < FDeltaFrom; ++y)
            *FStarts.Address(y) -= FDelta;
    }
    FDeltaFrom = b;
}

void TLineBuffer::CheckGrowth(qsizetype n) const {
    if (n > 0 && FText.Size() + n > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        throw std::bad_alloc();
}

void TLineBuffer::ReplaceLines(int first, int count, const QStringList& with) {
    const qsizetype from = Start(first);
    const qsizetype to = Start(first + count);
    qsizetype units = 0;
    for (const QString& s : with)
        units += s.size();
    CheckGrowth(units - (to - from));

    char16_t* out = FText.Splice(from, to - from, units);
    for (const QString& s : with) {
        std::copy(s.utf16(), s.utf16() + s.size(), out);
        out += s.size();
    }
    // The replaced starts are exact below the boundary, and so are the new
    // ones; the lines after them shift by the growth.
    SetBoundary(first + count);
    std::uint32_t* starts = FStarts.Splice(first, count, with.size());
    qsizetype start = from;
    for (const QString& s : with) {
        *starts++ = std::uint32_t(start);
        start += s.size();
    }
    FDeltaFrom = first + int(with.size());
    FDelta += std::uint32_t(units - (to - from));
}

void TLineBuffer::ReplaceInLine(int y, qsizetype at, qsizetype count, QStringView with) {
    if (FText.Holds(reinterpret_cast<const char16_t*>(with.utf16()))) {
        const QString copy = with.toString();
        ReplaceInLine(y, at, count, copy);
        return;
    }
    const qsizetype start = Start(y);
    const qsizetype end = Start(y + 1);
    const qsizetype growth = with.size() - count;
    CheckGrowth(growth);
    FText.Replace(start + at, count, with.utf16(), with.size());
    // Back to the line's end, so that the line stays whole.
    FText.MoveGapTo(end + growth);
    SetBoundary(y + 1);
    FDelta += std::uint32_t(growth);
}

void TLineBuffer::Insert(int y, QStringView line) {
    ReplaceLines(y, 0, {line.toString()});
}

void TLineBuffer::Clear() {
    FText.Clear();
    FStarts.Clear();
    *FStarts.Append(1) = 0;
    FDeltaFrom = 0;
    FDelta = 0;
}

QStringList TLineBuffer::Items() const {
    QStringList items;
    items.reserve(Count());
    for (int y = 0; y < Count(); ++y)
        items.append(Strings(y).toString());
    return items;
}

void TLineBuffer::SetItems(const QStringList& items) {
    Clear();
    ReplaceLines(0, 0, items);
}

char16_t* TLineBuffer::AppendUnits(qsizetype n) {
    CheckGrowth(n);
    return FText.Append(n);
}

void TLineBuffer::EndLine() {
    const int end = int(FStarts.Size());
    *FStarts.Append(1) = std::uint32_t(FText.Size()) - (end >= FDeltaFrom ? FDelta : 0u);
}

} // namespace quillet
