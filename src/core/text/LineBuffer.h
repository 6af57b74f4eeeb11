// The characters of a document's lines in one UTF-16 buffer with a gap, and
// a table of where each line starts: a line costs its characters and four
// bytes, with no allocation of its own. The gap always lies between two
// lines, so every line is contiguous and is lent as a view; an edit inside
// a line moves the gap to that line's end, so typing costs the line's length
// plus the distance the gap moves.
//
// The start table has a gap too, and the starts after an edited line are
// shifted lazily: starts from FDeltaFrom on lack FDelta, which a later edit
// applies only over the lines between the two edits. The arithmetic is
// modulo 2^32, so a start stored as "true start - FDelta" may wrap; the text
// itself is held below 2^32 units.
//
// A view handed out stays valid until the next change of any line.
#pragma once

#include "core/text/GapVector.h"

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
    QStringView operator[](int y) const { return Strings(y); }
    QStringView Strings(int y) const {
        const qsizetype start = Start(y);
        return QStringView(FText.Address(start), Start(y + 1) - start);
    }
    int Length(int y) const { return int(Start(y + 1) - Start(y)); }
    QStringView Last() const { return Strings(Count() - 1); }
    // Units in all lines together.
    qsizetype TotalLength() const { return Start(Count()); }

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

    // Building at the end, as a loader does: room for n more units of the
    // line being built, then EndLine() makes what was appended since the
    // last one a line of its own.
    char16_t* AppendUnits(qsizetype n);
    void EndLine();
    // Units appended since the last EndLine().
    qsizetype PendingUnits() const { return FText.Size() - TotalLength(); }
    void ReserveUnits(qsizetype n) { FText.Reserve(n); }

    // Bytes held by the characters and by the start table.
    std::size_t TextBytes() const { return FText.Bytes(); }
    std::size_t TableBytes() const { return FStarts.Bytes(); }

private:
    qsizetype Start(int y) const {
        return qsizetype(std::uint32_t(FStarts.At(y) + (y >= FDeltaFrom ? FDelta : 0u)));
    }
    // Makes the starts below b exact and those from b on lack FDelta.
    void SetBoundary(int b);
    // The text grows by n units: throws std::bad_alloc beyond 2^32 - 1.
    void CheckGrowth(qsizetype n) const;

    TGapVector<char16_t> FText;
    TGapVector<std::uint32_t> FStarts; // Count() + 1 entries: the last is the end
    int FDeltaFrom = 0;
    std::uint32_t FDelta = 0;
};

} // namespace quillet
