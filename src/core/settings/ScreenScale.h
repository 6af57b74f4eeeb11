// The classification of the screen's pixel density: 100 %, 125 % or 150 %.
// The main window keeps it in its view settings and hands it to the number
// gutter, the document map, the font table and the tab strip; it changes at
// start-up and after a monitor change.
#pragma once

namespace quillet {

enum TScreenScale : int { ss100, ss125, ss150 };

// The factor a scale multiplies pixel sizes by: 1.0, 1.25 or 1.5.
double ScaleFactor(TScreenScale scale);

// 96, 120 and 144 pixels per inch give ss100, ss125 and ss150; any other
// density leaves current as it was.
TScreenScale ScreenScaleOfDpi(int dpi, TScreenScale current);

} // namespace quillet
