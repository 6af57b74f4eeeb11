// The five encodings a document can have, with everything that depends on
// which one it is: the name it carries, the Encoding menu's captions and the
// object and byte-order mark a save uses. Every list of them is this one.
#pragma once

#include "core/text/Encoding.h"

#include <QString>

#include <array>

namespace quillet {

// In the order of the Encoding menu's radio items.
enum TDocEncodingNo : int { deANSI, deUTF8, deUTF8BOM, deUCS2BE, deUCS2LE };
constexpr int DocEncodingCount = 5;

struct TDocumentEncoding {
    QLatin1StringView Name;           // as in EncodingStr and status panel 2
    QLatin1StringView RadioCaption;   // the Encoding menu's radio item
    QLatin1StringView CommandCaption; // the conversion command
    const TEncoding& (*Encoding)();   // the shared object that writes the bytes
    bool WithBom;                     // whether a save writes its byte-order mark
};

inline constexpr std::array<TDocumentEncoding, DocEncodingCount> DocumentEncodings = {{
    {QLatin1StringView("ANSI"), QLatin1StringView("ANSI"), QLatin1StringView("to ANSI"),
     &TEncoding::Default, false},
    {QLatin1StringView("UTF-8"), QLatin1StringView("UTF-8"), QLatin1StringView("to UTF-8"),
     &TEncoding::UTF8, false},
    {QLatin1StringView("UTF-8 BOM"), QLatin1StringView("UTF-8 BOM"),
     QLatin1StringView("to UTF-8 BOM"), &TEncoding::UTF8, true},
    {QLatin1StringView("UCS-2 BE"), QLatin1StringView("UCS-2 Big Endian"),
     QLatin1StringView("to UCS-2 Big Endian"), &TEncoding::BigEndianUnicode, true},
    {QLatin1StringView("UCS-2 LE"), QLatin1StringView("UCS-2 Little Endian"),
     QLatin1StringView("to UCS-2 Little Endian"), &TEncoding::Unicode, true},
}};

// The name of an encoding, as a document carries it.
inline QString DocEncodingName(TDocEncodingNo no) {
    return QString(DocumentEncodings[size_t(no)].Name);
}
// Position of Name in DocumentEncodings (compared exactly), or -1.
int DocumentEncodingIndex(const QString& Name);
// Is Name one of the five encoding names (compared exactly)?
bool IsDocumentEncoding(const QString& Name);

} // namespace quillet
