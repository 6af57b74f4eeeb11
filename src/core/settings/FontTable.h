// The two editor fonts and their pre-measured metrics per zoom step: the
// view takes character width and line height from here, never from the
// font itself, so every character sits in a cell of the same size.
#pragma once

#include "core/settings/ScreenScale.h"

#include <QString>

#include <array>

namespace quillet {

constexpr int ZoomMin = -2;
constexpr int ZoomMax = 3;
constexpr int ZoomSteps = ZoomMax - ZoomMin + 1;

struct TFontMetric {
    int Size = 10;       // points
    int CharWidth = 8;   // pixels
    int LineHeight = 17; // pixels
    friend bool operator==(const TFontMetric&, const TFontMetric&) = default;
};

// Indexed by font (0 "Courier New", 1 "Consolas") and zoom step + 2.
using TFontAttr = std::array<std::array<TFontMetric, ZoomSteps>, 2>;

// "Courier New", "Consolas".
extern const std::array<QString, 2> AppFontNames;

// The table for a screen scale: each scale has its own widths and heights.
TFontAttr MakeFontAttr(TScreenScale scale);

// The entry for a font number and zoom step, both clamped into range.
const TFontMetric& FontMetricOf(const TFontAttr& table, int fontNo, int zoomVal);

} // namespace quillet
