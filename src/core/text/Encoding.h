// The encoding objects: each turns UTF-16 text into the bytes of one encoding
// and back. Code-page objects convert through iconv; the Unicode objects copy.
// The shared instances live until FreeEncodings (at shutdown).
#pragma once

#include "core/text/CodePages.h"
#include "core/text/IconvCodec.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace quillet {

using TBytes = QByteArray;
using TCharArray = std::vector<char16_t>;

class TEncoding {
public:
    virtual ~TEncoding() = default;
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;

    // The four member operations on raw buffers. Each returns the number of
    // units produced or needed; the buffers are not checked here.
    virtual qsizetype GetByteCount(const char16_t* Chars, qsizetype CharCount) const = 0;
    virtual qsizetype GetBytes(const char16_t* Chars, qsizetype CharCount, char* Bytes,
                               qsizetype ByteCount) const = 0;
    virtual qsizetype GetCharCount(const char* Bytes, qsizetype ByteCount) const = 0;
    virtual qsizetype GetChars(const char* Bytes, qsizetype ByteCount, char16_t* Chars,
                               qsizetype CharCount) const = 0;

    virtual qsizetype GetMaxByteCount(qsizetype CharCount) const = 0;
    virtual qsizetype GetMaxCharCount(qsizetype ByteCount) const = 0;
    // The byte-order mark; empty for none.
    virtual TBytes GetPreamble() const = 0;

    // Shared operations. They check their arguments and raise EEncodingError.
    // Character indexes into a QString start at 1; indexes into arrays at 0.
    TBytes GetBytes(const QString& S) const;
    qsizetype GetBytes(const QString& S, qsizetype CharIndex, qsizetype CharCount, TBytes& Bytes,
                       qsizetype ByteIndex) const;
    TBytes GetBytes(const TCharArray& Chars) const;
    TBytes GetBytes(const TCharArray& Chars, qsizetype CharIndex, qsizetype CharCount) const;
    qsizetype GetBytes(const TCharArray& Chars, qsizetype CharIndex, qsizetype CharCount,
                       TBytes& Bytes, qsizetype ByteIndex) const;

    qsizetype GetByteCount(const QString& S) const;
    qsizetype GetByteCount(const QString& S, qsizetype CharIndex, qsizetype CharCount) const;
    qsizetype GetByteCount(const TCharArray& Chars) const;
    qsizetype GetByteCount(const TCharArray& Chars, qsizetype CharIndex, qsizetype CharCount) const;

    TCharArray GetChars(const TBytes& Bytes) const;
    TCharArray GetChars(const TBytes& Bytes, qsizetype ByteIndex, qsizetype ByteCount) const;
    qsizetype GetChars(const TBytes& Bytes, qsizetype ByteIndex, qsizetype ByteCount,
                       TCharArray& Chars, qsizetype CharIndex) const;

    qsizetype GetCharCount(const TBytes& Bytes) const;
    qsizetype GetCharCount(const TBytes& Bytes, qsizetype ByteIndex, qsizetype ByteCount) const;

    QString GetString(const TBytes& Bytes) const;
    QString GetString(const TBytes& Bytes, qsizetype ByteIndex, qsizetype ByteCount) const;
    // The characters GetString gives, handed to Sink piece by piece as they
    // are made, so that a large text need not exist as one string.
    virtual void Decode(const char* Bytes, qsizetype ByteCount, const TUnitSink& Sink) const;

    // Decodes with Source and encodes the text with Destination.
    static TBytes Convert(const TEncoding& Source, const TEncoding& Destination,
                          const TBytes& Bytes);
    static TBytes Convert(const TEncoding& Source, const TEncoding& Destination,
                          const TBytes& Bytes, qsizetype StartIndex, qsizetype Count);

    // Chooses the encoding of Buffer by its byte-order mark (or checks that
    // Buffer starts with AEncoding's) and returns the length of that mark.
    static qsizetype GetBufferEncoding(const TBytes& Buffer, const TEncoding*& AEncoding);
    static bool IsStandardEncoding(const TEncoding* AEncoding);
    // A new code-page object; raises "Invalid code page" for an unknown one.
    static std::unique_ptr<TEncoding> GetEncoding(unsigned CodePage);
    static void FreeEncodings();

