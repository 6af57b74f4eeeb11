// The recent-files history: the 100 most recently closed documents with their
// caret and scroll position. Entries are packed from slot 0; the first empty
// path ends the list.
#pragma once

#include <QString>

#include <array>

namespace quillet {

struct THistoryRec {
    QString Path;   // empty = free slot
    int X = 0;      // caret column
    int Y = 0;      // caret line, 0-based
    int ScrPos = 0; // first visible line

    friend bool operator==(const THistoryRec&, const THistoryRec&) = default;
};

class THistoryList {
public:
    static constexpr int Size = 100;
    // How many entries the "Reopen" menu shows.
    static constexpr int MenuSize = 20;

    const THistoryRec& operator[](int i) const { return FSlots[i]; }
    THistoryRec& operator[](int i) { return FSlots[i]; }

    // Slot of the first entry whose path equals path exactly, or -1.
    int Find(const QString& path) const;
    // Removes the first entry with this exact path: the entries behind move up
    // and the last slot becomes free. Returns whether one was removed.
    bool Remove(const QString& path);
    // Puts a closing document at the top: its old entry goes, everything
    // moves down one slot and the last entry is lost.
    void InsertTop(const THistoryRec& rec);
    // The paths the "Reopen" menu shows, in order.
    QStringList MenuPaths() const;

private:
    std::array<THistoryRec, Size> FSlots{};
};

} // namespace quillet
