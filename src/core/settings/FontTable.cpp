/*
 * Picks one of three constant rows of measurements by screen scale and spreads it into a
 * font-by-zoom table, which FontMetricOf later indexes. Line heights depend on zoom alone, so both
 * fonts share them.
 */
#include "core/settings/FontTable.h"

#include <algorithm>

namespace quillet {

const std::array<QString, 2> AppFontNames = {QStringLiteral("Courier New"),
                                             QStringLiteral("Consolas")};

TFontAttr MakeFontAttr(TScreenScale scale) {
    // Sizes are the same at every scale; widths and heights were measured.
    static constexpr int sizes[ZoomSteps] = {6, 8, 10, 12, 15, 18};
    struct TRow {
        int Width[2][ZoomSteps];
        int Height[ZoomSteps];
    };
    static constexpr TRow scale100 = {{{5, 7, 8, 10, 12, 14}, {4, 6, 7, 9, 11, 13}},
                                      {10, 13, 17, 20, 25, 30}};
    static constexpr TRow scale125 = {{{6, 8, 10, 12, 15, 18}, {5, 7, 9, 11, 14, 16}},
                                      {10, 13, 17, 20, 25, 30}};
    static constexpr TRow scale150 = {{{7, 10, 12, 14, 18, 22}, {7, 9, 11, 13, 16, 20}},
                                      {15, 18, 20, 24, 30, 35}};
    // Any value but ss125 and ss150 gets the 100 % row.
    const TRow& row = scale == ss125 ? scale125 : scale == ss150 ? scale150 : scale100;
    TFontAttr t;
    for (int f = 0; f < 2; ++f)
        for (int z = 0; z < ZoomSteps; ++z)
            t[f][z] = TFontMetric{sizes[z], row.Width[f][z], row.Height[z]};
    return t;
}

const TFontMetric& FontMetricOf(const TFontAttr& table, int fontNo, int zoomVal) {
    // Zoom -2 reads column 0 and zoom 3 column 5. The result refers into table and must not
    // outlive it.
    return table[std::clamp(fontNo, 0, 1)][std::clamp(zoomVal, ZoomMin, ZoomMax) - ZoomMin];
}

} // namespace quillet
