// What the code-page objects need to know about a code page: the name iconv
// knows it by, its largest character, and the system's default character
// that stands in for what the code page cannot represent.
#pragma once

#include <QByteArray>
#include <optional>

namespace quillet {

// The code page that stands in for the system's ANSI code page (code page 0).
constexpr unsigned kAnsiCodePage = 1252;

struct TCodePageInfo {
    unsigned CodePage = 0;  // resolved: never 0
    QByteArray IconvName;   // as iconv_open takes it
    int MaxCharSize = 1;    // bytes of the longest character
    QByteArray DefaultChar; // written for characters the code page lacks
};

// Looks a code page up; empty when neither this table nor iconv knows it.
std::optional<TCodePageInfo> FindCodePage(unsigned CodePage);

// Windows-1252 leaves 81, 8D, 8F, 90 and 9D undefined; the system conversion
// carries them as U+0081 ... U+009D so that every byte of an ANSI file comes
// back on save. iconv rejects them, so the converter asks these two.
bool IsCp1252Hole(unsigned char Byte);
bool IsCp1252HoleChar(char32_t Ch);

} // namespace quillet
