// Puts a scanner where a test needs it without a pass getting there: a pass
// still behind some line or still running, the rule-by-rule reading, records
// written by hand.
#pragma once

#include "core/syntax/Scanner.h"

namespace quillet {

struct TScannerProbe {
    // As if the running pass had got no further than line y.
    static void SetLineNo(TScanner& s, int y) { s.LineNo = y; }
    static void SetInScan(TScanner& s, bool on) { s.FInScan = on; }
    static void SetSkipInert(TScanner& s, bool on) { s.FSkipInert = on; }
    static TStateArray& Records(TScanner& s) { return s.FLineStateAr; }
};

} // namespace quillet
