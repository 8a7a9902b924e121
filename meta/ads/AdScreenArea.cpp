/*
 * Stores the banner's top edge, negative values as 0, and reserves it rounded up to whole pixels.
 */
#include "meta/ads/AdScreenArea.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"

namespace shopfloor {

void AdScreenArea::SetBanner(float top) {
    _banner = top > 0 ? top : 0;
    engine::Screen::SetReservedBottom(static_cast<int>(std::ceil(Banner())));
}

}  // namespace shopfloor
