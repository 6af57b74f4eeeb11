// Lines from UTF-16 text handed over piece by piece, as a decoder produces
// it: split at CR LF, LF and CR, every tab turned into two blanks when asked,
// each line built once at its final size. Loading a document this way never
// holds the whole text as one string besides its lines.
#pragma once

#include <QString>
#include <QStringList>

namespace quillet {

class TLineSplitter {
public:
    explicit TLineSplitter(bool tabsToBlanks) : FTabsToBlanks(tabsToBlanks) {}

    // The next piece of the text; a CR LF may be cut between two pieces.
    void Feed(const char16_t* text, qsizetype count);
    void Feed(QStringView text) { Feed(text.utf16(), text.size()); }
    // The lines of everything fed: a break at the very end starts no further
    // line, and an empty text gives none. The splitter is empty afterwards.
    QStringList Finish();

private:
    void EndLine(const char16_t* text, qsizetype count, qsizetype tabs);
    void KeepPart(const char16_t* text, qsizetype count, qsizetype tabs);

    QStringList FLines;
    QString FPart;         // the start of a line that went on past its piece
    bool FAfterCR = false; // the last piece ended with CR: a leading LF is its pair
    bool FTabsToBlanks;
};

// The lines of a whole text, as TLineSplitter makes them.
QStringList SplitLines(QStringView text, bool tabsToBlanks);

} // namespace quillet
