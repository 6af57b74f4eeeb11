// What the completion box offers where: the word lists a syntax place draws
// from, filtered by the prefix typed before the caret, and the form in which
// a chosen word goes into the text. Pure functions over the shared lists.
#pragma once

#include "core/syntax/KeywordLists.h"
#include "core/syntax/ScanTypes.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace quillet {

// The kind of an entry; it chooses the entry's icon.
enum TWordKind : int {
    wkJSObject = 1001,
    wkMethod = 1002,   // a script method or an event attribute
    wkProperty = 1003, // a script property, an HTML attribute or a CSS value
    wkPHPFunction = 1004,
    wkHTMLTag = 1005,
    wkCSSProperty = 1006,
};

struct TWordEntry {
    QString Text; // as shown and inserted ("<div>" for a tag)
    TWordKind Kind;
};
using TWordEntries = std::vector<TWordEntry>;

// The places where PHP functions are offered and inserted as they are.
bool IsPHPPlace(TState place);

// Fills out (emptied first) with the entries the place offers for pref:
// each list of the place in turn, in its own sorted order, the entries whose
// first characters are exactly pref (case-sensitive; an empty prefix takes
// all). Two CSS rules may change the place and the prefix: in a style body
// a prefix that matches no property but is one with its last character
// ("color:") switches to all the values; in a value place the prefix loses
// everything up to its first colon.
void FillWords(const TKeywordLists& lists, TState& place, QString& pref, TWordEntries& out);

// The signature of a PHP function: what follows its name in the first
// PHPRarams entry that begins with the name and "(" ("(string $string):int"),
// or an empty view when there is none.
QStringView FindSignature(const TWordList& params, QStringView name);

// How a chosen entry goes into the text at the caret (see InsertWord).
struct TWordInsertion {
    bool Insert = false; // false: the place inserts nothing
    QString Word;
    int PrefLen = 0;
    bool Suffix = false;
};

// The insertion of entry at the caret column caretX of line, in place, with
// the prefix prefLen characters long.
TWordInsertion InsertionFor(TState place, const QString& entry, int prefLen, QStringView line,
                            int caretX);

} // namespace quillet
