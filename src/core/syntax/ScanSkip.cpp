// The fast path of the pass: runs of characters that the running state's
// rules would read without any effect (plain text between tags, the inside
// of strings and comments) are stepped over, and runs of word characters
// are appended to the word in one go. Only characters that some rule of the
// state looks at are left for ScanChar, so the records are the same.
#include "core/syntax/Scanner.h"

#include "core/syntax/WordChars.h"

namespace quillet {

namespace {

inline bool IsPHPWordChar(char16_t c) {
    return !IsWordDelimiter(c) || c == u':' || c == u'\\' || c == u'-';
}

} // namespace

int TScanner::SkipInert(int p) {
    const char16_t* s = reinterpret_cast<const char16_t*>(FLine) - 1; // s[col]
    const int end = FLineLen;
    int q = p;
    if (!ModeHandles(FScanMode, State))
        return end + 1;
    auto until = [&](auto stop) {
        while (q <= end && !stop(s[q]))
            ++q;
    };
    // A word run; blanks before a word are read without effect too, as a
    // delimiter only matters when it ends a word.
    auto words = [&](auto isWordChar) {
        if (CurWord.empty())
            while (q <= end && s[q] == u' ')
                ++q;
        const int from = q;
        while (q <= end && isWordChar(s[q]))
            ++q;
        CurWord.append(s + from, size_t(q - from));
    };
    switch (State) {
    case ScanNormal:
        until([](char16_t c) { return c == u'<'; });
        break;
    case ScanPHP:
        Next = true;
        words(IsPHPWordChar);
        break;
    case ScanSingleQuoted:
        until([](char16_t c) { return c == u'\\' || c == u'\''; });
        break;
    case ScanDoubleQuoted:
        until([](char16_t c) { return c == u'\\' || c == u'"'; });
        break;
    case ScanComment:
        until([](char16_t c) { return c == u'*'; });
        break;
    case ScanVar:
        // After its first character a variable name only goes on; the
        // character that ends it is left to the rule.
        if (!FFirstVarChar)
            until([](char16_t c) { return !HasClass(c, wordchars::VarChar); });
        break;
    case ScanLineComment:
    case ScanLineJSComment:
        q = end + 1;
        break;
    case ScanOpenHTML:
        if (FScanMode == smXML)
            words([](char16_t c) { return !IsWordDelimiter(c); });
        else
            words([](char16_t c) { return !IsWordDelimiter(c) || c == u'-'; });
        break;
    case ScanOpenCSS:
    case ScanOpenJS:
        words([](char16_t c) { return !IsWordDelimiter(c); });
        break;
    case ScanCloseHTML:
    case ScanCloseCSS:
    case ScanCloseJS:
    case ScanHTMLHeader:
        until([](char16_t c) { return c == u'<' || c == u'>'; });
        break;
    case ScanDblQHTML:
    case ScanDblQCSS:
    case ScanDblQJS:
        until([](char16_t c) { return c == u'<' || c == u'"'; });
        break;
    case ScanSingQHTML:
    case ScanSingQCSS:
    case ScanSingQJS:
        until([](char16_t c) { return c == u'<' || c == u'\''; });
        break;
    case ScanHTMLComment:
        until([](char16_t c) { return c == u'<' || c == u'-'; });
        break;
    case ScanCSSBody:
        words([](char16_t c) { return !IsWordDelimiter(c) || c == u'-'; });
        break;
    case ScanCSSComment:
    case ScanJSComment:
        until([](char16_t c) { return c == u'<' || c == u'*'; });
        break;
    case ScanJSBody:
        Next = true;
        words([](char16_t c) { return !IsWordDelimiter(c); });
        break;
    case ScanDblStringJS:
        until([](char16_t c) { return c == u'<' || c == u'\\' || c == u'"'; });
        break;
    case ScanSingStringJS:
        until([](char16_t c) { return c == u'<' || c == u'\\' || c == u'\''; });
        break;
    default:
        break;
    }
    return q;
}

} // namespace quillet
