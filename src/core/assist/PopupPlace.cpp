#include "core/assist/PopupPlace.h"

#include <algorithm>

namespace quillet {

QPoint PlacePopup(const QRect& available, QPoint at, QSize size, int lineHeight) {
    int x = at.x();
    int y = at.y();
    const int right = available.x() + available.width();
    const int bottom = available.y() + available.height();
    if (y + size.height() > bottom)
        y = at.y() - size.height() - lineHeight;
    if (x + size.width() > right)
        x = right - size.width();
    // A caret out of sight below the area (F1 does not scroll to it) still
    // gets its popup on the screen.
    y = std::min(y, bottom - size.height());
    // A popup larger than the area keeps its top-left corner on it.
    x = std::max(x, available.x());
    y = std::max(y, available.y());
    return QPoint(x, y);
}

} // namespace quillet
