// Style sheet bodies: property words, comments, braces and the closing
// style tag. The style tags themselves are read by the markup rules.
#include "core/syntax/Scanner.h"

#include "core/syntax/WordChars.h"

namespace quillet {

void TScanner::CSSFlush(int p, bool atDelimiter) {
    if (CurWord.empty())
        return;
    if (FCSSAttrList->Find(Word(), FIndex)) {
        Mark(ScanCSSAttr, p - int(CurWord.size()));
        // Before a tag the property run simply goes on to the tag's mark.
        if (atDelimiter)
            Mark(ScanCSSBody, p);
    } else {
        Mark(ScanCSSBody, p);
    }
    CurWord.clear();
}

void TScanner::ScanCSSBodyChar(int p, char16_t c, char16_t n) {
    if (FScanMode != smCSS) {
        if (PHPIsland(p))
            return;
        if (c == u'<' && n == u'/') {
            CSSFlush(p, false);
            CloseBodyTag(p, u"style", ScanCSSTag, ScanCloseCSS);
            return;
        }
    }
    if (!IsWordDelimiter(c) || c == u'-') {
        CurWord += c;
        return;
    }
    CSSFlush(p, true);
    if (c == u'/' && n == u'*') {
        State = ScanCSSComment;
        Mark(ScanCSSComment, p);
        ++gi;
    } else if (c == u'{') {
        Mark(ScanOpenCurlCSS, p);
        Mark(ScanCSSBody, p + 1);
    } else if (c == u'}') {
        Mark(ScanCloseCurlCSS, p);
        Mark(ScanCSSBody, p + 1);
    }
}

} // namespace quillet
