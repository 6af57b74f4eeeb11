/*
 * Scans each piece for line breaks and passes the runs between them to the line buffer, where an
 * unfinished line waits until a later piece or Finish ends it.
 */
#include "core/text/LineSplitter.h"

#include <algorithm>

namespace quillet {

void TLineSplitter::Append(const char16_t* text, qsizetype count, qsizetype tabs) {
    if (count == 0)
        return;
    if (tabs == 0) {
        FOut.AppendUnits(text, count);
        return;
    }
    // The count of tabs has to be exact, as it sizes the output: a, tab, b has count 3 and tabs 1,
    // giving 4 units.
    FExpanded.resize(count + tabs);
    char16_t* out = FExpanded.data();
    for (qsizetype k = 0; k < count; ++k) {
        if (text[k] == u'\t') {
            *out++ = u' ';
            *out++ = u' ';
        } else {
            *out++ = text[k];
        }
    }
    FOut.AppendUnits(FExpanded.data(), FExpanded.size());
}

void TLineSplitter::Feed(const char16_t* text, qsizetype count) {
    qsizetype start = 0;
    // An empty piece leaves the flag set, so the LF may still come with a later one.
    if (FAfterCR && count > 0) {
        FAfterCR = false;
        if (text[0] == u'\n')
            start = 1;
    }
    qsizetype tabs = 0;
    for (qsizetype i = start; i < count; ++i) {
        const char16_t c = text[i];
        if (c > u'\r')
            continue;
        if (c == u'\t') {
            tabs += FTabsToBlanks;
            continue;
        }
        if (c != u'\r' && c != u'\n')
            continue;
        Append(text + start, i - start, tabs);
        FOut.EndLine();
        if (c == u'\r') {
            // The line has already ended here: "a" CR followed by a piece LF "b" gives two lines,
            // with no empty one between.
            if (i + 1 == count)
                FAfterCR = true;
            else if (text[i + 1] == u'\n')
                ++i;
        }
        start = i + 1;
        tabs = 0;
    }
    Append(text + start, count - start, tabs);
}

void TLineSplitter::Finish() {
    // Only a last line without a break has units pending, so "a" LF gives one line.
    if (FOut.PendingUnits() > 0)
        FOut.EndLine();
    FAfterCR = false;
}

void TLineSplitter::Restart() {
    FOut.Clear();
    FAfterCR = false;
}

QStringList SplitLines(QStringView text, bool tabsToBlanks) {
    TLineBuffer lines;
    TLineSplitter splitter(lines, tabsToBlanks);
    splitter.Feed(text);
    splitter.Finish();
    return lines.Items();
}

} // namespace quillet
