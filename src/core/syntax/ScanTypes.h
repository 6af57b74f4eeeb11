// The syntax states, scan modes and the per-line run records that the scanner
// writes and the painter, completion, structure scanner and search read.
#pragma once

#include "core/syntax/ScanMode.h"
#include "core/syntax/ScanStates.h"
#include "core/syntax/StateRecords.h"
#include "core/text/StringList.h"

#include <QString>

#include <array>
#include <cstdint>

namespace quillet {

// Whether the character loop of a scan mode reads characters in running
// state s; in any other state they pass unread (a PHP state in an HTML
// document, anything in a text document).
constexpr bool ModeHandlesState(TScanMode mode, TState s) {
    switch (mode) {
    case smPHP:
        return true;
    case smHTML:
        return s < ScanPHP || s > ScanVar;
    case smJS:
        return s == ScanJSBody || (s >= ScanJSComment && s <= ScanLineJSComment);
    case smCSS:
        return s == ScanCSSBody || s == ScanCSSComment;
    case smXML:
        return s == ScanNormal || s == ScanOpenHTML || (s >= ScanCloseHTML && s <= ScanHTMLHeader);
    default:
        return false;
    }
}

// The same as a table: the pass asks at nearly every character. (Rows of
// 64, a shift away from each other.)
inline constexpr auto ModeStateTable = [] {
    std::array<std::array<bool, 64>, smYes + 1> table{};
    for (int m = 0; m <= smYes; ++m)
        for (int s = 0; s < StateCount; ++s)
            table[size_t(m)][size_t(s)] = ModeHandlesState(TScanMode(m), TState(s));
    return table;
}();

inline bool ModeHandles(TScanMode mode, TState s) {
    return mode == smPHP || ModeStateTable[mode][s];
}

// Empty when the records are consistent with the text after a finished pass;
// otherwise a description of the first fault.
QString CheckStateInvariants(const TStateArray& StateAr, const TStringList& lines);

} // namespace quillet
