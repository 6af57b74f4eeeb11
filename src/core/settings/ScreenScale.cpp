#include "core/settings/ScreenScale.h"

namespace quillet {

double ScreenScale = 1.0;

void SetScreenScaleFromDpi(int dpi) {
    switch (dpi) {
    case 96:
        ScreenScale = 1.0;
        break;
    case 120:
        ScreenScale = 1.25;
        break;
    case 144:
        ScreenScale = 1.5;
        break;
    default:
        break;
    }
}

} // namespace quillet
