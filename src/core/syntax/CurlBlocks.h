// Brace blocks of PHP and JavaScript code: where each "{" opens, where its
// "}" closes and how deep it lies, collected while the scanner reads forward.
#pragma once

#include <QString>

#include <vector>

namespace quillet {

struct TPoint {
    int X = 0;
    int Y = 0;
};

struct TCurlBlockRec {
    TPoint BBegin;      // column (1-based) and line of the "{"
    TPoint BEnd;        // column and line of the matching "}"; (0, 0) until closed
    int Level = 0;      // depth after counting the "{"; 0 or less after stray "}"
    bool Visit = false; // closed
};

// A capacity array: entries 0 to NewCurlPos - 1 are valid, the rest is spare
// room that is never released.
using TCurlBlockArray = std::vector<TCurlBlockRec>;

// Tp 1 opens a block at (X, Y) with Level; Tp 0 closes the innermost open
// block (a "}" with none open is ignored); any other Tp does nothing.
void AddCurl(TCurlBlockArray& arr, int& NewCurlPos, int X, int Y, int Level, int Tp);

// Before a pass from line S: drops the blocks that open at S or later and
// reopens those that closed at S or later, since the pass rereads their "}".
void RescanCurlBlocks(TCurlBlockArray& arr, int& NewCurlPos, int S);

// "B <kind> <BBegin.X> <BBegin.Y> <BEnd.X> <BEnd.Y> <Level> <Visit 0/1>" per
// valid block, one per line. A reopened block keeps its old end; with
// openEndsAsZero every open block's end is written as 0 0, as a block that
// was never closed has it.
QString DumpCurlBlocks(const TCurlBlockArray& arr, int NewCurlPos, const QString& kind,
                       bool openEndsAsZero = false);

} // namespace quillet
