#pragma once
// Where the simulated ads sit on the screen while they show, in screen pixels
// from the bottom edge: the banner's strip and the big native ad's top. The
// banner's strip is also the screen's reserved bottom (engine::Screen), which
// the 3D view keeps out of; AdFreeArea keeps the HUD and the panels clear.
// Both are the run's: a new session starts with no ad on screen.
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class AdScreenArea {
public:
    static float Banner() { return _banner; }
    static float BigNative() { return _bigNative; }
    static void SetBanner(float top);
    static void SetBigNative(float top) { _bigNative = top > 0 ? top : 0; }

private:
    struct Run {
        float banner = 0;
        float bigNative = 0;
    };
    static constexpr RunField<Run, &Run::banner> _banner{};
    static constexpr RunField<Run, &Run::bigNative> _bigNative{};
};

}  // namespace shopfloor
