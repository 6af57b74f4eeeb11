// PHP code: how it is entered from every markup, style and script state of a
// PHP document, how it is left at "?>", and its words, strings, comments,
// variables, braces and parentheses.
#include "core/syntax/Scanner.h"

#include "core/syntax/WordChars.h"

namespace quillet {

namespace {
// ":", "\" and "-" join PHP words: Class::method, name\space, a-b.
inline bool EndsPHPWord(char16_t c) {
    return IsWordDelimiter(c) && c != u':' && c != u'\\' && c != u'-';
}
} // namespace

bool TScanner::EnterPHP(int p) {
    int len = 2;
    if (MatchAt(p, "<?php", 5))
        len = 5;
    else if (MatchAt(p, "<?=", 3))
        len = 3;
    else if (!MatchAt(p, "<?", 2))
        return false;

    // Whatever word the state was collecting ends at the tag.
    switch (State) {
    case ScanOpenHTML:
    case ScanOpenCSS:
    case ScanOpenJS:
        if (!CurWord.empty()) {
            if (FHtmlAttrList->Find(Word(), FIndex) || FHtmlMethodsList->Find(Word(), FIndex))
                Mark(ScanHTMLAttr, p - int(CurWord.size()));
            else
                Mark(State, p);
            CurWord.clear();
        }
        break;
    case ScanCSSBody:
        CSSFlush(p, false);
        break;
    case ScanJSBody:
        JSFlush(p);
        break;
    default:
        break;
    }
    Mark(ScanPHPTag, p);
    // Plain text is returned to as from nowhere, so a PHP block entered from
    // plain text (most of them) leaves nothing for the carry table.
    ReturnState = State == ScanNormal ? ScanNull : State;
    State = ScanPHP;
    Mark(ScanPHP, p + len);
    gi = p + len;
    return true;
}

void TScanner::PHPFlush(int p) {
    const int s = p - int(CurWord.size());
    if (IsNumberWord(Word()))
        Mark(ScanDigit, s);
    else {
        // Both lists compare with case, so one hash serves both.
        const std::uint32_t h = TWordList::HashOf(Word(), true);
        if (FindWord(FPHPReservList, h))
            Mark(ScanReserv, s);
        else if (FindWord(FPHPFuncList, h))
            Mark(ScanFunc, s);
    }
    CurWord.clear();
}

void TScanner::ScanPHPChar(int p, char16_t c, char16_t n) {
    Next = true;
    if (c == u'\'' || c == u'"') {
        if (!CurWord.empty())
            PHPFlush(p);
        State = c == u'\'' ? ScanSingleQuoted : ScanDoubleQuoted;
        Mark(State, p);
    } else if (EndsPHPWord(c)) {
        if (!CurWord.empty()) {
            PHPFlush(p);
            Mark(ScanPHP, p);
        }
        switch (c) {
        case u'#':
            State = ScanLineComment;
            Mark(ScanLineComment, p);
            break;
        case u'$':
            State = ScanVar;
            Mark(ScanVar, p);
            FFirstVarChar = true;
            break;
        case u'{':
        case u'}':
        case u'(':
        case u')':
            MarkBracket(p, c, true);
            break;
        default:
            break;
        }
        const char16_t pair[2] = {c, n};
        if (c == u'/' && IsWordDelimiter(n) && IsTwoCharOperator(QStringView(pair, 2))) {
            // Of the two-character operators only the comment openers act.
            if (n == u'*' || n == u'/') {
                State = n == u'*' ? ScanComment : ScanLineComment;
                Mark(State, p);
                ++gi;
            }
        }
    } else {
        CurWord += c;
    }

    if (c == u'?' && At(p + 1) == u'>' && p + 1 <= gSLen) {
        if (ReturnState == ScanNull)
            ReturnState = ScanNormal;
        Mark(ScanPHPTag, p);
        State = ReturnState;
        Mark(State, p + 2);
        gi = p + 2;
        ReturnState = ScanNull;
    }
}

void TScanner::ScanPHPString(int p, char16_t c, char16_t n, char16_t quote) {
    if (c == u'\\' && n == quote)
        ++gi;
    if (c == quote) {
        CurWord.clear();
        State = ScanPHP;
        Mark(ScanPHP, p + 1);
        gi = p + 2;
        Next = false;
    }
}

void TScanner::ScanVarChar(int p, char16_t c) {
    const bool stays = HasClass(c, FFirstVarChar ? wordchars::VarStart : wordchars::VarChar);
    FFirstVarChar = false;
    if (!stays) {
        CurWord.clear();
        State = ScanPHP;
        Mark(ScanPHP, p);
        Next = false;
    }
}

} // namespace quillet
