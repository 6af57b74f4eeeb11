/*
 * Keeps a fixed array packed by shifting whole records, so the order of the slots is the order of
 * closing.
 */
#include "core/settings/History.h"

#include <QStringList>

namespace quillet {

int THistoryList::Find(const QString& path) const {
    if (path.isEmpty())
        return -1; // free slots carry the empty path
    for (int i = 0; i < Size; ++i)
        if (FSlots[i].Path == path)
            return i;
    return -1;
}

bool THistoryList::Remove(const QString& path) {
    const int p = Find(path);
    if (p < 0)
        return false;
    for (int i = p; i < Size - 1; ++i)
        FSlots[i] = FSlots[i + 1];
    FSlots[Size - 1] = THistoryRec{};
    return true;
}

void THistoryList::InsertTop(const THistoryRec& rec) {
    // If the path was listed, this frees the last slot and the shift below loses nothing.
    Remove(rec.Path);
    // Runs upwards from the end so that no slot is overwritten before it is copied.
    for (int i = Size - 1; i > 0; --i)
        FSlots[i] = FSlots[i - 1];
    FSlots[0] = rec;
}

QStringList THistoryList::MenuPaths() const {
    QStringList paths;
    for (int i = 0; i < MenuSize && !FSlots[i].Path.isEmpty(); ++i)
        paths << FSlots[i].Path;
    return paths;
}

} // namespace quillet
