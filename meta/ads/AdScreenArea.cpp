#include "meta/ads/AdScreenArea.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"

namespace shopfloor {

void AdScreenArea::SetBanner(float top) {
    _banner = top > 0 ? top : 0;
    if (engine::Runtime::CurrentOrNull()) engine::Screen::SetReservedBottom(static_cast<int>(std::ceil(_banner)));
}

void AdScreenArea::Reset() {
    _bigNative = 0;
    SetBanner(0);
}

}  // namespace shopfloor
