// The syntax states, scan modes and the per-line run records that the scanner
// writes and the painter, completion, structure scanner and search read.
#pragma once

#include "core/syntax/ScanMode.h"
#include "core/text/StringList.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillet {

// One byte per state; the numbers are stored in line records and printed by
// the debugging tools, so they never change.
enum TState : std::uint8_t {
    ScanNull = 0,
    ScanNormal = 1,
    ScanPHP = 2,
    ScanSingleQuoted = 3,
    ScanDoubleQuoted = 4,
    ScanComment = 5,
    ScanLineComment = 6,
    ScanVar = 7,
    ScanFunc = 8,
    ScanReserv = 9,
    ScanDigit = 10,
    ScanPHPTag = 11,
    ScanHTMLTag = 12,
    ScanOpenHTML = 13,
    ScanHTMLAttr = 14,
    ScanCloseHTML = 15,
    ScanDblQHTML = 16,
    ScanSingQHTML = 17,
    ScanHTMLComment = 18,
    ScanHTMLHeader = 19,
    ScanCSSTag = 20,
    ScanOpenCSS = 21,
    ScanDblQCSS = 22,
    ScanSingQCSS = 23,
    ScanCloseCSS = 24,
    ScanCSSBody = 25,
    ScanCSSAttr = 26,
    ScanCSSVal = 27,
    ScanCSSComment = 28,
    ScanJSTag = 29,
    ScanOpenJS = 30,
    ScanDblQJS = 31,
    ScanSingQJS = 32,
    ScanCloseJS = 33,
    ScanJSBody = 34,
    ScanJSMetods = 35,
    ScanJSObj = 36,
    ScanJSProp = 37,
    ScanJSReserv = 38,
    ScanJSComment = 39,
    ScanDblStringJS = 40,
    ScanSingStringJS = 41,
    ScanLineJSComment = 42,
    ScanOpenCurlPHP = 43,
    ScanCloseCurlPHP = 44,
    ScanOpenRoundPHP = 45,
    ScanCloseRoundPHP = 46,
    ScanOpenCurlJS = 47,
    ScanCloseCurlJS = 48,
    ScanOpenRoundJS = 49,
    ScanCloseRoundJS = 50,
    ScanOpenCurlCSS = 51,
    ScanCloseCurlCSS = 52,
};
constexpr int StateCount = 53;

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

// The name of a state without its "Scan" prefix ("PHPTag"), as the readable
// dumps print it; StateFromName() is its inverse (ScanNull for unknown names).
const char* StateName(TState s);
TState StateFromName(QStringView name);

// One line cut into runs: entry k says that from column J(k) on the text is
// in state Pos(k). Both arrays share one allocation and grow in steps of 10
// entries that are kept across passes, so rescanning an unchanged line does
// not allocate. Columns are held in 16 bits until one does not fit, then
// the record switches to 32 bits for good. Only entries 0 to Max are valid.
class TStateRec {
public:
    TStateRec() = default;
    TStateRec(const TStateRec& other);
    TStateRec& operator=(const TStateRec& other);
    TStateRec(TStateRec&&) noexcept = default;
    TStateRec& operator=(TStateRec&&) noexcept = default;

    int Capacity() const { return int(FCapWide & kCapMask); }
    TState Pos(int k) const { return TState(FBlock[ColumnBytes() + size_t(k)]); }
    int J(int k) const {
        return Wide() ? reinterpret_cast<const std::int32_t*>(FBlock.get())[k]
                      : reinterpret_cast<const std::int16_t*>(FBlock.get())[k];
    }

    // Grows by 10 entries when fewer than 5 would stay free beyond index k.
    void EnsureEntry(int k) {
        if (Capacity() - 5 < k)
            Grow();
    }
    void SetEntry(int k, int j, TState s) {
        if (!Wide() && (j < -32768 || j > 32767))
            Reallocate(Capacity(), true);
        if (Wide())
            reinterpret_cast<std::int32_t*>(FBlock.get())[k] = j;
        else
            reinterpret_cast<std::int16_t*>(FBlock.get())[k] = std::int16_t(j);
        FBlock[ColumnBytes() + size_t(k)] = s;
    }
    // Bytes held by the record's arrays, for the memory figures.
    std::size_t BlockBytes() const { return ColumnBytes() + size_t(Room(Capacity())); }

    std::int32_t Max = 0;
    std::int32_t LevelPHP = 0;
    std::int32_t LevelJS = 0;

private:
    static constexpr std::uint32_t kWideBit = 0x80000000u;
    static constexpr std::uint32_t kCapMask = 0x7FFFFFFFu;
    bool Wide() const { return (FCapWide & kWideBit) != 0; }
    // The entries the block has room for: the capacity itself for ordinary
    // lines, the next power of two for very long ones, so that a line of a
    // million entries is not copied once per ten of them.
    static int Room(int capacity) {
        if (capacity <= 256)
            return capacity;
        int room = 512;
        while (room < capacity)
            room *= 2;
        return room;
    }
    std::size_t ColumnBytes() const { return size_t(Room(Capacity())) * (Wide() ? 4 : 2); }
    void Grow();
    void Reallocate(int capacity, bool wide);

    // Room(Capacity()) columns (16 or 32 bits each), then as many states.
    std::unique_ptr<std::uint8_t[]> FBlock;
    std::uint32_t FCapWide = 0; // capacity, and the top bit for 32-bit columns
};

using TStateArray = std::vector<TStateRec>;

struct TDocPlaceInfo {
    TState PlaceState = ScanNull;
    TScanMode DocSmType = smPHP;
};

// Writes entry NewPos of record LineN as (j, State), cutting runs longer than
// BigStringPartLen columns with filler entries that repeat the previous
// state. NewPos ends on the written entry; the caller moves past it.
void AddState(TStateArray& StateAr, int LineN, TState State, int& NewPos, int j,
              int BigStringPartLen = 512);

// The state of column X on line Y: ScanNull past the closing entry, before
// entry 0, and for a record that was never written.
TState GetStatePos(const TStateArray& StateAr, int X, int Y);

// "1:Normal 1:PHPTag 6:PHP" for entries 0 to Max.
QString DumpStateRec(const TStateRec& rec);

// Empty when the records are consistent with the text after a finished pass;
// otherwise a description of the first fault.
QString CheckStateInvariants(const TStateArray& StateAr, const TStringList& lines);

} // namespace quillet
