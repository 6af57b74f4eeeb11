/*
 * Packs the lines into one byte buffer and keeps the start and width tables in step with it.
 * ReplaceLines does the edits of whole lines; ReplaceInLine splices within a line and turns to
 * ReplaceLines when the line has to widen. Both move the boundary of the pending shift to the
 * edit, so moving the later starts takes one addition to FDelta. A loader instead calls
 * AppendUnits, whose bytes belong to no line until EndLine records their end.
 */
#include "core/text/LineBuffer.h"

#include <QVarLengthArray>

#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quillet {

void WidenUnits(const std::uint8_t* in, qsizetype n, char16_t* out) {
    qsizetype i = 0;
#ifdef __SSE2__
    // Interleaving with zeros gives each byte a high byte of zero: 0x41 becomes 41 00 in memory,
    // which is U+0041.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    for (; i < n; ++i)
        out[i] = in[i];
}

void NarrowUnits(const char16_t* in, qsizetype n, std::uint8_t* out) {
    qsizetype i = 0;
#ifdef __SSE2__
    // The pack saturates where the tail loop truncates, so both agree only on units up to 0xFF:
    // 0x0141 would give 0xFF here and 0x41 there.
    for (; i + 16 <= n; i += 16) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        out[i] = std::uint8_t(in[i]);
}

qsizetype FirstWide(const char16_t* in, qsizetype n) {
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i high = _mm_set1_epi16(short(0xFF00));
    for (; i + 16 <= n; i += 16) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 8));
        // A unit above 0xFF leaves a bit set in a high byte of the OR, and that byte then compares
        // unequal to zero.
        const __m128i any = _mm_and_si128(_mm_or_si128(lo, hi), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) != 0xFFFF)
            break; // the unit is in these sixteen: the loop below finds it
    }
#endif
    while (i < n && in[i] <= 0xFF)
        ++i;
    return i;
}

namespace {

// A line's bytes: one per unit, or its UTF-16 units as they lie in memory.
qsizetype StoredSize(QStringView text, bool wide) {
    return text.size() << int(wide);
}

// Returns the address after what it wrote, so that calls in a row pack lines back to back.
std::uint8_t* Store(QStringView text, bool wide, std::uint8_t* out) {
    if (wide && !text.isEmpty())
        std::memcpy(out, text.utf16(), size_t(text.size()) * sizeof(char16_t));
    else
        NarrowUnits(text.utf16(), text.size(), out);
    return out + StoredSize(text, wide);
}

} // namespace

TLineBuffer::TLineBuffer() {
    *FStarts.Append(1) = 0;
}

// At most one loop runs: with FDelta 3 and FDeltaFrom 2, a boundary of 5 adds 3 to starts 2 to 4,
// and going back to 2 subtracts it again.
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
    if (n > 0 && FBytes.Size() + n > qsizetype(std::numeric_limits<std::uint32_t>::max()))
        throw std::bad_alloc();
}

QChar TLineBuffer::At(int y, qsizetype x) const {
    const qsizetype start = Start(y);
    if (!IsWideLine(y))
        return QChar(FBytes.At(start + x));
    char16_t c;
    // A two-byte line may begin at an odd offset, after a line with an odd byte count, so the unit
    // is copied out rather than read through a char16_t pointer.
    std::memcpy(&c, FBytes.Address(start + 2 * x), sizeof c);
    return QChar(c);
}

qsizetype TLineBuffer::TotalLength() const {
    qsizetype units = 0;
    for (int y = 0; y < Count(); ++y)
        units += Length(y);
    return units;
}

