/*
 * Tests whole words by their spelling; an empty view fails every test. IsNumberWord takes its
 * digits from the ASCII class table, while IsCorrectIdent asks QChar and so accepts letters beyond
 * ASCII.
 */
#include "core/syntax/WordChars.h"

namespace quillet {

bool IsTwoCharOperator(QStringView s) {
    if (s.size() != 2)
        return false;
    const char16_t a = s[0].unicode(), b = s[1].unicode();
    switch (a) {
    case '>':
    case '<':
    case '!':
    case '=':
        return b == '=';
    case '|':
        return b == '|';
    case '/':
        return b == '*' || b == '/';
    case '*':
        return b == '/';
    default:
        return false;
    }
}

bool IsNumberWord(QStringView w) {
    if (w.isEmpty() || !HasClass(w[0].unicode(), wordchars::Digit))
        return false;
    auto allFrom2 = [&](auto ok) {
        for (qsizetype i = 2; i < w.size(); ++i)
            if (!ok(w[i].unicode()))
                return false;
        return true;
    };
    // A bare "0x" or "0b" has no digits behind it, so it goes to the decimal loop and fails there
    // on its second character.
    if (w[0] == u'0' && w.size() > 2) {
        if (w[1] == u'b')
            return allFrom2([](char16_t c) { return c == '0' || c == '1'; });
        if (w[1] == u'x' || w[1] == u'X')
            return allFrom2([](char16_t c) { return HasClass(c, wordchars::Hex); });
        // Any other second character is let through: "0.5" counts as a number, while "1.5" fails
        // in the loop below.
        return allFrom2([](char16_t c) { return HasClass(c, wordchars::Digit); });
    }
    for (qsizetype i = 1; i < w.size(); ++i)
        if (!HasClass(w[i].unicode(), wordchars::Digit))
            return false;
    return true;
}

bool IsCorrectIdent(QStringView ident) {
    if (ident.isEmpty())
        return false;
    // A surrogate is no letter, so a name with characters above U+FFFF is refused.
    if (!ident[0].isLetter() && ident[0] != u'_')
        return false;
    for (qsizetype i = 1; i < ident.size(); ++i) {
        const QChar c = ident[i];
        if (!c.isLetter() && !(c >= u'0' && c <= u'9') && c != u'_')
            return false;
    }
    return true;
}

} // namespace quillet
