// How documents are shown: the View menu's switches, the zoom step and the
// editor font, the screen scale and the active colour style. The main window
// owns the one value of the program; its editors, their document maps and
// the tab strip read it through the window, and the settings store reads and
// writes its fields. Plain data, so it can be stored and compared whole.
#pragma once

#include "core/settings/ScreenScale.h"
#include "core/settings/Styles.h"

namespace quillet {

struct TViewSettings {
    bool ShowSepLine = true;
    bool ShowDocMap = true;
    bool ShowClassView = true;
    bool ShowFileExplorer = true;
    bool ShowDebugger = false;
    bool ShowBlockEdging = true;
    int ZoomVal = 0;   // ZoomMin to ZoomMax
    int AppFontNo = 1; // 0 "Courier New", 1 "Consolas"
    TScreenScale ScreenScale = ss100;
    // The style every editor and document map paints with.
    TActiveStyle Style;

    friend bool operator==(const TViewSettings&, const TViewSettings&) = default;
};

// The settings of a fresh start, for editors that no window has taken in.
const TViewSettings& DefaultViewSettings();

} // namespace quillet
