// The characters of a document's lines in one byte buffer with a gap, and a
// table of where each line starts: a line costs its characters, four bytes
// of start and one of width, with no allocation of its own. A line whose
// characters are all below U+0100 takes one byte per character; any other
// line takes two (its UTF-16 units), so a few typographic quotes in a large
// file widen their own lines only. The gap always lies between two lines, so
// every line is contiguous; an edit inside a line moves the gap to that
// line's end, so typing costs the line's length plus the distance the gap
// moves.
//
// The start table has a gap too, and the starts after an edited line are
// shifted lazily: starts from FDeltaFrom on lack FDelta, which a later edit
// applies only over the lines between the two edits. The arithmetic is
// modulo 2^32, so a start stored as "true start - FDelta" may wrap; the text
// itself is held below 2^32 bytes.
//
// A line is lent as a TLineText holding its own UTF-16 copy, so it stays
// valid across changes of the buffer.
#pragma once

#include "core/text/GapVector.h"
#include "core/text/LineText.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace quillet {

class TLineBuffer {
public:
    TLineBuffer();

    int Count() const { return int(FStarts.Size()) - 1; }
    bool IsEmpty() const { return Count() == 0; }
    TLineText operator[](int y) const { return Strings(y); }
    TLineText Strings(int y) const {
        const qsizetype start = Start(y);
        return TLineText(FBytes.Address(start), Start(y + 1) - start, IsWideLine(y));
    }
    // Character x of line y.
    QChar At(int y, qsizetype x) const;
    int Length(int y) const { return int((Start(y + 1) - Start(y)) >> int(IsWideLine(y))); }
    TLineText Last() const { return Strings(Count() - 1); }
    // Units in all lines together.
    qsizetype TotalLength() const;
    // Whether line y takes two bytes per character.
    bool IsWideLine(int y) const { return FWide.At(y) != 0; }

    // Lines [first, first + count) give way to `with`.
    void ReplaceLines(int first, int count, const QStringList& with);
    // Units [at, at + count) (0-based) of line y give way to `with`.
    void ReplaceInLine(int y, qsizetype at, qsizetype count, QStringView with);
    void SetLine(int y, QStringView text) { ReplaceInLine(y, 0, Length(y), text); }
    void Add(QStringView line) { Insert(Count(), line); }
    void Insert(int y, QStringView line);
    void Delete(int y) { ReplaceLines(y, 1, {}); }
    void Clear();

    // Copies of the lines, for tests and small lists.
    QStringList Items() const;
    void SetItems(const QStringList& items);

    // Building at the end, as a loader does: units appended to the line
    // being built, then EndLine() makes what was appended since the last
    // one a line of its own.
    void AppendUnits(const char16_t* text, qsizetype n);
    void EndLine();
    // Units appended since the last EndLine().
    qsizetype PendingUnits() const { return (FBytes.Size() - Start(Count())) >> int(FPendingWide); }
    // Room for n bytes of text in all.
    void ReserveBytes(qsizetype n) { FBytes.Reserve(n); }

    // Bytes held by the characters and by the start and width tables.
    std::size_t TextBytes() const { return FBytes.Bytes(); }
    std::size_t TableBytes() const { return FStarts.Bytes() + FWide.Bytes(); }

private:
    qsizetype Start(int y) const {
        return qsizetype(std::uint32_t(FStarts.At(y) + (y >= FDeltaFrom ? FDelta : 0u)));
    }
    // Makes the starts below b exact and those from b on lack FDelta.
    void SetBoundary(int b);
    // The text grows by n bytes: throws std::bad_alloc beyond 2^32 - 1.
    void CheckGrowth(qsizetype n) const;

    TGapVector<std::uint8_t> FBytes;
    TGapVector<std::uint32_t> FStarts; // Count() + 1 entries: the last is the end
    TGapVector<std::uint8_t> FWide;    // Count() entries: 1 for a two-byte line
    int FDeltaFrom = 0;
    std::uint32_t FDelta = 0;
    bool FPendingWide = false; // the line being built takes two bytes per unit
};

} // namespace quillet
