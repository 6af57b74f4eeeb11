#include "core/syntax/ScanCarry.h"

#include <algorithm>

namespace quillet {

namespace {
bool LineBefore(const std::pair<int, TScanCarry>& entry, int line) {
    return entry.first < line;
}
} // namespace

const TScanCarry* TCarryTable::Find(int line) const {
    const auto it = std::lower_bound(FEntries.begin(), FEntries.end(), line, LineBefore);
    return it != FEntries.end() && it->first == line ? &it->second : nullptr;
}

void TCarryTable::TruncateAfter(int line) {
    // Usually empty or a handful of entries, and a pass truncates once.
    const auto it = std::lower_bound(FEntries.begin(), FEntries.end(), line + 1, LineBefore);
    FEntries.erase(it, FEntries.end());
}

std::size_t TCarryTable::Bytes() const {
    std::size_t bytes = FEntries.capacity() * sizeof(FEntries[0]);
    for (const auto& e : FEntries)
        if (e.second.CurWord.capacity() > std::u16string().capacity())
            bytes += (e.second.CurWord.capacity() + 1) * sizeof(char16_t);
    return bytes;
}

} // namespace quillet
