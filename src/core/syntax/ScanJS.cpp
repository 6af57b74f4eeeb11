// Script bodies: words looked up in the four script lists, strings,
// comments, braces, parentheses and the closing script tag.
#include "core/syntax/Scanner.h"

#include "core/syntax/WordChars.h"

namespace quillet {

void TScanner::JSFlush(int p) {
    if (CurWord.empty())
        return;
    const int s = p - int(CurWord.size());
    if (IsNumberWord(Word()))
        Mark(ScanDigit, s);
    else if (FJSReservList->Find(Word(), FIndex))
        Mark(ScanJSReserv, s);
    else if (FJSObjectList->Find(Word(), FIndex))
        Mark(ScanJSObj, s);
    else if (FJSMethodsList->Find(Word(), FIndex))
        Mark(ScanJSMetods, s);
    else if (FJSPropList->Find(Word(), FIndex))
        Mark(ScanJSProp, s);
    Mark(ScanJSBody, p);
    CurWord.clear();
}

void TScanner::ScanJSBodyChar(int p, char16_t c, char16_t n) {
    Next = true;
    if (FScanMode != smJS) {
        if (PHPIsland(p))
            return;
        if (c == u'<' && n == u'/') {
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
