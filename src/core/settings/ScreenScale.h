// The process-wide classification of the screen's pixel density: 1.0, 1.25
// or 1.5. Read by the gutter, the document map, the font table and the tab
// strip; written at start-up and after a monitor change.
#pragma once

namespace quillet {

extern double ScreenScale;

// 96, 120 and 144 pixels per inch give 1.0, 1.25 and 1.5; any other density
// leaves the value as it was.
void SetScreenScaleFromDpi(int dpi);

} // namespace quillet
