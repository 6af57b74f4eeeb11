// Puts a scanner where a test needs it without a pass getting there: a pass
// still behind some line or still running, the rule-by-rule reading, records
// written by hand.
#pragma once

#include "core/syntax/Scanner.h"

#include <initializer_list>
#include <utility>

namespace quillet {

struct TScannerProbe {
    // As if the running pass had got no further than line y.
    static void SetLineNo(TScanner& s, int y) { s.LineNo = y; }
    static void SetInScan(TScanner& s, bool on) { s.FInScan = on; }
    static void SetSkipInert(TScanner& s, bool on) { s.FSkipInert = on; }
    static TStateArray& Records(TScanner& s) { return s.FLineStateAr; }
};

// Writes record y by hand, as a pass would: the entries (column, state) in
// their order, Max on the last one.
inline void WriteRecord(TStateArray& records, int y,
                        std::initializer_list<std::pair<int, TState>> entries) {
    int k = 0;
    for (const auto& [j, s] : entries) {
        records.EnsureEntry(y, k);
        records.SetEntry(y, k++, j, s);
    }
    records.SetMax(y, k - 1);
}

} // namespace quillet
