// Segments of a line record as both structure runs read them. Segment i of
// a line covers the columns from J(i) to J(i+1) - 1 in state Pos(i), cut at
// the line's end; it is empty when J(i+1) <= J(i) (a rule may step back).
// The filler entries that the scanner writes every 512 columns of one long
// run do not cut a segment: it runs on to the next entry that is not one.
#pragma once

#include "core/syntax/ScanTypes.h"

#include <QStringView>

#include <algorithm>
#include <string_view>

namespace quillet::structure {

// The scanner's longest run (TScanner::FBigStringPartLen).
constexpr int kFillerStep = 512;

struct TSegment {
    TState State = ScanNull;
    int First = 0; // index of the segment's first entry
    int From = 0;  // first column
    int To = 0;    // column after the last one
};

// The last valid entry, or -1 for a record that was never written.
inline int LastEntry(const TStateRec& r) {
    return r.Capacity() == 0 ? -1 : std::min<int>(r.Max, r.Capacity() - 1);
}

// Entry k (0 < k < last) repeats the state of entry k - 1 exactly one run
// length further on.
inline bool IsFiller(const TStateRec& r, int k, int last) {
    return k > 0 && k < last && r.Pos(k) == r.Pos(k - 1) && r.J(k) == r.J(k - 1) + kFillerStep;
}

// The segment that ends at entry end (0 < end <= last).
inline TSegment SegmentEndingAt(const TStateRec& r, int end, int last) {
    int a = end - 1;
    while (IsFiller(r, a, last))
        --a;
    return TSegment{r.Pos(a), a, r.J(a), r.J(end)};
}

// The segments of a record from the first on.
class TSegmentWalk {
public:
    explicit TSegmentWalk(const TStateRec& r) : FRec(r), FLast(LastEntry(r)) {}
    bool Next(TSegment& s) {
        if (FK >= FLast)
            return false;
        int b = FK + 1;
        while (IsFiller(FRec, b, FLast))
            ++b;
        s = TSegment{FRec.Pos(FK), FK, FRec.J(FK), FRec.J(b)};
        FK = b;
        return true;
    }

private:
    const TStateRec& FRec;
    int FLast;
    int FK = 0;
};

// The text of columns from..to-1 of line, cut at the line's end.
inline QStringView SegmentText(QStringView line, int from, int to) {
    const qsizetype a = std::max(from, 1);
    const qsizetype b = std::min<qsizetype>(qsizetype(to) - 1, line.size());
    return b >= a ? line.mid(a - 1, b - a + 1) : QStringView();
}

// t equals the literal exactly. Inline and length first: the walks compare
// every reserved word they meet with several literals.
inline bool Is(QStringView t, std::u16string_view w) {
    return size_t(t.size()) == w.size() && std::equal(w.begin(), w.end(), t.utf16());
}

} // namespace quillet::structure
