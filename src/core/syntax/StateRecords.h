// The per-line run records, pooled: one array of entries for all lines and
// an eight-byte head per line that says where its entries are, instead of a
// block per line. A line is cut into runs: entry k says that from column
// J(k) on the text is in state Pos(k). Only entries 0 to Max are valid.
//
// What readers see is the same as with a block per line: a record's
// capacity grows in steps of 10 entries whenever fewer than 5 would stay
// free beyond the entry being written, and it is kept across passes. The
// pool holds a line's entries up to the highest one ever written (its room,
// which the capacity follows), and nothing more: a rewritten line stays
// where it is while its entries fit and moves to the pool's end when they
// do not; the pool is compacted when what was left behind outgrows what is
// in use.
//
// An entry is 16 bits in the pool: the column in 10, the state in 6. A line
// that outgrows the head's small fields (more than 255 entries, a column
// beyond 1023, a brace level beyond a byte) keeps its record apart, with
// 32-bit columns, for good.
#pragma once

#include "core/syntax/ScanMode.h"
#include "core/syntax/ScanStates.h"
#include "core/text/LargeBlock.h"

#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quillet {

// A read-only view of one line's record. It stays valid until the next
// write to the records.
class TStateRec {
public:
    int Capacity() const { return FCapacity; }
    TState Pos(int k) const {
        if (k >= FCount)
            return ScanNull;
        return TState(FWide ? FStates[k] : FEntries[k] & kStateMask);
    }
    int J(int k) const {
        if (k >= FCount)
            return 0;
        return FWide ? FColumns[k] : FEntries[k] >> kStateBits;
    }

    std::int32_t Max = 0;
    std::int32_t LevelPHP = 0;
    std::int32_t LevelJS = 0;

private:
    friend class TStateArray;
    static constexpr int kStateBits = 6;
    static constexpr std::uint16_t kStateMask = (1u << kStateBits) - 1;
    const std::uint16_t* FEntries = nullptr;
    const std::int32_t* FColumns = nullptr; // a record kept apart
    const std::uint8_t* FStates = nullptr;
    int FCount = 0; // entries stored; those beyond read as 0 and ScanNull
    int FCapacity = 0;
    bool FWide = false;
};

class TStateArray {
public:
    TStateArray() = default;
    explicit TStateArray(std::size_t count) { resize(count); }

    std::size_t size() const { return FHeads.size(); }
    // New records are empty (capacity 0, never written).
    void resize(std::size_t count);
    TStateRec operator[](std::size_t y) const;

    int Capacity(int y) const;
    // Grows record y's capacity by 10 entries when fewer than 5 would stay
    // free beyond entry k; the entries up to k read as 0 and ScanNull until
    // written.
    void EnsureEntry(int y, int k);
    // Writes entry k of record y, which EnsureEntry has made room for.
    void SetEntry(int y, int k, int j, TState s);
    void SetMax(int y, int max);
    // Record y becomes empty, as if never written.
    void Reset(int y);
    // What a load does before its first pass: every record gets capacity
    // 10 and Max 0, with nothing in the pool yet, so that the pass writes
    // the pool in line order; room is reserved for entriesPerLine entries a
    // line (what is reserved and never written is address space only).
    void PrepareAll(std::size_t entriesPerLine);

    // The scanner's common case, inline: entry k of record y written as
    // (j, s) with Max = k when no filler is needed (j is at most part
    // columns right of entry k - 1) and the entry fits the pool's room or
    // the record ends the pool. False, and nothing written, when the general
    // way (AddState) must do it.
    bool TryAppend(int y, int k, int j, TState s, int part) {
        THead& h = FHeads[size_t(y)];
        if (k <= 0 || k > h.Room || unsigned(j) > kColumnMax)
            return h.Big() && TryAppendApart(y, k, j, s, part);
        const std::size_t at = h.Offset + size_t(k);
        if (j - (FEntries[at - 1] >> TStateRec::kStateBits) > part)
            return false;
        const std::uint16_t entry = std::uint16_t(j << TStateRec::kStateBits | s);
        if (k == h.Room) {
            if (at != FEntries.size() || k >= kSmallEntries)
                return false;
            FEntries.push_back(entry);
            ++h.Room;
        } else {
            FEntries[at] = entry;
        }
        h.Max = std::uint8_t(k);
        return true;
    }

