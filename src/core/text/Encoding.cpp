/*
 * Converts between UTF-16 text and encoded bytes, through iconv for code pages and by copying
 * 16-bit units for the two UTF-16 byte orders. Overloads taking slices check their arguments, then
 * call the virtual raw-buffer operations or the whole-buffer EncodeAll and DecodeAll. Calls that
 * fill a caller's array count the output first, so a short array raises EEncodingError before
 * anything is written. Shared instances sit in atomic slots, filled on first request and emptied
 * by FreeEncodings; references obtained earlier must not be used after that.
 */
#include "core/text/Encoding.h"

#include "core/text/Errors.h"
#include "core/text/IconvCodec.h"

#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstring>

namespace quillet {

namespace {

[[noreturn]] void Fail(const char* Msg) {
    throw EEncodingError(QString::fromLatin1(Msg));
}

[[noreturn]] void Fail(const char* Fmt, qsizetype Value) {
    throw EEncodingError(QString::fromLatin1(Fmt).arg(Value));
}

// An empty source with a count of 0 passes and goes on to the slice checks.
void CheckSource(bool HasSource, qsizetype Count) {
    if (!HasSource && Count != 0)
        Fail("Invalid source array");
}

// A slice of Length characters starting at Index (First is the lowest
// index allowed: 1 for strings, 0 for arrays).
void CheckCharSlice(qsizetype Length, qsizetype Index, qsizetype Count, qsizetype First) {
    // Index may stand just past the last character, for an empty slice. With Length 5 and First 1,
    // Index 3 allows Count 3 (3 - 1 + 3 = 5) but not 4, and Index 6 allows only Count 0.
    if (Index < First || Index - First > Length)
        Fail("Character index out of bounds (%1)", Index);
    if (Count < 0 || Index - First + Count > Length)
        Fail("Invalid count (%1)", Count);
}

void CheckByteSlice(qsizetype Length, qsizetype Index, qsizetype Count) {
    if (Index < 0 || Index > Length)
        Fail("Start index out of bounds (%1)", Index);
    if (Count < 0 || Index + Count > Length)
        Fail("Invalid count (%1)", Count);
}

void CheckDestination(qsizetype Length, qsizetype Index, qsizetype Needed) {
    if (Index < 0 || Index > Length)
        Fail("Invalid destination index (%1)", Index);
    // Only the room from Index on counts: 10 elements with Index 4 hold 6, so a need of 7 fails.
    // The array is not grown to fit.
    if (Length - Index < Needed)
        Fail("Invalid destination array");
}

const char16_t* Units(const QString& S) {
    return reinterpret_cast<const char16_t*>(S.utf16());
}

// The shared instances. A request that loses the race frees its own object
// and takes the stored one.
std::atomic<TEncoding*> GASCII{nullptr};
std::atomic<TEncoding*> GBigEndianUnicode{nullptr};
std::atomic<TEncoding*> GDefault{nullptr};
std::atomic<TEncoding*> GUnicode{nullptr};
std::atomic<TEncoding*> GUTF7{nullptr};
std::atomic<TEncoding*> GUTF8{nullptr};

// Make can run in several threads at once for the same slot, though one result is kept. If Make
// throws, the slot stays null and the next request tries again.
template <class TMake> const TEncoding& Shared(std::atomic<TEncoding*>& Slot, TMake Make) {
    TEncoding* current = Slot.load(std::memory_order_acquire);
    if (current)
        return *current;
    TEncoding* created = Make();
    // current is null here, the value expected in the slot. On failure the exchange writes the
    // stored pointer into it; on success the release half lets other threads' acquire loads see a
    // fully built object.
    if (Slot.compare_exchange_strong(current, created, std::memory_order_acq_rel))
        return *created;
    delete created;
    return *current;
}

// A sink for the converters that copies into a fixed buffer as far as it
// holds; without a buffer it only counts.
template <class T> auto Filler(T* Dest, qsizetype Capacity, qsizetype& Taken) {
    // Taken is held by reference so that the total carries over from piece to piece and the caller
    // can read it afterwards; it must outlive the sink.
    return [Dest, Capacity, &Taken](const T* Data, qsizetype Count) {
        if (!Dest) {
            Taken += Count;
            return;
        }
        // With Capacity 10 and Taken 8, a piece of 5 is cut to 2 and later pieces add nothing. The
        // cut goes by elements, so it can fall inside a multi-byte character.
        const qsizetype take = std::min(Count, Capacity - Taken);
        if (take > 0)
            std::memcpy(Dest + Taken, Data, size_t(take) * sizeof(T));
        Taken += std::max<qsizetype>(take, 0);
    };
}

} // namespace

// ---- shared operations ----------------------------------------------------

TBytes TEncoding::EncodeAll(const char16_t* Chars, qsizetype CharCount) const {
    // The buffer starts uninitialized, so GetByteCount and GetBytes must agree for the same input:
    // if GetBytes wrote less, garbage would remain at the end.
    TBytes out(GetByteCount(Chars, CharCount), Qt::Uninitialized);
    GetBytes(Chars, CharCount, out.data(), out.size());
    return out;
}

QString TEncoding::DecodeAll(const char* Bytes, qsizetype ByteCount) const {
    QString out(GetCharCount(Bytes, ByteCount), Qt::Uninitialized);
    GetChars(Bytes, ByteCount, reinterpret_cast<char16_t*>(out.data()), out.size());
    return out;
}

TBytes TEncoding::GetBytes(const QString& S) const {
    return EncodeAll(Units(S), S.size());
}

qsizetype TEncoding::GetBytes(const QString& S, qsizetype CharIndex, qsizetype CharCount,
                              TBytes& Bytes, qsizetype ByteIndex) const {
    CheckSource(!S.isEmpty(), CharCount);
    CheckCharSlice(S.size(), CharIndex, CharCount, 1);
    const char16_t* src = Units(S) + CharIndex - 1;
    // The raw GetBytes cuts its output to the room it gets, so the need is counted first to turn a
    // short array into an error. For code pages this means converting twice.
    CheckDestination(Bytes.size(), ByteIndex, GetByteCount(src, CharCount));
    return GetBytes(src, CharCount, Bytes.data() + ByteIndex, Bytes.size() - ByteIndex);
}

TBytes TEncoding::GetBytes(const TCharArray& Chars) const {
    return EncodeAll(Chars.data(), qsizetype(Chars.size()));
}

TBytes TEncoding::GetBytes(const TCharArray& Chars, qsizetype CharIndex,
                           qsizetype CharCount) const {
    CheckSource(!Chars.empty(), CharCount);
    CheckCharSlice(qsizetype(Chars.size()), CharIndex, CharCount, 0);
    return EncodeAll(Chars.data() + CharIndex, CharCount);
}

qsizetype TEncoding::GetBytes(const TCharArray& Chars, qsizetype CharIndex, qsizetype CharCount,
                              TBytes& Bytes, qsizetype ByteIndex) const {
    CheckSource(!Chars.empty(), CharCount);
    CheckCharSlice(qsizetype(Chars.size()), CharIndex, CharCount, 0);
    const char16_t* src = Chars.data() + CharIndex;
    CheckDestination(Bytes.size(), ByteIndex, GetByteCount(src, CharCount));
    return GetBytes(src, CharCount, Bytes.data() + ByteIndex, Bytes.size() - ByteIndex);
}

qsizetype TEncoding::GetByteCount(const QString& S) const {
    return GetByteCount(Units(S), S.size());
}

qsizetype TEncoding::GetByteCount(const QString& S, qsizetype CharIndex,
                                  qsizetype CharCount) const {
    CheckSource(!S.isEmpty(), CharCount);
    CheckCharSlice(S.size(), CharIndex, CharCount, 1);
    return GetByteCount(Units(S) + CharIndex - 1, CharCount);
}

qsizetype TEncoding::GetByteCount(const TCharArray& Chars) const {
    return GetByteCount(Chars.data(), qsizetype(Chars.size()));
}

qsizetype TEncoding::GetByteCount(const TCharArray& Chars, qsizetype CharIndex,
                                  qsizetype CharCount) const {
    CheckSource(!Chars.empty(), CharCount);
    CheckCharSlice(qsizetype(Chars.size()), CharIndex, CharCount, 0);
    return GetByteCount(Chars.data() + CharIndex, CharCount);
}

TCharArray TEncoding::GetChars(const TBytes& Bytes) const {
    return GetChars(Bytes, 0, Bytes.size());
}

TCharArray TEncoding::GetChars(const TBytes& Bytes, qsizetype ByteIndex,
                               qsizetype ByteCount) const {
    CheckSource(!Bytes.isEmpty(), ByteCount);
    CheckByteSlice(Bytes.size(), ByteIndex, ByteCount);
    // Going through a string lets code pages decode in one pass, at the price of copying the units
    // into the array.
    const QString s = DecodeAll(Bytes.constData() + ByteIndex, ByteCount);
    return TCharArray(Units(s), Units(s) + s.size());
}

qsizetype TEncoding::GetChars(const TBytes& Bytes, qsizetype ByteIndex, qsizetype ByteCount,
                              TCharArray& Chars, qsizetype CharIndex) const {
    CheckSource(!Bytes.isEmpty(), ByteCount);
    CheckByteSlice(Bytes.size(), ByteIndex, ByteCount);
    const char* src = Bytes.constData() + ByteIndex;
    const qsizetype length = qsizetype(Chars.size());
    CheckDestination(length, CharIndex, GetCharCount(src, ByteCount));
    return GetChars(src, ByteCount, Chars.data() + CharIndex, length - CharIndex);
}

qsizetype TEncoding::GetCharCount(const TBytes& Bytes) const {
    return GetCharCount(Bytes.constData(), Bytes.size());
}

qsizetype TEncoding::GetCharCount(const TBytes& Bytes, qsizetype ByteIndex,
                                  qsizetype ByteCount) const {
    CheckSource(!Bytes.isEmpty(), ByteCount);
    CheckByteSlice(Bytes.size(), ByteIndex, ByteCount);
    return GetCharCount(Bytes.constData() + ByteIndex, ByteCount);
}

QString TEncoding::GetString(const TBytes& Bytes) const {
    return DecodeAll(Bytes.constData(), Bytes.size());
}

QString TEncoding::GetString(const TBytes& Bytes, qsizetype ByteIndex, qsizetype ByteCount) const {
    CheckSource(!Bytes.isEmpty(), ByteCount);
    CheckByteSlice(Bytes.size(), ByteIndex, ByteCount);
    return DecodeAll(Bytes.constData() + ByteIndex, ByteCount);
}

// This version builds the whole text before its single call to Sink, so it saves no memory;
// derived classes override it to work in pieces. Sink is not called for empty text.
void TEncoding::Decode(const char* Bytes, qsizetype ByteCount, const TUnitSink& Sink) const {
    const QString text = DecodeAll(Bytes, ByteCount);
    if (!text.isEmpty())
        Sink(Units(text), text.size());
}

TBytes TEncoding::Convert(const TEncoding& Source, const TEncoding& Destination,
                          const TBytes& Bytes) {
    // GetPreamble plays no part in the conversion. To leave out a byte-order mark, pass the length
    // from GetBufferEncoding as StartIndex to the other overload and shorten Count by it.
    return Destination.GetBytes(Source.GetString(Bytes));
}

TBytes TEncoding::Convert(const TEncoding& Source, const TEncoding& Destination,
                          const TBytes& Bytes, qsizetype StartIndex, qsizetype Count) {
    return Destination.GetBytes(Source.GetString(Bytes, StartIndex, Count));
}

qsizetype TEncoding::GetBufferEncoding(const TBytes& Buffer, const TEncoding*& AEncoding) {
    auto startsWith = [&Buffer](const TEncoding& e) {
        const TBytes preamble = e.GetPreamble();
        // Every buffer starts with an empty mark, so an encoding without one must be ruled out
        // explicitly.
        return !preamble.isEmpty() && Buffer.startsWith(preamble);
    };
    // A given encoding is kept even when its mark is absent; the result is then 0.
    if (AEncoding)
        return startsWith(*AEncoding) ? AEncoding->GetPreamble().size() : 0;
    AEncoding = &Default();
    // The marks begin with different bytes (FF, FE, EF), so at most one matches and their order is
    // free. EF BB BF gives UTF8 and 3; with no mark the default object stays, and its empty
    // preamble gives 0.
    for (const TEncoding* e : {&Unicode(), &BigEndianUnicode(), &UTF8()}) {
        if (startsWith(*e)) {
            AEncoding = e;
            break;
        }
    }
    return AEncoding->GetPreamble().size();
}

bool TEncoding::IsStandardEncoding(const TEncoding* AEncoding) {
    // Unfilled slots hold null, so a null argument would match one of them.
    if (!AEncoding)
        return false;
    for (const std::atomic<TEncoding*>* slot :
         {&GASCII, &GBigEndianUnicode, &GDefault, &GUnicode, &GUTF7, &GUTF8}) {
        if (slot->load(std::memory_order_acquire) == AEncoding)
            return true;
    }
    return false;
}

// The caller owns the object. It is separate from the shared ones even for the same code page, so
// IsStandardEncoding does not recognize it.
std::unique_ptr<TEncoding> TEncoding::GetEncoding(unsigned CodePage) {
    return std::make_unique<TMBCSEncoding>(CodePage);
}

void TEncoding::FreeEncodings() {
    // The exchange hands each pointer to one caller, so overlapping calls cannot delete an object
    // twice. Empty slots are harmless, as deleting null does nothing, and a later request creates
    // a new instance.
    for (std::atomic<TEncoding*>* slot :
         {&GASCII, &GBigEndianUnicode, &GDefault, &GUnicode, &GUTF7, &GUTF8})
        delete slot->exchange(nullptr, std::memory_order_acq_rel);
}

const TEncoding& TEncoding::ASCII() {
    return Shared(GASCII, [] { return new TMBCSEncoding(20127); });
}

const TEncoding& TEncoding::BigEndianUnicode() {
    return Shared(GBigEndianUnicode, [] { return new TBigEndianUnicodeEncoding; });
}

const TEncoding& TEncoding::Default() {
    return Shared(GDefault, [] { return new TMBCSEncoding(0); });
}

const TEncoding& TEncoding::Unicode() {
    return Shared(GUnicode, [] { return new TUnicodeEncoding; });
}

const TEncoding& TEncoding::UTF7() {
    return Shared(GUTF7, [] { return new TUTF7Encoding; });
}

const TEncoding& TEncoding::UTF8() {
    return Shared(GUTF8, [] { return new TUTF8Encoding; });
}

// ---- code-page objects ----------------------------------------------------

TMBCSEncoding::TMBCSEncoding(unsigned CodePage, quint32 MBToWCharFlags, quint32 WCharToMBFlags)
    : FMBToWCharFlags(MBToWCharFlags), FWCharToMBFlags(WCharToMBFlags) {
    std::optional<TCodePageInfo> info = FindCodePage(CodePage);
    if (!info)
        throw EEncodingError(QStringLiteral("Invalid code page"));
    FInfo = *info;
    FCodePage = FInfo.CodePage;
    FMaxCharSize = FInfo.MaxCharSize;
    FIsSingleByte = FMaxCharSize == 1;
}

qsizetype TMBCSEncoding::GetByteCount(const char16_t* Chars, qsizetype CharCount) const {
    qsizetype n = 0;
    IconvEncode(FInfo, Chars, CharCount, Filler<char>(nullptr, 0, n));
    return n;
}

qsizetype TMBCSEncoding::GetBytes(const char16_t* Chars, qsizetype CharCount, char* Bytes,
                                  qsizetype ByteCount) const {
    qsizetype n = 0;
    // The result is what fitted, not what the text needs; with a null Bytes the sink counts
    // instead, as in GetByteCount.
    IconvEncode(FInfo, Chars, CharCount, Filler(Bytes, ByteCount, n));
    return n;
}

qsizetype TMBCSEncoding::GetCharCount(const char* Bytes, qsizetype ByteCount) const {
    qsizetype n = 0;
    IconvDecode(FInfo, Bytes, ByteCount, Filler<char16_t>(nullptr, 0, n));
    return n;
}

qsizetype TMBCSEncoding::GetChars(const char* Bytes, qsizetype ByteCount, char16_t* Chars,
                                  qsizetype CharCount) const {
    qsizetype n = 0;
    IconvDecode(FInfo, Bytes, ByteCount, Filler(Chars, CharCount, n));
    return n;
}

qsizetype TMBCSEncoding::GetMaxByteCount(qsizetype CharCount) const {
    // Computed from the sizes alone, with one character extra: 10 units at FMaxCharSize 2 give 22.
    return (CharCount + 1) * FMaxCharSize;
}

qsizetype TMBCSEncoding::GetMaxCharCount(qsizetype ByteCount) const {
    return ByteCount + 1;
}

TBytes TMBCSEncoding::EncodeAll(const char16_t* Chars, qsizetype CharCount) const {
    TBytes out;
    // One byte per unit is only a first guess; append grows the buffer when characters take more.
    out.reserve(CharCount);
    IconvEncode(FInfo, Chars, CharCount, [&out](const char* p, qsizetype k) { out.append(p, k); });
    return out;
}

void TMBCSEncoding::Decode(const char* Bytes, qsizetype ByteCount, const TUnitSink& Sink) const {
    IconvDecode(FInfo, Bytes, ByteCount, Sink);
}

QString TMBCSEncoding::DecodeAll(const char* Bytes, qsizetype ByteCount) const {
    QString out;
    out.reserve(ByteCount);
    IconvDecode(FInfo, Bytes, ByteCount, [&out](const char16_t* p, qsizetype k) {
        out.append(reinterpret_cast<const QChar*>(p), k);
    });
    return out;
}

// ---- UTF-16 objects -------------------------------------------------------

TUnicodeEncoding::TUnicodeEncoding() {
    FIsSingleByte = false;
    // A surrogate pair, the longest UTF-16 character, takes four bytes.
    FMaxCharSize = 4;
}

qsizetype TUnicodeEncoding::GetByteCount(const char16_t*, qsizetype CharCount) const {
    return CharCount * 2;
}

qsizetype TUnicodeEncoding::GetBytes(const char16_t* Chars, qsizetype CharCount, char* Bytes,
                                     qsizetype ByteCount) const {
    // Only whole units are written: 5 characters into 7 bytes give 3 units and a result of 6. A
    // surrogate pair can still be split when the room ends between its halves.
    const qsizetype units = std::min(CharCount, ByteCount / 2);
    if (IsBigEndian())
        qToBigEndian<quint16>(Chars, units, Bytes);
    else
        qToLittleEndian<quint16>(Chars, units, Bytes);
    return units * 2;
}

qsizetype TUnicodeEncoding::GetCharCount(const char*, qsizetype ByteCount) const {
    return ByteCount / 2; // an odd trailing byte is dropped
}

qsizetype TUnicodeEncoding::GetChars(const char* Bytes, qsizetype ByteCount, char16_t* Chars,
                                     qsizetype CharCount) const {
    const qsizetype units = std::min(ByteCount / 2, CharCount);
    if (IsBigEndian())
        qFromBigEndian<quint16>(Bytes, units, Chars);
    else
        qFromLittleEndian<quint16>(Bytes, units, Chars);
    return units;
}

void TUnicodeEncoding::Decode(const char* Bytes, qsizetype ByteCount, const TUnitSink& Sink) const {
    constexpr qsizetype kPiece = 16 * 1024;
    char16_t units[kPiece];
    // An odd trailing byte is dropped, as GetChars drops it.
    for (qsizetype done = 0; ByteCount - done >= 2;) {
        // For 40001 bytes the pieces are 16384 and 3616 units, and the last byte ends the loop. A
        // surrogate pair can fall across two pieces, and the next piece overwrites the array, so
        // Sink must use or copy the units before it returns.
        const qsizetype n = std::min(kPiece, (ByteCount - done) / 2);
        GetChars(Bytes + done, n * 2, units, n);
        Sink(units, n);
        done += n * 2;
    }
}

qsizetype TUnicodeEncoding::GetMaxByteCount(qsizetype CharCount) const {
    // Two bytes per unit are enough, because CharCount counts a surrogate pair as two units: 10
    // units give 22.
    return (CharCount + 1) * 2;
}

qsizetype TUnicodeEncoding::GetMaxCharCount(qsizetype ByteCount) const {
    // An odd count is rounded up before the extra unit is added: 7 bytes give 3 + 1 + 1 = 5.
    return ByteCount / 2 + ByteCount % 2 + 1;
}

} // namespace quillet
