/*
 * Stores and finds the scan state carried into a line, in two vectors sorted by line: one of
 * fixed-size entries, one of the waiting words. A pass restores the state at its first line,
 * truncates what lies after it and appends as it goes on. The binary searches depend on that
 * rising order.
 */
#include "core/syntax/ScanCarry.h"

#include <algorithm>

namespace quillet {

bool TCarryTable::Restore(int line, TScanCarry& into) const {
    const auto it = std::lower_bound(FEntries.begin(), FEntries.end(), line,
                                     [](const TEntry& e, int l) { return e.Line < l; });
    if (it == FEntries.end() || it->Line != line)
        return false;
    into.State = it->State;
    into.ReturnState = it->ReturnState;
    into.Next = it->Next;
    into.FFirstVarChar = it->FirstVarChar;
    into.FLevelPHP = it->LevelPHP;
    into.FLevelJS = it->LevelJS;
    // assign keeps the word's room, which the pass reuses.
    const auto word = std::lower_bound(
        FWords.begin(), FWords.end(), line,
        [](const std::pair<int, std::u16string>& w, int l) { return w.first < l; });
    // An entry without a stored word means that none was waiting, so whatever into held before
    // must be cleared.
    if (word != FWords.end() && word->first == line)
        into.CurWord.assign(word->second);
    else
        into.CurWord.clear();
    return true;
}

// The entry of line itself stays, as upper_bound stops past it: with entries at 3, 5 and 7, a line
// of 5 drops only 7.
void TCarryTable::TruncateAfter(int line) {
    // A pass truncates once, and the tail it drops is what it writes again.
    FEntries.erase(std::upper_bound(FEntries.begin(), FEntries.end(), line,
                                    [](int l, const TEntry& e) { return l < e.Line; }),
                   FEntries.end());
    FWords.erase(std::upper_bound(
                     FWords.begin(), FWords.end(), line,
                     [](int l, const std::pair<int, std::u16string>& w) { return l < w.first; }),
                 FWords.end());
}

void TCarryTable::Append(int line, const TScanCarry& carry) {
    // The values are given by position, so they must follow the field order of TEntry; swapping
    // the two levels or the two states would still compile.
    FEntries.push_back(TEntry{line, carry.FLevelPHP, carry.FLevelJS, carry.State, carry.ReturnState,
                              carry.Next, carry.FFirstVarChar});
    if (!carry.CurWord.empty())
        FWords.emplace_back(line, carry.CurWord);
}

void TCarryTable::Clear() {
    FEntries.clear();
    FWords.clear();
}

std::size_t TCarryTable::Bytes() const {
    std::size_t bytes =
        FEntries.capacity() * sizeof(TEntry) + FWords.capacity() * sizeof(FWords[0]);
    // Short words live inside the string object, which the vector's capacity already covers. Only
    // a word with more room than an empty string has its own heap block, counted with its
    // terminator.
    for (const auto& [line, word] : FWords)
        if (word.capacity() > std::u16string().capacity())
            bytes += (word.capacity() + 1) * sizeof(char16_t);
    return bytes;
}

} // namespace quillet
