#include "core/text/IconvCodec.h"

#include "core/text/Errors.h"

#include <QChar>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace quillet {

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* kUtf16Host = "UTF-16LE";
#else
constexpr const char* kUtf16Host = "UTF-16BE";
#endif

constexpr size_t kChunkBytes = 64 * 1024;
constexpr size_t kFailed = size_t(-1);

// One iconv descriptor per conversion: the objects are shared, and a
// descriptor carries shift state that must not leak between calls.
class TIconv {
public:
    TIconv(const char* To, const char* From) : FCd(iconv_open(To, From)) {
        if (FCd == iconv_t(-1))
            throw EEncodingError(QStringLiteral("Invalid code page"));
    }
    ~TIconv() { iconv_close(FCd); }
    TIconv(const TIconv&) = delete;
    TIconv& operator=(const TIconv&) = delete;
    iconv_t Cd() const { return FCd; }

private:
    iconv_t FCd;
};

// A fixed output chunk that is handed to the sink whenever it fills.
class TChunk {
public:
    explicit TChunk(std::function<void(const char*, size_t)> Flush) : FFlush(std::move(Flush)) {}
    ~TChunk() = default;
    void Flush() {
        if (FOut != FBuf)
            FFlush(FBuf, size_t(FOut - FBuf));
        FOut = FBuf;
    }
    void Put(const void* Data, size_t Size) {
        if (Left() < Size)
            Flush();
        std::memcpy(FOut, Data, Size);
        FOut += Size;
    }
    size_t Left() const { return kChunkBytes - size_t(FOut - FBuf); }
    char** Out() { return &FOut; }

    // Runs one iconv call; returns its errno, or 0 when it converted all.
    int Run(iconv_t Cd, char** In, size_t* InLeft) {
        size_t left = Left();
        size_t r = iconv(Cd, In, InLeft, &FOut, &left);
        return r == kFailed ? errno : 0;
    }

private:
    alignas(char16_t) char FBuf[kChunkBytes];
    char* FOut = FBuf;
    std::function<void(const char*, size_t)> FFlush;
};

// Ends a shift sequence (UTF-7's base64 run) so raw bytes can follow.
void CloseShift(iconv_t Cd, TChunk& Out) {
    for (;;) {
        size_t left = Out.Left();
        if (iconv(Cd, nullptr, nullptr, Out.Out(), &left) != kFailed || errno != E2BIG)
            return;
        Out.Flush();
    }
}

// Converts all of the input. Where iconv stops short of the end for any
// reason but a full chunk, Skip writes what stands in for the input at In
// and moves past it.
template <class TSkip>
void Pump(iconv_t Cd, TChunk& Out, char* In, size_t InLeft, const TSkip& Skip) {
    while (InLeft > 0) {
        const int err = Out.Run(Cd, &In, &InLeft);
        if (err == 0)
            break;
        if (err == E2BIG)
            Out.Flush();
        else
            Skip(err, In, InLeft);
    }
    CloseShift(Cd, Out);
    Out.Flush();
}

} // namespace

void IconvDecode(const TCodePageInfo& Info, const char* Bytes, qsizetype Count,
                 const TUnitSink& Sink) {
    if (Count <= 0)
        return;
    TIconv cv(kUtf16Host, Info.IconvName.constData());
    auto chunk = std::make_unique<TChunk>([&Sink](const char* p, size_t n) {
        Sink(reinterpret_cast<const char16_t*>(p), qsizetype(n / 2));
    });
    Pump(cv.Cd(), *chunk, const_cast<char*>(Bytes), size_t(Count),
         [&](int Err, char*& In, size_t& InLeft) {
             // EINVAL: a sequence cut off by the end of the input, replaced
             // as a whole; EILSEQ: one byte is replaced and skipped.
             const auto b = static_cast<unsigned char>(*In);
             const char16_t r = Err != EINVAL && Info.CodePage == kAnsiCodePage && IsCp1252Hole(b)
                                    ? char16_t(b)
                                    : char16_t(QChar::ReplacementCharacter);
             chunk->Put(&r, 2);
             const size_t skip = Err == EINVAL ? InLeft : 1;
             In += skip;
             InLeft -= skip;
             iconv(cv.Cd(), nullptr, nullptr, nullptr, nullptr);
         });
}

void IconvEncode(const TCodePageInfo& Info, const char16_t* Chars, qsizetype Count,
                 const TByteSink& Sink) {
    if (Count <= 0)
        return;
    TIconv cv(Info.IconvName.constData(), kUtf16Host);
    auto chunk =
        std::make_unique<TChunk>([&Sink](const char* p, size_t n) { Sink(p, qsizetype(n)); });
    Pump(cv.Cd(), *chunk, reinterpret_cast<char*>(const_cast<char16_t*>(Chars)), size_t(Count) * 2,
         [&](int, char*& In, size_t& InLeft) {
             // A character the code page lacks, a lone surrogate, or a high
             // surrogate at the very end.
             char16_t u[2];
             std::memcpy(u, In, InLeft >= 4 ? 4 : 2);
             char32_t ch = u[0];
             size_t units = 1;
             if (InLeft >= 4 && QChar::isHighSurrogate(u[0]) && QChar::isLowSurrogate(u[1])) {
                 ch = QChar::surrogateToUcs4(u[0], u[1]);
                 units = 2;
             }
             CloseShift(cv.Cd(), *chunk);
             if (Info.CodePage == kAnsiCodePage && IsCp1252HoleChar(ch)) {
                 const char b = char(ch);
                 chunk->Put(&b, 1);
             } else {
                 chunk->Put(Info.DefaultChar.constData(), size_t(Info.DefaultChar.size()));
             }
             In += units * 2;
             InLeft -= units * 2;
         });
}

} // namespace quillet
