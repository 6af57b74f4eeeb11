#include "core/text/DocumentFile.h"

#include "core/text/Errors.h"
#include "core/text/FileIO.h"
#include "core/text/Utf8Test.h"

#include <new>

namespace quillet {

namespace {

QString TooLarge(const char* What, const QString& FileName) {
    return FileErrorMessage(What, FileName, QStringLiteral("There is not enough memory for it."));
}

} // namespace

const std::array<TDocumentEncoding, 5> DocumentEncodings = {{
    {QLatin1StringView("ANSI"), QLatin1StringView("ANSI"), QLatin1StringView("to ANSI")},
    {QLatin1StringView("UTF-8"), QLatin1StringView("UTF-8"), QLatin1StringView("to UTF-8")},
    {QLatin1StringView("UTF-8 BOM"), QLatin1StringView("UTF-8 BOM"),
     QLatin1StringView("to UTF-8 BOM")},
    {QLatin1StringView("UCS-2 BE"), QLatin1StringView("UCS-2 Big Endian"),
     QLatin1StringView("to UCS-2 Big Endian")},
    {QLatin1StringView("UCS-2 LE"), QLatin1StringView("UCS-2 Little Endian"),
     QLatin1StringView("to UCS-2 Little Endian")},
}};

bool IsDocumentEncoding(const QString& Name) {
    for (const TDocumentEncoding& e : DocumentEncodings) {
        if (Name == e.Name)
            return true;
    }
    return false;
}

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
    TEncoding::GetBufferEncoding(Bytes, encoding);
    const bool utf8 = encoding == &TEncoding::Default() && TestUTF8(Bytes);
    TStringList list;
    list.LoadFromBuffer(std::move(Bytes), utf8 ? &TEncoding::UTF8() : nullptr);
    if (utf8) {
        list.EncodingStr = QStringLiteral("UTF-8");
        list.CodePage = int(kAnsiCodePage);
    }
    if (list.IsEmpty())
        list.Add(QString());
    for (int i = 0; i < list.Count(); ++i) {
        if (list[i].contains(u'\t'))
            list[i].replace(u'\t', QLatin1String("  "));
    }
    Out.SetItems(list.Items());
    Out.EncodingStr = list.EncodingStr;
    Out.CodePage = list.CodePage;
}

QByteArray SaveDocumentBuffer(const TStringList& List) {
    const QString& name = List.EncodingStr;
    if (name == QLatin1String("UTF-8 BOM"))
        return List.ToBytes(TEncoding::UTF8(), true);
    if (name == QLatin1String("UCS-2 LE"))
        return List.ToBytes(TEncoding::Unicode(), true);
    if (name == QLatin1String("UCS-2 BE"))
        return List.ToBytes(TEncoding::BigEndianUnicode(), true);
    if (name == QLatin1String("UTF-8"))
        return List.ToBytes(TEncoding::UTF8(), false);
    // "ANSI", and any name that is not one of the five: a document is ANSI
    // unless it says otherwise.
    return List.ToBytes(TEncoding::Default(), false);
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
