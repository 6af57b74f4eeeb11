// The debugger's share of the program settings: whether the debug panel is
// shown, its height, and whether a new session stops at the script's first
// line. The values keep the names under which the settings file stores them
// ("Debugger", "BebHeight", "BreakAtFirst").
#pragma once

namespace quillet {

struct TDebuggerSettings {
    static constexpr int MinPanelHeight = 150;

    bool ShowDebugger = false;      // "Debugger"
    int BebHeight = MinPanelHeight; // "BebHeight": the debug panel's height
    bool BreakAtFirst = false;      // "BreakAtFirst"
};

// The debug panel's height held between 150 pixels and half the window's
// height (rounded down); in a window too low for both, half the window wins.
int ClampDebugPanelHeight(int height, int windowHeight);

} // namespace quillet
