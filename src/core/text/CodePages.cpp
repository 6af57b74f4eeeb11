#include "core/text/CodePages.h"

#include <iconv.h>

namespace quillet {

namespace {

struct TKnownCodePage {
    unsigned CodePage;
    const char* IconvName;
    int MaxCharSize;
};

// Code pages whose iconv name is not simply "CP" and the number, or whose
// characters are longer than one byte.
constexpr TKnownCodePage kKnown[] = {
    {20127, "ASCII", 1},       {65000, "UTF-7", 5},       {65001, "UTF-8", 4},
    {932, "CP932", 2},         {936, "CP936", 2},         {949, "CP949", 2},
    {950, "CP950", 2},         {1361, "JOHAB", 2},        {54936, "GB18030", 4},
    {51932, "EUC-JP", 3},      {51936, "EUC-CN", 2},      {51949, "EUC-KR", 2},
    {50220, "ISO-2022-JP", 5}, {20866, "KOI8-R", 1},      {21866, "KOI8-U", 1},
    {10000, "MACINTOSH", 1},   {28591, "ISO-8859-1", 1},  {28592, "ISO-8859-2", 1},
    {28593, "ISO-8859-3", 1},  {28594, "ISO-8859-4", 1},  {28595, "ISO-8859-5", 1},
    {28596, "ISO-8859-6", 1},  {28597, "ISO-8859-7", 1},  {28598, "ISO-8859-8", 1},
    {28599, "ISO-8859-9", 1},  {28603, "ISO-8859-13", 1}, {28605, "ISO-8859-15", 1},
};

// UTF-16 and UTF-32 have code page numbers too, but they are not code pages a
// code-page object can convert with.
bool IsUnicodeNumber(unsigned CodePage) {
    return CodePage == 1200 || CodePage == 1201 || CodePage == 12000 || CodePage == 12001;
}

bool IconvKnows(const QByteArray& Name) {
    iconv_t cd = iconv_open("UTF-16LE", Name.constData());
    if (cd == iconv_t(-1))
        return false;
    iconv_close(cd);
    return true;
}

} // namespace

std::optional<TCodePageInfo> FindCodePage(unsigned CodePage) {
    if (CodePage == 0)
        CodePage = kAnsiCodePage;
    if (IsUnicodeNumber(CodePage))
        return std::nullopt;
    TCodePageInfo info;
    info.CodePage = CodePage;
    info.IconvName = "CP" + QByteArray::number(CodePage);
    for (const TKnownCodePage& k : kKnown) {
        if (k.CodePage == CodePage) {
            info.IconvName = k.IconvName;
            info.MaxCharSize = k.MaxCharSize;
        }
    }
    if (!IconvKnows(info.IconvName))
        return std::nullopt;
    // The Unicode forms stand in with the replacement character, the
    // others with a question mark, as the system conversion does.
    if (CodePage == 65001)
        info.DefaultChar = QByteArray("\xEF\xBF\xBD");
    else if (CodePage == 65000)
        info.DefaultChar = QByteArray("+//0-");
    else
        info.DefaultChar = QByteArray("?");
    return info;
}

bool IsCp1252Hole(unsigned char Byte) {
    return Byte == 0x81 || Byte == 0x8D || Byte == 0x8F || Byte == 0x90 || Byte == 0x9D;
}

bool IsCp1252HoleChar(char32_t Ch) {
    return Ch <= 0xFF && IsCp1252Hole((unsigned char)Ch);
}

} // namespace quillet