    // The shared instances, created on first use.
    static const TEncoding& ASCII();
    static const TEncoding& BigEndianUnicode();
    static const TEncoding& Default(); // the ANSI code page
    static const TEncoding& Unicode(); // UTF-16 little endian
    static const TEncoding& UTF7();
    static const TEncoding& UTF8();

protected:
    TEncoding() = default;

    bool FIsSingleByte = false;
    qint32 FMaxCharSize = 0;

private:
    // Whole-buffer conversions behind the shared operations; code-page
    // objects override them to convert in one pass instead of two.
    virtual TBytes EncodeAll(const char16_t* Chars, qsizetype CharCount) const;
    virtual QString DecodeAll(const char* Bytes, qsizetype ByteCount) const;
};

class TMBCSEncoding : public TEncoding {
public:
    // CodePage 0 is the system ANSI code page.
    explicit TMBCSEncoding(unsigned CodePage = 0, quint32 MBToWCharFlags = 0,
                           quint32 WCharToMBFlags = 0);

    using TEncoding::GetByteCount;
    using TEncoding::GetBytes;
    using TEncoding::GetCharCount;
    using TEncoding::GetChars;
    qsizetype GetByteCount(const char16_t* Chars, qsizetype CharCount) const override;
    qsizetype GetBytes(const char16_t* Chars, qsizetype CharCount, char* Bytes,
                       qsizetype ByteCount) const override;
    qsizetype GetCharCount(const char* Bytes, qsizetype ByteCount) const override;
    qsizetype GetChars(const char* Bytes, qsizetype ByteCount, char16_t* Chars,
                       qsizetype CharCount) const override;
    qsizetype GetMaxByteCount(qsizetype CharCount) const override;
    qsizetype GetMaxCharCount(qsizetype ByteCount) const override;
    TBytes GetPreamble() const override { return {}; }
    void Decode(const char* Bytes, qsizetype ByteCount, const TUnitSink& Sink) const override;

    unsigned CodePage() const { return FCodePage; }
    bool IsSingleByte() const { return FIsSingleByte; }

protected:
    quint32 FCodePage = 0;
    quint32 FMBToWCharFlags = 0;
    quint32 FWCharToMBFlags = 0;

private:
    TBytes EncodeAll(const char16_t* Chars, qsizetype CharCount) const override;
    QString DecodeAll(const char* Bytes, qsizetype ByteCount) const override;

    TCodePageInfo FInfo;
};

class TUTF7Encoding : public TMBCSEncoding {
public:
    TUTF7Encoding() : TMBCSEncoding(65000) {}

protected:
    explicit TUTF7Encoding(unsigned CodePage) : TMBCSEncoding(CodePage) {}
};

class TUTF8Encoding : public TUTF7Encoding {
public:
    TUTF8Encoding() : TUTF7Encoding(65001) {}
    TBytes GetPreamble() const override { return TBytes("\xEF\xBB\xBF", 3); }
};

class TUnicodeEncoding : public TEncoding {
public:
    TUnicodeEncoding();

    using TEncoding::GetByteCount;
    using TEncoding::GetBytes;
    using TEncoding::GetCharCount;
    using TEncoding::GetChars;
    qsizetype GetByteCount(const char16_t* Chars, qsizetype CharCount) const override;
    qsizetype GetBytes(const char16_t* Chars, qsizetype CharCount, char* Bytes,
                       qsizetype ByteCount) const override;
    qsizetype GetCharCount(const char* Bytes, qsizetype ByteCount) const override;
    qsizetype GetChars(const char* Bytes, qsizetype ByteCount, char16_t* Chars,
                       qsizetype CharCount) const override;
    qsizetype GetMaxByteCount(qsizetype CharCount) const override;
    qsizetype GetMaxCharCount(qsizetype ByteCount) const override;
    TBytes GetPreamble() const override { return TBytes("\xFF\xFE", 2); }
    void Decode(const char* Bytes, qsizetype ByteCount, const TUnitSink& Sink) const override;

protected:
    virtual bool IsBigEndian() const { return false; }
};

class TBigEndianUnicodeEncoding : public TUnicodeEncoding {
public:
    TBytes GetPreamble() const override { return TBytes("\xFE\xFF", 2); }

protected:
    bool IsBigEndian() const override { return true; }
};

} // namespace quillet
