// Character classes and word tests shared by every language's rules. The
// classes are one table look-up per character: NUL, every other control
// character outside TAB/LF/CR and everything above U+007F are word characters.
#pragma once

#include <QStringView>

#include <array>
#include <cstdint>

namespace quillet {

namespace wordchars {
enum : std::uint8_t {
    Delimiter = 1, // member of WordDelimiters
    Letter = 2,    // A-Z, a-z
    Digit = 4,     // 0-9
    Hex = 8,       // 0-9, A-F, a-f
    VarStart = 16, // "$", A-Z, "_", a-z: may follow the "$" of a PHP variable
    VarChar = 32,  // VarStart and 0-9: continues a PHP variable
    CSSPlace = 64, // "-", A-Z, "_", a-z: walked over to find a CSS value's colon
};
constexpr std::array<std::uint8_t, 128> BuildTable() {
    std::array<std::uint8_t, 128> t{};
    auto delim = [&](int from, int to) {
        for (int c = from; c <= to; ++c)
            t[c] |= Delimiter;
    };
    delim(0x09, 0x0A);
    delim(0x0D, 0x0D);
    delim(0x20, 0x2F);
    delim(0x3A, 0x40);
    delim(0x5B, 0x5E);
    delim(0x60, 0x60);
    delim(0x7B, 0x7E);
    for (int c = 'A'; c <= 'Z'; ++c)
        t[c] |= Letter | VarStart | VarChar | CSSPlace;
    for (int c = 'a'; c <= 'z'; ++c)
        t[c] |= Letter | VarStart | VarChar | CSSPlace;
    for (int c = '0'; c <= '9'; ++c)
        t[c] |= Digit | Hex | VarChar;
    for (int c = 'A'; c <= 'F'; ++c)
        t[c] |= Hex;
    for (int c = 'a'; c <= 'f'; ++c)
        t[c] |= Hex;
    t['_'] |= VarStart | VarChar | CSSPlace;
    t['$'] |= VarStart | VarChar;
    t['-'] |= CSSPlace;
    return t;
}
inline constexpr std::array<std::uint8_t, 128> Table = BuildTable();
} // namespace wordchars

inline bool HasClass(char16_t c, std::uint8_t cls) {
    return c < 128 && (wordchars::Table[c] & cls) != 0;
}

// The characters that end a word: TAB, LF, CR, 0x20-0x2F, 0x3A-0x40,
// 0x5B-0x5E, 0x60 and 0x7B-0x7E.
inline bool IsWordDelimiter(char16_t c) {
    return HasClass(c, wordchars::Delimiter);
}

// True for ">=", "<=", "!=", "==", "||", "/*", "*/" and "//" exactly.
bool IsTwoCharOperator(QStringView s);

// A decimal number, or 0b / 0x with binary or hexadecimal digits; a leading
// zero followed by any one character and decimal digits counts as well.
bool IsNumberWord(QStringView w);

// A name that may stand for a class or function: a letter (QChar::isLetter,
// per UTF-16 unit) or "_" first, then letters, digits 0-9 or "_".
bool IsCorrectIdent(QStringView ident);

} // namespace quillet