    // The other half of the scanner's line end, inline: entry 0 of record y
    // written as (1, s) with Max 0 when the pool already holds room for it.
    // False, and nothing written, when the general way (AddState) must do
    // it.
    bool TryOpen(int y, TState s) {
        THead& h = FHeads[size_t(y)];
        if (h.Room == 0)
            return false;
        FEntries[h.Offset] = std::uint16_t(1u << TStateRec::kStateBits | s);
        h.Max = 0;
        return true;
    }
    // Levels that fit the head go there inline.
    void SetLevels(int y, int levelPHP, int levelJS) {
        THead& h = FHeads[size_t(y)];
        const auto fits = [](int level) { return level >= -128 && level <= 127; };
        if (h.Big() || !fits(levelPHP) || !fits(levelJS)) {
            SetLevelsApart(y, levelPHP, levelJS);
            return;
        }
        h.LevelPHP = std::int8_t(levelPHP);
        h.LevelJS = std::int8_t(levelJS);
    }

    // Bytes in use by the heads, the pool and the records kept apart, and
    // bytes allocated for them.
    std::size_t Bytes() const;
    std::size_t AllocatedBytes() const;

private:
    static constexpr int kSmallEntries = 255;
    static constexpr unsigned kColumnMax = 1023;
    // With no room, Max marks two kinds of record: kBigMax one kept apart,
    // kPreparedMax one that PrepareAll gave capacity 10.
    struct THead {
        std::uint32_t Offset = 0;
        std::uint8_t Max = 0;
        std::uint8_t Room = 0; // entries the pool holds for the line
        std::int8_t LevelPHP = 0;
        std::int8_t LevelJS = 0;
        bool Big() const { return Room == 0 && Max == kBigMax; }
        bool Prepared() const { return Room == 0 && Max == kPreparedMax; }
    };
    static constexpr std::uint8_t kBigMax = 255;
    static constexpr std::uint8_t kPreparedMax = 254;
    struct TBigRec {
        int Max = 0;
        int Capacity = 0;
        int LevelPHP = 0;
        int LevelJS = 0;
        std::vector<std::int32_t> J;
        std::vector<std::uint8_t> Pos;
    };
    // The capacity the rule gives a record whose highest entry written or
    // made room for is room - 1.
    static int CapacityOf(const THead& h) {
        if (h.Room == 0)
            return h.Prepared() ? 10 : 0;
        return (h.Room + 13) / 10 * 10;
    }

    // The capacity rule of one room-making: 10 entries more when fewer than
    // 5 would stay free beyond entry k.
    static void StepCapacity(TBigRec& b, int k) {
        if (b.Capacity - 5 < k)
            b.Capacity += 10;
    }
    // Record y kept apart, which it must be. A scan writes one line's
    // entries one after another, and a line long enough to be kept apart has
    // hundreds of thousands of them: the last record looked up is remembered
    // so that each write does not hash again.
    TBigRec& BigAt(int y) const;
    // TryAppend for a record kept apart: what AddState does there when no
    // filler is needed, capacity steps included, without its look-ups.
    bool TryAppendApart(int y, int k, int j, TState s, int part);
    // Levels of a record kept apart, or that outgrow the head's bytes.
    void SetLevelsApart(int y, int levelPHP, int levelJS);
    // Record y kept apart from now on.
    TBigRec& MakeBig(int y);
    // Room in the pool for entries 0 to k of small record y.
    void MakeRoom(int y, int k);
    void Compact();

    // A file of millions of lines makes both tables at once: in large
    // blocks their first touch costs few page faults.
    std::vector<THead, TLargeBlockAllocator<THead>> FHeads;
    std::vector<std::uint16_t, TLargeBlockAllocator<std::uint16_t>> FEntries;
    std::size_t FGarbage = 0; // pool entries no head points at any more
    std::unordered_map<int, TBigRec> FBig;
    // Forgotten whenever the table is copied or moved; map nodes never move,
    // so only erasing record Y or clearing the map makes it stale.
    struct TBigCache {
        int Y = -1;
        TBigRec* Rec = nullptr;
        TBigCache() = default;
        TBigCache(const TBigCache&) {}
        TBigCache& operator=(const TBigCache&) {
            Forget();
            return *this;
        }
        void Forget() {
            Y = -1;
            Rec = nullptr;
        }
    };
    mutable TBigCache FLastBig;
};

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

} // namespace quillet
