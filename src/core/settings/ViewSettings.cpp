/*
 * Hands out one shared constant, built on the first call.
 */
#include "core/settings/ViewSettings.h"

namespace quillet {

const TViewSettings& DefaultViewSettings() {
    static const TViewSettings defaults;
    return defaults;
}

} // namespace quillet
