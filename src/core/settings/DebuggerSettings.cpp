/*
 * Applies the minimum first and the half-window cap last: a 200-pixel window gives 100.
 */
#include "core/settings/DebuggerSettings.h"

#include <algorithm>

namespace quillet {

int ClampDebugPanelHeight(int height, int windowHeight) {
    const int half = std::max(0, windowHeight / 2);
    return std::min(std::max(height, int(TDebuggerSettings::MinPanelHeight)), half);
}

} // namespace quillet
