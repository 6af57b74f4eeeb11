// Script bodies: words looked up in the four script lists, strings,
// comments, braces, parentheses and the closing script tag.
#include "core/syntax/Scanner.h"

#include "core/syntax/WordChars.h"

namespace quillet {

// Ends the word before column p and marks it by the first test that fits: number, reserved word,
// object, method, property. A word found in several lists takes the earliest, so the order of the
// tests matters. An unknown word gets only the body mark at p.
void TScanner::JSFlush(int p) {
    if (CurWord.empty())
        return;
    const int s = p - int(CurWord.size());
    const std::uint32_t h = TWordList::HashOf(Word(), true); // all four compare with case
    if (IsNumberWord(Word()))
        Mark(ScanDigit, s);
    else if (FindWord(FJSReservList, h))
        Mark(ScanJSReserv, s);
    else if (FindWord(FJSObjectList, h))
        Mark(ScanJSObj, s);
    else if (FindWord(FJSMethodsList, h))
        Mark(ScanJSMetods, s);
    else if (FindWord(FJSPropList, h))
        Mark(ScanJSProp, s);
    Mark(ScanJSBody, p);
    CurWord.clear();
}

void TScanner::ScanJSBodyChar(int p, char16_t c, char16_t n) {
    // A character handed over with Next false is being read again now; the flag must be set back,
    // or the loop would stay on it.
    Next = true;
    // In a pure script file "</" has no special meaning, so neither PHP nor a closing tag is
    // looked for.
    if (FScanMode != smJS) {
        if (PHPIsland(p))
            return;
        if (c == u'<' && n == u'/') {
            // The word must be flushed first because CloseBodyTag reads the tag name into CurWord.
            JSFlush(p);
            CloseBodyTag(p, u"script", ScanJSTag, ScanCloseJS);
            return;
        }
    }
    if (!IsWordDelimiter(c)) {
        CurWord += c;
        return;
    }
    JSFlush(p);
    switch (c) {
    case u'/':
        if (n == u'/' || n == u'*') {
            State = n == u'/' ? ScanLineJSComment : ScanJSComment;
            Mark(State, p);
            ++gi;
        }
        break;
    case u'\'':
        State = ScanSingStringJS;
        Mark(ScanSingStringJS, p);
        break;
    case u'"':
        State = ScanDblStringJS;
        Mark(ScanDblStringJS, p);
        break;
    case u'{':
    case u'}':
    case u'(':
    case u')':
        MarkBracket(p, c, false);
        break;
    default:
        break;
    }
}

void TScanner::ScanJSStringChar(int p, char16_t c, char16_t n, char16_t quote) {
    // Stepping over the escaped quote keeps it from ending the string; the other kind of quote
    // needs no such care, as only quote is tested.
    if (c == u'\\' && n == quote)
        ++gi;
    if (c == quote) {
        CurWord.clear();
        State = ScanJSBody;
        Mark(ScanJSBody, p + 1);
        gi = p + 1;
        return;
    }
    PHPIsland(p);
}

} // namespace quillet
