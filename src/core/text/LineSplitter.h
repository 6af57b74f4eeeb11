// Lines from UTF-16 text handed over piece by piece, as a decoder produces
// it: split at CR LF, LF and CR, every tab turned into two blanks when asked,
// written straight into a line buffer. Loading a document this way never
// holds the whole text as one string besides its lines, nor a string per
// line.
#pragma once

#include "core/text/LineBuffer.h"

#include <QString>
#include <QStringList>
#include <QVarLengthArray>

namespace quillet {

class TLineSplitter {
public:
    // The lines go to the end of out.
    TLineSplitter(TLineBuffer& out, bool tabsToBlanks) : FOut(out), FTabsToBlanks(tabsToBlanks) {}

    // The next piece of the text; a CR LF may be cut between two pieces.
    void Feed(const char16_t* text, qsizetype count);
    void Feed(QStringView text) { Feed(text.utf16(), text.size()); }
    // Ends the text: a break at the very end starts no further line, and an
    // empty text gives none.
    void Finish();
    // Forgets everything fed: the buffer is emptied.
    void Restart();

private:
    void Append(const char16_t* text, qsizetype count, qsizetype tabs);

    TLineBuffer& FOut;
    QVarLengthArray<char16_t, 512> FExpanded; // a piece with its tabs made blanks
    bool FAfterCR = false; // the last piece ended with CR: a leading LF is its pair
    bool FTabsToBlanks;
};

// The lines of a whole text, as TLineSplitter makes them.
QStringList SplitLines(QStringView text, bool tabsToBlanks);

} // namespace quillet
