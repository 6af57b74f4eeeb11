// Where a popup at the caret goes: the completion box and the hints open
// below the caret line with their top-left corner at `at`; they stay inside
// the screen area they open on, going above the caret line when there is no
// room below and moving left at the right edge.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quillet {

// at: the wanted top-left corner (the bottom of the caret line); lineHeight:
// the caret line's height, which the popup clears when it goes above.
QPoint PlacePopup(const QRect& available, QPoint at, QSize size, int lineHeight);

} // namespace quillet
