// Builds a changed line in one pass: the unchanged stretches of the old line
// and the replacement texts are appended in order, so that many changes in
// one long line (undoing a replace-all, say) cost one copy of the line
// rather than one per change.
#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

namespace quillet {

class TLineSplicer {
public:
    explicit TLineSplicer(QStringView source) : FSource(source) { FOut.reserve(source.size()); }

    // The source characters [at, at + count) (0-based) give way to `with`.
    // Calls go from left to right; a range reaching back into what an
    // earlier call consumed, or past the line's end, is cut to what is left.
    void Replace(qsizetype at, qsizetype count, QStringView with) {
        at = std::clamp(at, FDone, FSource.size());
        FOut += FSource.mid(FDone, at - FDone);
        FOut += with;
        FDone = std::min(at + std::max<qsizetype>(count, 0), FSource.size());
    }

    // The new line: what the calls built, then the rest of the source.
    QString Finish() {
        FOut += FSource.mid(FDone);
        FDone = FSource.size();
        return std::move(FOut);
    }

private:
    QStringView FSource;
    qsizetype FDone = 0; // source characters already taken over or replaced
    QString FOut;
};

} // namespace quillet
