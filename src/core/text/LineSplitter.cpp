#include "core/text/LineSplitter.h"

#include <algorithm>
#include <utility>

namespace quillet {

namespace {

// Copies count units to out with every tab as two blanks (tabs of them).
void CopyLine(char16_t* out, const char16_t* text, qsizetype count, qsizetype tabs) {
    if (tabs == 0) {
        std::copy(text, text + count, out);
        return;
    }
    for (qsizetype k = 0; k < count; ++k) {
        if (text[k] == u'\t') {
            *out++ = u' ';
            *out++ = u' ';
        } else {
            *out++ = text[k];
        }
    }
}

QString MakeLine(const char16_t* text, qsizetype count, qsizetype tabs) {
    QString line(count + tabs, Qt::Uninitialized);
    CopyLine(reinterpret_cast<char16_t*>(line.data()), text, count, tabs);
    return line;
}

} // namespace

void TLineSplitter::Feed(const char16_t* text, qsizetype count) {
    qsizetype start = 0;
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
        EndLine(text + start, i - start, tabs);
        if (c == u'\r') {
            if (i + 1 == count)
                FAfterCR = true;
            else if (text[i + 1] == u'\n')
                ++i;
        }
        start = i + 1;
        tabs = 0;
    }
    if (start < count)
        KeepPart(text + start, count - start, tabs);
}

void TLineSplitter::EndLine(const char16_t* text, qsizetype count, qsizetype tabs) {
    if (FPart.isEmpty()) {
        FLines.append(MakeLine(text, count, tabs));
        return;
    }
    KeepPart(text, count, tabs);
    FPart.squeeze(); // it grew by appending
    FLines.append(std::move(FPart));
    FPart = QString();
}

void TLineSplitter::KeepPart(const char16_t* text, qsizetype count, qsizetype tabs) {
    const qsizetype at = FPart.size();
    FPart.resize(at + count + tabs);
    CopyLine(reinterpret_cast<char16_t*>(FPart.data()) + at, text, count, tabs);
}

QStringList TLineSplitter::Finish() {
    if (!FPart.isEmpty()) {
        FPart.squeeze();
        FLines.append(std::move(FPart));
        FPart = QString();
    }
    FAfterCR = false;
    // The list grew by doubling: the slack at its end was never touched and
    // costs address space only, while squeezing would copy the whole list.
    return std::exchange(FLines, QStringList());
}

QStringList SplitLines(QStringView text, bool tabsToBlanks) {
    TLineSplitter splitter(tabsToBlanks);
    splitter.Feed(text);
    return splitter.Finish();
}

} // namespace quillet