void TLineBuffer::ReplaceLines(int first, int count, const QStringList& with) {
    const qsizetype from = Start(first);
    const qsizetype to = Start(first + count);
    QVarLengthArray<bool, 16> wide(with.size());
    qsizetype bytes = 0;
    for (qsizetype k = 0; k < with.size(); ++k) {
        wide[k] = !FitsOneByte(with[k]);
        bytes += StoredSize(with[k], wide[k]);
    }
    // Checked before the first splice, so text that is too long throws with the lines unchanged.
    CheckGrowth(bytes - (to - from));

    std::uint8_t* out = FBytes.Splice(from, to - from, bytes);
    for (qsizetype k = 0; k < with.size(); ++k)
        out = Store(with[k], wide[k], out);
    // The replaced starts are exact below the boundary, and so are the new
    // ones; the lines after them shift by the growth.
    SetBoundary(first + count);
    std::uint32_t* starts = FStarts.Splice(first, count, with.size());
    std::uint8_t* flags = FWide.Splice(first, count, with.size());
    qsizetype start = from;
    for (qsizetype k = 0; k < with.size(); ++k) {
        *starts++ = std::uint32_t(start);
        *flags++ = wide[k];
        start += StoredSize(with[k], wide[k]);
    }
    FDeltaFrom = first + int(with.size());
    FDelta += std::uint32_t(bytes - (to - from));
}

void TLineBuffer::ReplaceInLine(int y, qsizetype at, qsizetype count, QStringView with) {
    const bool wide = IsWideLine(y);
    if (!wide && !FitsOneByte(with)) {
        // The line turns to two bytes per character as a whole.
        const TLineText old = Strings(y);
        QString line = old.View().left(at).toString();
        line += with;
        line += old.View().mid(at + count);
        ReplaceLines(y, 1, {line});
        return;
    }
    const qsizetype start = Start(y);
    const qsizetype end = Start(y + 1);
    // A wide line stays wide here, even when the edit removes its last wide character; three of
    // its units replaced by one give 2 - 6 = -4.
    const qsizetype growth = StoredSize(with, wide) - (count << int(wide));
    CheckGrowth(growth);
    Store(with, wide,
          FBytes.Splice(start + (at << int(wide)), count << int(wide), StoredSize(with, wide)));
    // Back to the line's end, so that the line stays whole.
    FBytes.MoveGapTo(end + growth);
    SetBoundary(y + 1);
    FDelta += std::uint32_t(growth);
}

void TLineBuffer::Insert(int y, QStringView line) {
    ReplaceLines(y, 0, {line.toString()});
}

void TLineBuffer::Clear() {
    // The blocks stay allocated for reuse; the single start of 0 makes Count() zero.
    FBytes.Clear();
    FStarts.Clear();
    FWide.Clear();
    *FStarts.Append(1) = 0;
    FDeltaFrom = 0;
    FDelta = 0;
    FPendingWide = false;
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

void TLineBuffer::AppendUnits(const char16_t* text, qsizetype n) {
    if (!FPendingWide) {
        // Mostly the whole piece fits one byte per unit.
        const qsizetype fit = FirstWide(text, n);
        CheckGrowth(fit);
        NarrowUnits(text, fit, FBytes.Append(fit));
        if (fit == n)
            return;
        text += fit;
        n -= fit;
        // What the line holds so far is widened in place, from its end.
        const qsizetype lineStart = Start(Count());
        const qsizetype pending = FBytes.Size() - lineStart;
        CheckGrowth(pending);
        FBytes.Append(pending);
        // Taken after Append, which may move the block.
        std::uint8_t* p = FBytes.Address(lineStart);
        // For "ab", b goes to bytes 2 and 3 before a takes 0 and 1; going forwards, a would
        // overwrite b before it was read.
        for (qsizetype i = pending - 1; i >= 0; --i) {
            const char16_t c = p[i];
            std::memcpy(p + 2 * i, &c, sizeof c);
        }
        FPendingWide = true;
    }
    const QStringView units(text, n);
    CheckGrowth(StoredSize(units, true));
    Store(units, true, FBytes.Append(StoredSize(units, true)));
}

void TLineBuffer::EndLine() {
    // The new entry's index: from FDeltaFrom on it must be stored without FDelta, which Start()
    // adds back.
    const int end = int(FStarts.Size());
    *FStarts.Append(1) = std::uint32_t(FBytes.Size()) - (end >= FDeltaFrom ? FDelta : 0u);
    *FWide.Append(1) = FPendingWide;
    FPendingWide = false;
}

} // namespace quillet
