// What the scan pass carries from one character to the next besides its
// position in the line, and the part of it that a pass must find again when
// it restarts at a line. The line records hold the state and the two levels
// at every line end; the rest is almost always at its default there, so it
// is kept only for the lines where it is not.
#pragma once

#include "core/syntax/ScanTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quillet {

struct TScanCarry {
    // The running state.
    TState State = ScanNormal;
    // The state that "?>" returns to: the state PHP code was entered from,
    // ScanNull for plain text (returned to as ScanNormal) and outside PHP.
    TState ReturnState = ScanNull;
    // False: the loop reads the current character again in the new state.
    bool Next = true;
    // From the "$" of a variable until the character after it has been read.
    bool FFirstVarChar = false;
    // Brace depths of PHP and script code.
    int FLevelPHP = 0;
    int FLevelJS = 0;
    // The word being collected. A word in a tag is not ended by a comment or
    // declaration inside the tag, so it can wait over many lines.
    std::u16string CurWord;

    // A new field needs its place in TCarryTable's entry too.
    bool operator==(const TScanCarry&) const = default;

    // Whether the line records alone restore this at a line start: all but
    // the state and the levels at their defaults.
    bool RecordsSuffice() const {
        return ReturnState == ScanNull && Next && !FFirstVarChar && CurWord.empty();
    }
};

// The carried state at the start of the lines where the records do not
// suffice, sorted by line. Like the records it is not shifted when lines
// are inserted or deleted: a pass from line S drops every entry after S and
// writes the lines it scans anew. Long PHP blocks inside markup need an
// entry on every line, so an entry is kept in 16 bytes and the rare waiting
// word apart.
class TCarryTable {
public:
    // Sets into to the carried state at the start of line; false, with into
    // untouched, where the records suffice.
    bool Restore(int line, TScanCarry& into) const;
    // Keeps the entries up to line.
    void TruncateAfter(int line);
    // line must lie after every entry kept.
    void Append(int line, const TScanCarry& carry);
    void Clear();
    int Count() const { return int(FEntries.size()); }
    // Heap bytes held, for the memory figures.
    std::size_t Bytes() const;

private:
    struct TEntry {
        std::int32_t Line = 0;
        std::int32_t LevelPHP = 0;
        std::int32_t LevelJS = 0;
        TState State = ScanNormal;
        TState ReturnState = ScanNull;
        bool Next = true;
        bool FirstVarChar = false;
    };
    std::vector<TEntry> FEntries;
    // The words of the entries that wait in one, sorted by line.
    std::vector<std::pair<int, std::u16string>> FWords;
};

} // namespace quillet
