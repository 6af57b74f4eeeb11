// Loading a document: the bytes go straight into the lines in one pass,
// decoded a piece at a time, split and with tabs turned into blanks as they
// come. A file is read a piece at a time as well, so that neither its bytes
// nor its text are ever held whole beside the lines.
#include "core/text/DocumentFile.h"

#include "core/text/Errors.h"
#include "core/text/FileIO.h"
#include "core/text/LineSplitter.h"
#include "core/text/Utf8Test.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>

namespace quillet {

namespace {

// The ANSI code page maps every byte to one UTF-16 unit, so a table built
// once from the code-page object decodes exactly as it does, without a
// conversion call per file.
const std::array<char16_t, 256>& AnsiTable() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const TBytes one(1, char(b));
            const QString s = TEncoding::Default().GetString(one, 0, 1);
            t[b] = s.size() == 1 ? s[0].unicode() : u'?';
        }
        return t;
    }();
    return table;
}

// The decoders hand the splitter pieces of this many units: small enough to
// stay in the cache, large enough that the calls do not count.
constexpr qsizetype kUnits = 16 * 1024;

// A file is read in pieces of this many bytes.
constexpr qsizetype kFileBytes = 64 * 1024;

// The bytes of a buffer, all in one piece.
class TBufferSource {
public:
    explicit TBufferSource(const QByteArray& Bytes) : FBytes(Bytes) {}
    // The bytes not used yet; AtEnd() says whether they reach the end.
    QByteArrayView Piece() const { return QByteArrayView(FBytes).sliced(FPos); }
    bool AtEnd() const { return true; }
    qsizetype Size() const { return FBytes.size(); }
    void Advance(qsizetype Used) { FPos += Used; }
    void Rewind() { FPos = 0; }
    QByteArray All() { return FBytes; }

private:
    const QByteArray& FBytes;
    qsizetype FPos = 0;
};

// The bytes of a file, a piece at a time: what a decoder leaves of a piece
// (the start of a sequence cut by its end) comes first in the next.
class TFileSource {
public:
    TFileSource(const QString& FileName, const TLoadProgress& Progress)
        : FName(FileName), FProgress(Progress) {
        OpenForReading(FFile, FileName);
        FBuffer.resize(kFileBytes);
        Fill();
    }
    QByteArrayView Piece() const { return QByteArrayView(FBuffer.constData() + FPos, FEnd - FPos); }
    bool AtEnd() const { return FAtEnd; }
    qsizetype Size() const { return qsizetype(FFile.size()); }
    void Advance(qsizetype Used) {
        FPos += Used;
        if (!FAtEnd && FEnd - FPos < kFileBytes / 4)
            Fill();
    }
    void Rewind() {
        if (!FFile.seek(0))
            FailRead(FFile, FName);
        FPos = FEnd = 0;
        FAtEnd = false;
        Fill();
    }
    QByteArray All() {
        if (!FFile.seek(0))
            FailRead(FFile, FName);
        QByteArray bytes = FFile.readAll();
        if (FFile.error() != QFileDevice::NoError)
            FailRead(FFile, FName);
        return bytes;
    }

private:
    // Moves what is left to the front and reads until the buffer is full or
    // the file ends.
    void Fill() {
        std::memmove(FBuffer.data(), FBuffer.constData() + FPos, size_t(FEnd - FPos));
        FEnd -= FPos;
        FPos = 0;
        while (FEnd < FBuffer.size()) {
            const qint64 n = FFile.read(FBuffer.data() + FEnd, FBuffer.size() - FEnd);
            if (n < 0)
                FailRead(FFile, FName);
            if (n == 0) {
                FAtEnd = true;
                break;
            }
            FEnd += qsizetype(n);
        }
        if (FProgress && !FProgress(FFile.pos(), FFile.size()))
            throw ELoadStopped();
    }

    QString FName;
    const TLoadProgress& FProgress;
    QFile FFile;
    QByteArray FBuffer;
    qsizetype FPos = 0, FEnd = 0;
    bool FAtEnd = false;
};

template <class TSource> void FeedAnsi(TSource& Source, TLineSplitter& Lines) {
    const std::array<char16_t, 256>& table = AnsiTable();
    char16_t units[kUnits];
    for (;;) {
        const QByteArrayView piece = Source.Piece();
        const auto* in = reinterpret_cast<const unsigned char*>(piece.data());
        for (qsizetype done = 0; done < piece.size();) {
            const qsizetype n = std::min(kUnits, piece.size() - done);
            for (qsizetype i = 0; i < n; ++i)
                units[i] = table[in[done + i]];
            Lines.Feed(units, n);
            done += n;
        }
        Source.Advance(piece.size());
        if (Source.AtEnd() && Source.Piece().isEmpty())
            return;
    }
}

