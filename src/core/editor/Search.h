// The matching under the editor's search operations (the TEditorModel
// methods in Search.cpp): one search text found in one line at a time, and
// the name test of the structure tree's search, which its highlight in the
// text shares so that the count and the marks always agree.
//
// Columns are those of the model: from 1, in UTF-16 units. Indexes into a
// QStringView are from 0.
#pragma once

#include "core/syntax/ScanTypes.h"

#include <QString>
#include <QStringView>

namespace quillet {

// The state filter of Find that stands for none (the Find/Replace window).
constexpr int NoStateFilter = 255;

// A search text as the editor takes text in: every tab as two blanks.
QString SearchText(const QString& text);
// What precedes the first line break (CR or LF) of text, or all of it.
QString BeforeLineBreak(const QString& text);
// A replacement as it may enter a line: tabs as two blanks, and nothing from
// its first line break (CR or LF) on, since a line never holds one.
QString ReplacementText(const QString& text);

// One search text, matched exactly or folding only A-Z to a-z: every other
// character, non-ASCII letters included, must match as it is, and no
// character changes its length.
class TTextMatcher {
public:
    // text must not be empty.
    TTextMatcher(const QString& text, bool caseSens);

    qsizetype Length() const { return FText.size(); }
    // The first occurrence starting at index `from` or later, -1 if none.
    qsizetype IndexIn(QStringView line, qsizetype from = 0) const;
    // The occurrence that ends furthest right within line[0, end), -1 if
    // none. Of overlapping occurrences that is the rightmost one.
    qsizetype LastIndexIn(QStringView line, qsizetype end) const;
    // The non-overlapping occurrences within line[from, end), taken from the
    // left. Taking them from the right gives the same number: of occurrences
    // that are all as long, greedy from either side keeps the most.
    int CountIn(QStringView line, qsizetype from, qsizetype end) const;
    // The Mask of a replace record for an occurrence found without case:
    // empty when it equals the text, else per text character 0 where they
    // are equal and the found character where they are not.
    QString MaskFor(QStringView found) const;

private:
    // Without case: whether line[at, at + Length()) folds to FText.
    bool MatchesAt(QStringView line, qsizetype at) const;
    QString FOriginal; // as given
    QString FText;     // folded when the search ignores case
    bool FCaseSens;
};

// The name test: an occurrence of a name `length` characters long at column
// p of a line counts for state `state` when the run it starts in carries
// that state (the first record entry i, in entry order from 0 to Max, with
// p < J(i); i must be at least 1 and Pos(i - 1) the state) and it is either
// at the end of the line or followed by a member of WordDelimiters. An
// occurrence in the record's last run, and any on a line whose record was
// never written (rec null or empty), does not count.
bool NameAccepted(const TStateRec* rec, QStringView line, int p, int length, TState state);

// The occurrences of a name in a line that count (NameAccepted), left to
// right, among its non-overlapping occurrences from column 1: the ones the
// structure tree's count, its find-first and its stepping visit, and the
// ones the text area highlights.
class TNameHits {
public:
    TNameHits(const TStateRec& rec, QStringView line, QStringView name, TState state)
        : FRec(rec), FLine(line), FName(name), FState(state) {}
    // The column of the next counting occurrence, 0 when there is none.
    int Next();

private:
    TStateRec FRec;
    QStringView FLine;
    QStringView FName;
    TState FState;
    qsizetype FFrom = 0;
};

} // namespace quillet
