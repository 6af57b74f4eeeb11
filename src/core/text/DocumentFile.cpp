#include "core/text/DocumentFile.h"

#include "core/text/Errors.h"
#include "core/text/FileIO.h"
#include "core/text/Utf8Test.h"

#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <new>

namespace quillet {

namespace {

QString TooLarge(const char* What, const QString& FileName) {
    return FileErrorMessage(What, FileName, QStringLiteral("There is not enough memory for it."));
}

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

QString DecodeAnsi(const TBytes& Bytes, qsizetype Skip) {
    const std::array<char16_t, 256>& table = AnsiTable();
    QString text(Bytes.size() - Skip, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(Bytes.constData()) + Skip;
    for (qsizetype i = 0, n = text.size(); i < n; ++i)
        out[i] = table[in[i]];
    return text;
}

// Well-formed UTF-8 decoded by Qt gives exactly the code-page object's
// characters, as long as a BOM at the start of the text is kept as a
// character (the file's own BOM is already skipped).
QString DecodeWellFormedUtf8(const TBytes& Bytes, qsizetype Skip) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(Bytes).sliced(Skip));
}

bool IsAscii(const TBytes& Bytes, qsizetype Skip) {
    for (qsizetype i = Skip; i < Bytes.size(); ++i)
        if (static_cast<unsigned char>(Bytes[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

void LoadDocumentFile(const QString& FileName, TStringList& Out) {
    try {
        LoadDocumentBuffer(ReadWholeFile(FileName), Out);
    } catch (const std::bad_alloc&) {
        throw EFileError(TooLarge("Cannot open file", FileName));
    }
}

void LoadDocumentBuffer(QByteArray Bytes, TStringList& Out) {
    // The UTF-8 test is meant for the ANSI text joined with CR LF and encoded
    // back, and the re-decode for each line encoded back. The ANSI conversion
    // gives every byte back as it was, and a line break never sits inside a
    // well-formed UTF-8 sequence, so testing the file's own bytes and
    // decoding them once as UTF-8 gives the same lines without the detour.
    const TEncoding* encoding = nullptr;
    const qsizetype skip = TEncoding::GetBufferEncoding(Bytes, encoding);
    const bool ansi = encoding == &TEncoding::Default();
    const bool utf8 = ansi && TestUTF8(Bytes);

    QString text;
    TDocEncodingNo found = deANSI;
    int codePage = 0;
    if (utf8) {
        text = DecodeWellFormedUtf8(Bytes, skip);
        found = deUTF8;
        codePage = int(kAnsiCodePage);
    } else if (ansi) {
        text = DecodeAnsi(Bytes, skip);
        found = deANSI;
        codePage = int(kAnsiCodePage);
    } else if (encoding == &TEncoding::UTF8() &&
               (IsAscii(Bytes, skip) || TestUTF8(Bytes.constData() + skip, Bytes.size() - skip))) {
        text = DecodeWellFormedUtf8(Bytes, skip);
        found = deUTF8BOM;
    } else {
        // UCS-2, and malformed UTF-8 behind its BOM: the encoding objects
        // decide, replacement characters included.
        text = encoding->GetString(Bytes, skip, Bytes.size() - skip);
        found = encoding == &TEncoding::UTF8()      ? deUTF8BOM
                : encoding == &TEncoding::Unicode() ? deUCS2LE
                                                    : deUCS2BE;
    }
    Bytes = QByteArray(); // a large file is not held three times while splitting

    QStringList lines = SplitLines(text, true);
    text = QString();
    if (lines.isEmpty())
        lines.append(QString());
    Out.SetItems(std::move(lines));
    Out.EncodingStr = DocEncodingName(found);
    Out.CodePage = codePage;
}

QByteArray SaveDocumentBuffer(const TStringList& List) {
    // A name that is not one of the five saves as "ANSI": a document is ANSI
    // unless it says otherwise.
    const int i = DocumentEncodingIndex(List.EncodingStr);
    const TDocumentEncoding& e = DocumentEncodings[size_t(i < 0 ? deANSI : i)];
    return List.ToBytes(e.Encoding(), e.WithBom);
}

void SaveDocumentFile(const TStringList& List, const QString& FileName) {
    QByteArray bytes;
    try {
        bytes = SaveDocumentBuffer(List);
    } catch (const std::bad_alloc&) {
        throw EFileError(TooLarge("Cannot write file", FileName));
    }
    WriteWholeFile(FileName, bytes);
}

bool TransCode(TStringList& List, const QString& Encoding) {
    if (!IsDocumentEncoding(Encoding))
        return false;
    List.EncodingStr = Encoding;
    return true;
}

} // namespace quillet
