// The debugger's share of the program settings beside the view settings
// (whose ShowDebugger says whether the debug panel is shown): the panel's
// height and whether a new session stops at the script's first line. The
// fields keep the names under which the settings file stores them.
#pragma once

namespace quillet {

struct TDebuggerSettings {
    static constexpr int MinPanelHeight = 150;

    int BebHeight = MinPanelHeight; // "BebHeight": the debug panel's height
    bool BreakAtFirst = false;      // "BreakAtFirst"

    friend bool operator==(const TDebuggerSettings&, const TDebuggerSettings&) = default;
};

// The debug panel's height held between 150 pixels and half the window's
// height (rounded down); in a window too low for both, half the window wins.
int ClampDebugPanelHeight(int height, int windowHeight);

} // namespace quillet
