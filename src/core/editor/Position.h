// Text positions: lines from 0 (Y), columns from 1 (X). A column is the place
// before a character, so column L + 1 is the end of a line of L characters.
#pragma once

namespace quillet {

struct TPos {
    int X = 1;
    int Y = 0;

    friend bool operator==(const TPos&, const TPos&) = default;
    friend bool operator<(const TPos& a, const TPos& b) {
        return a.Y < b.Y || (a.Y == b.Y && a.X < b.X);
    }
};

// Anchor is where the selection began, End where the caret is. Never
// normalised: End may lie before Anchor.
struct TSelRange {
    TPos Anchor;
    TPos End;

    bool IsEmpty() const { return Anchor == End; }
    TPos Min() const { return End < Anchor ? End : Anchor; }
    TPos Max() const { return End < Anchor ? Anchor : End; }
};

enum TDocState { dsNew, dsOpen };

} // namespace quillet
