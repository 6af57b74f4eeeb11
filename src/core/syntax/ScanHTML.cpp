// Markup: plain text with its tags, the inside of opening and closing tags
// (of HTML, style and script tags alike), quoted values, comments and
// declarations, and the XML variant of the same states.
#include "core/syntax/Scanner.h"

#include "core/syntax/WordChars.h"

namespace quillet {

// Ends the attribute word that stops just before column p. A word from either list is marked from
// its first column, so "href" ended at column 9 is marked at 5. An unknown word only gets the
// inTag mark at p.
void TScanner::AttrFlush(int p, TState inTag) {
    if (CurWord.empty())
        return;
    if (FHtmlAttrList->Find(Word(), FIndex) || FHtmlMethodsList->Find(Word(), FIndex)) {
        Mark(ScanHTMLAttr, p - int(CurWord.size()));
        Mark(inTag, p);
    } else {
        Mark(inTag, p);
    }
    CurWord.clear();
}

// Tries the closing tag whose "<" is at p, ignoring the case of the name. For "</script>" at
// column 1 the name starts at 3 and e is 9, the column of ">", which is then read in the close
// state. Without a match the state, the marks and gi stay as they were. CurWord is overwritten in
// both cases, so callers must flush a body word first.
bool TScanner::CloseBodyTag(int p, QStringView name, TState tag, TState close) {
    const int e = ReadTagName(p + 2);
    const bool match = CompareTextOrdinal(Word(), name) == 0;
    if (match) {
        Mark(tag, p);
        State = close;
        Mark(close, e);
        gi = e;
    }
    CurWord.clear();
    return match;
}

// The comment test goes first, so "<!--" never reaches HeaderAt. CurWord is left alone, which is
// why an attribute word can wait across a comment inside a tag.
bool TScanner::CommentOrHeader(int p) {
    if (MatchAt(p, "<!--", 4)) {
        State = ScanHTMLComment;
        Mark(ScanHTMLComment, p);
        gi = p + 4;
        return true;
    }
    if (HeaderAt(p)) {
        State = ScanHTMLHeader;
        Mark(ScanHTMLHeader, p);
        gi = p + 2;
        return true;
    }
    return false;
}

// Style and script tags are tested before the tag list because they lead into states of their own.
void TScanner::ScanNormalChar(int p, char16_t c, char16_t n) {
    if (PHPIsland(p) || c != u'<')
        return;
    if (MatchAtNoCase(p, "<style", 6)) {
        // The name must end here, so "<styles>" is not a style tag. The length test must precede
        // At, as the line may end right after the name.
        if (p + 6 <= gSLen && IsWordDelimiter(At(p + 6))) {
            Mark(ScanCSSTag, p);
            State = ScanOpenCSS;
            Mark(ScanOpenCSS, p + 6);
            gi = p + 6;
        }
        // A longer name such as "<styles" is not looked up in the tag list either and stays plain
        // text.
        return;
    }
    if (MatchAtNoCase(p, "<script", 7)) {
        if (p + 7 <= gSLen && IsWordDelimiter(At(p + 7))) {
            Mark(ScanJSTag, p);
            State = ScanOpenJS;
            Mark(ScanOpenJS, p + 7);
            gi = p + 7;
        }
        return;
    }
    if (n == u'/') {
        const int e = ReadTagName(p + 2);
        if (!CurWord.empty()) {
            // A closing style tag met in plain text gets the style tag's states without a look at
            // the tag list.
            if (CompareTextOrdinal(Word(), u"style") == 0) {
                Mark(ScanCSSTag, p);
                State = ScanCloseCSS;
                Mark(ScanCloseCSS, e);
                gi = e;
            } else if (FHtmlTagList->Find(Word(), FIndex)) {
                Mark(ScanHTMLTag, p);
                State = ScanCloseHTML;
                Mark(ScanCloseHTML, e);
                gi = e;
            }
        }
        // ReadTagName leaves the name in CurWord. If it stayed there, it would become the start of
        // the next word collected.
        CurWord.clear();
        return;
    }
    if (CommentOrHeader(p))
        return;
    const int e = ReadTagName(p + 1);
    // An unknown name leaves the state at ScanNormal and writes no mark, so the text after "<" is
    // read on as plain text.
    if (FHtmlTagList->Find(Word(), FIndex)) {
        Mark(ScanHTMLTag, p);
        State = ScanOpenHTML;
        Mark(ScanOpenHTML, e);
        gi = e;
    }
    CurWord.clear();
}

// One routine serves several kinds of opening tag, with the caller naming the states: inTag
// between attributes, tag for the closing characters, body for what follows ">", and dblQ and
// singQ for quoted values.
void TScanner::ScanInTagChar(int p, char16_t c, char16_t n, TState inTag, TState tag, TState body,
                             TState dblQ, TState singQ) {
    if (PHPIsland(p) || CommentOrHeader(p))
        return;
    // In HTML tags "-" joins attribute names (data-x); in style and script
    // tags it ends them.
    const bool delimiter = IsWordDelimiter(c) && !(c == u'-' && inTag == ScanOpenHTML);
    if (!delimiter) {
        CurWord += c;
        return;
    }
    // The word's marks lie at or left of p, so they are written before the delimiter's own mark to
    // keep the columns in rising order.
    AttrFlush(p, inTag);
    // A self-closed tag goes to ScanNormal and not to body, so "/>" on a style or script tag opens
    // no body.
    if (c == u'/' && n == u'>') {
        Mark(tag, p);
        State = ScanNormal;
        Mark(ScanNormal, p + 2);
    } else if (c == u'>') {
        Mark(tag, p);
        State = body;
        Mark(body, p + 1);
    } else if (c == u'"') {
        // The mark is at p, so the opening quote is part of the value.
        State = dblQ;
        Mark(dblQ, p);
    } else if (c == u'\'') {
        State = singQ;
        Mark(singQ, p);
    }
}

// Handles the states that wait for one closing mark and pass over other characters. Quoted values
// return to the opening tag they stand in; the rest end in ScanNormal.
void TScanner::ScanMarkupChar(int p, char16_t c) {
    if (PHPIsland(p))
        return;
    switch (State) {
    case ScanCloseHTML:
    case ScanCloseCSS:
    case ScanCloseJS:
        if (CommentOrHeader(p) || c != u'>')
            return;
        // The mark depends on State, so it has to be written before State is reset.
        Mark(State == ScanCloseHTML  ? ScanHTMLTag
             : State == ScanCloseCSS ? ScanCSSTag
                                     : ScanJSTag,
             p);
        State = ScanNormal;
        Mark(ScanNormal, p + 1);
        return;
    case ScanDblQHTML:
    case ScanSingQHTML:
    case ScanDblQCSS:
    case ScanSingQCSS:
    case ScanDblQJS:
    case ScanSingQJS: {
        const bool dbl = State == ScanDblQHTML || State == ScanDblQCSS || State == ScanDblQJS;
        if (c != (dbl ? u'"' : u'\''))
            return;
        // The state of the value tells which kind of tag it stands in, so no separate return state
        // is needed.
        State = (State == ScanDblQHTML || State == ScanSingQHTML) ? ScanOpenHTML
                : (State == ScanDblQCSS || State == ScanSingQCSS) ? ScanOpenCSS
                                                                  : ScanOpenJS;
        // Marking from p + 1 keeps the closing quote in the value, as the opening one is.
        Mark(State, p + 1);
        return;
    }
    case ScanHTMLComment:
        if (MatchAt(p, "-->", 3)) {
            State = ScanNormal;
            Mark(ScanNormal, p + 3);
            gi = p + 3;
        }
        return;
    case ScanHTMLHeader:
        if (c == u'>') {
            Mark(ScanHTMLHeader, p + 1);
            Mark(ScanNormal, p + 1);
            State = ScanNormal;
        }
        return;
    default:
        return;
    }
}

// The XML form has no word lists: a tag needs only a non-empty name, and each word inside it
// counts as an attribute. It reuses the HTML states, so ScanMarkupChar can finish values, comments
// and closing tags for it.
void TScanner::ScanXMLChar(int p, char16_t c, char16_t n) {
    switch (State) {
    case ScanNormal: {
        if (c != u'<')
            return;
        if (n == u'/' || n == u'?' || !MatchAt(p, "<!--", 4)) {
            // The name starts after "</" or "<?", otherwise right after "<". "<?xml" thus opens a
            // tag like "<a" does, and "?>" ends it below.
            const int e = ReadTagName(n == u'/' || n == u'?' ? p + 2 : p + 1);
            if (!CurWord.empty()) {
                Mark(ScanHTMLTag, p);
                State = n == u'/' ? ScanCloseHTML : ScanOpenHTML;
                Mark(State, e);
                gi = e;
            }
            CurWord.clear();
            return;
        }
        CommentOrHeader(p);
        return;
    }
    case ScanOpenHTML:
        if (CommentOrHeader(p))
            return;
        // Unlike in HTML tags, "-" ends a word here, so "data-x" is marked as two attributes.
        if (!IsWordDelimiter(c)) {
            CurWord += c;
            return;
        }
        if (!CurWord.empty()) {
            Mark(ScanHTMLAttr, p - int(CurWord.size()));
            Mark(ScanOpenHTML, p);
            CurWord.clear();
        }
        // "?>" is accepted at the end of any tag, since the state does not record whether it began
        // with "<?".
        if ((c == u'/' || c == u'?') && n == u'>') {
            Mark(ScanHTMLTag, p);
            State = ScanNormal;
            Mark(ScanNormal, p + 2);
            if (c == u'?')
                gi = p + 2;
        } else if (c == u'>') {
            Mark(ScanHTMLTag, p);
            State = ScanNormal;
            Mark(ScanNormal, p + 1);
        } else if (c == u'"') {
            State = ScanDblQHTML;
            Mark(ScanDblQHTML, p);
        } else if (c == u'\'') {
            State = ScanSingQHTML;
            Mark(ScanSingQHTML, p);
        }
        return;
    case ScanCloseHTML:
    case ScanDblQHTML:
    case ScanSingQHTML:
    case ScanHTMLComment:
    case ScanHTMLHeader:
        ScanMarkupChar(p, c);
        return;
    default:
        return;
    }
}

} // namespace quillet
