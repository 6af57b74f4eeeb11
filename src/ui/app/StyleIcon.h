// A style's standard picture that is made when first drawn. The style reads
// and scales its picture files for every standard icon it hands out; a menu
// full of them would do that before the window could map, for pictures that
// show only once the menu opens.
#pragma once

#include <QIcon>
#include <QStyle>

namespace quillet {

QIcon DeferredStandardIcon(QStyle::StandardPixmap picture);

} // namespace quillet
