// Brace blocks of PHP and JavaScript code: where each "{" opens, where its
// "}" closes and how deep it lies, collected while the scanner reads forward.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace quillet {

struct TPoint {
    int X = 0;
    int Y = 0;
};

// 20 bytes: the depth shares its word with the closed flag. A depth beyond
// 2^30 either way would take more than a billion unmatched braces.
struct TCurlBlockRec {
    TPoint BBegin;               // column (1-based) and line of the "{"
    TPoint BEnd;                 // column and line of the matching "}"; (0, 0) until closed
    std::int32_t Level : 31 = 0; // depth after counting the "{"; 0 or less after stray "}"
    bool Visit : 1 = false;      // closed
};

// The blocks of one language in the order of their opening braces, with no
// spare room kept once a pass has ended.
class TCurlBlocks {
public:
    // Tp 1 opens a block at (X, Y) with Level; Tp 0 closes the innermost open
    // block (a "}" with none open is ignored); any other Tp does nothing.
    void Add(int X, int Y, int Level, int Tp);
    // Before a pass from line S: drops the blocks that open at S or later and
    // reopens those that closed at S or later, since the pass rereads their
    // "}".
    void Rescan(int S);
    // After a pass: gives back the room that growing left beyond the blocks.
    void Trim();

    std::span<const TCurlBlockRec> Blocks() const { return FBlocks; }
    int Count() const { return int(FBlocks.size()); }
    std::size_t AllocatedBytes() const { return FBlocks.capacity() * sizeof(TCurlBlockRec); }

    // "B <kind> <BBegin.X> <BBegin.Y> <BEnd.X> <BEnd.Y> <Level> <Visit 0/1>"
    // per block, one per line. A reopened block keeps its old end; with
    // openEndsAsZero every open block's end is written as 0 0, as a block
    // that was never closed has it.
    QString Dump(const QString& kind, bool openEndsAsZero = false) const;

private:
    std::vector<TCurlBlockRec> FBlocks;
};

} // namespace quillet