// Decodes well-formed UTF-8 into the splitter up to the first byte that is
// not (TestUTF8's rule). Returns how many bytes it used; Failed when it
// stopped at such a byte rather than at a sequence the piece cuts off (only
// possible when more bytes follow). A BOM on the way is a character like any
// other.
struct TUtf8Piece {
    qsizetype Used;
    bool Failed;
};
TUtf8Piece FeedUtf8Piece(const unsigned char* In, qsizetype Count, bool AtEnd, bool& MultiByte,
                         TLineSplitter& Lines) {
    char16_t units[kUnits];
    qsizetype w = 0;
    qsizetype i = 0;
    while (i < Count) {
        if (w > kUnits - 8) { // room for an ASCII run of eight or one surrogate pair
            Lines.Feed(units, w);
            w = 0;
        }
        // Most text is ASCII: eight bytes at a time while none is 80 or above.
        if (Count - i >= 8) {
            std::uint64_t eight;
            std::memcpy(&eight, In + i, 8);
            if ((eight & 0x8080808080808080u) == 0) {
                for (int k = 0; k < 8; ++k)
                    units[w + k] = In[i + k];
                w += 8;
                i += 8;
                continue;
            }
        }
        const unsigned char lead = In[i];
        if (lead < 0x80) {
            units[w++] = lead;
            ++i;
            continue;
        }
        const int length = Utf8SequenceLength(In + i, Count - i);
        if (length == 0) {
            Lines.Feed(units, w);
            // Fewer bytes than the longest sequence are left: the next piece
            // may complete it.
            return {i, AtEnd || Count - i >= 4};
        }
        char32_t c = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (In[i + k] & 0x3F);
        if (c >= 0x10000) {
            units[w++] = QChar::highSurrogate(c);
            units[w++] = QChar::lowSurrogate(c);
        } else {
            units[w++] = char16_t(c);
        }
        MultiByte = true;
        i += length;
    }
    Lines.Feed(units, w);
    return {Count, false};
}

// Feeds the source as UTF-8 while it is well formed; true when all of it was.
// The source is left at the first byte that is not.
template <class TSource> bool FeedUtf8(TSource& Source, bool& MultiByte, TLineSplitter& Lines) {
    for (;;) {
        const QByteArrayView piece = Source.Piece();
        const TUtf8Piece fed = FeedUtf8Piece(reinterpret_cast<const unsigned char*>(piece.data()),
                                             piece.size(), Source.AtEnd(), MultiByte, Lines);
        Source.Advance(fed.Used);
        if (fed.Failed)
            return false;
        if (Source.AtEnd() && Source.Piece().isEmpty())
            return true;
    }
}

// UCS-2: whole units of each piece; an odd last byte of the file is dropped,
// as the encoding object drops it.
template <class TSource>
void FeedUcs2(TSource& Source, const TEncoding& Encoding, TLineSplitter& Lines) {
    const TUnitSink sink = [&Lines](const char16_t* p, qsizetype n) { Lines.Feed(p, n); };
    for (;;) {
        const QByteArrayView piece = Source.Piece();
        const qsizetype even = piece.size() & ~qsizetype(1);
        Encoding.Decode(piece.data(), even, sink);
        Source.Advance(even);
        if (Source.AtEnd() && Source.Piece().size() < 2)
            return;
    }
}

template <class TSource> void LoadDocument(TSource& Source, TStringList& Out) {
    // The UTF-8 test is meant for the ANSI text joined with CR LF and encoded
    // back, and the re-decode for each line encoded back. The ANSI conversion
    // gives every byte back as it was, and a line break never sits inside a
    // well-formed UTF-8 sequence, so testing the file's own bytes and
    // decoding them as UTF-8 gives the same lines without the detour.
    const QByteArrayView first = Source.Piece();
    const TEncoding* encoding = nullptr;
    const qsizetype skip = TEncoding::GetBufferEncoding(
        QByteArray::fromRawData(first.data(), std::min<qsizetype>(first.size(), 4)), encoding);
    Source.Advance(skip);

    // Into lines of their own, so that a failing load leaves Out as it was.
    // The file's size bounds the stored bytes but for expanded tabs and for
    // lines of two bytes per character that are mostly ASCII, which an
    // eighth more mostly covers: what is reserved and never written is
    // address space only, while growing copies the whole text.
    TLineBuffer text;
    text.ReserveBytes(Source.Size() + Source.Size() / 8);
    TLineSplitter lines(text, true);
    TDocEncodingNo found = deANSI;
    int codePage = 0;
    bool multiByte = false;
    if (encoding == &TEncoding::Default()) {
        // UTF-8 when every sequence is well formed and at least one has
        // several bytes; ANSI otherwise.
        codePage = int(kAnsiCodePage);
        if (FeedUtf8(Source, multiByte, lines) && multiByte) {
            found = deUTF8;
        } else {
            found = deANSI;
            // After ASCII alone the lines so far are what the code page
            // makes of them too (it keeps ASCII as it is): go on from the
            // first bad byte. Otherwise start again.
            if (multiByte) {
                lines.Restart();
                Source.Rewind();
            }
            FeedAnsi(Source, lines);
        }
    } else if (encoding == &TEncoding::UTF8()) {
        found = deUTF8BOM;
        // Malformed UTF-8 behind its BOM: the encoding object decides,
        // replacement characters included.
        if (!FeedUtf8(Source, multiByte, lines)) {
            lines.Restart();
            const QByteArray all = Source.All();
            encoding->Decode(all.constData() + skip, all.size() - skip,
                             [&lines](const char16_t* p, qsizetype n) { lines.Feed(p, n); });
        }
    } else {
        found = encoding == &TEncoding::Unicode() ? deUCS2LE : deUCS2BE;
        FeedUcs2(Source, *encoding, lines);
    }

    lines.Finish();
    if (text.IsEmpty())
        text.EndLine();
    Out.TakeLines(std::move(text));
    Out.EncodingStr = DocEncodingName(found);
    Out.CodePage = codePage;
}

} // namespace

void LoadDocumentFile(const QString& FileName, TStringList& Out, const TLoadProgress& Progress) {
    try {
        TFileSource source(FileName, Progress);
        LoadDocument(source, Out);
    } catch (const std::bad_alloc&) {
        throw EFileError(NoMemoryMessage("Cannot open file", FileName));
    }
}

void LoadDocumentBuffer(QByteArray Bytes, TStringList& Out) {
    TBufferSource source(Bytes);
    LoadDocument(source, Out);
}

} // namespace quillet
