/*
 * Maps between pixel density, scale class and factor; only three exact densities are recognised.
 */
#include "core/settings/ScreenScale.h"

namespace quillet {

double ScaleFactor(TScreenScale scale) {
    switch (scale) {
    case ss125:
        return 1.25;
    case ss150:
        return 1.5;
    // ss100 leaves the switch and shares the final return with values outside the enumeration.
    case ss100:
        break;
    }
    return 1.0;
}

TScreenScale ScreenScaleOfDpi(int dpi, TScreenScale current) {
    switch (dpi) {
    case 96:
        return ss100;
    case 120:
        return ss125;
    case 144:
        return ss150;
    default:
        return current;
    }
}

} // namespace quillet
