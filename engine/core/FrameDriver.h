#pragma once
// What advances a world's frames.
//   FixedStepDriver: every frame is exactly 1/60 s of game time, run as fast
//                    as the machine allows (headless runs, tests, replays).
//   RealClockDriver: every frame is the real time since the previous one,
//                    clamped so that a stall does not become one huge step.
#include <algorithm>

#include "engine/core/Clock.h"

namespace engine {

class FixedStepDriver {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    float NextDelta() { return kStep; }
};

class RealClockDriver {
public:
    static constexpr float kMaxDelta = 0.1f;
    float NextDelta() {
        const double now = Clock::MonotonicSeconds();
        const double delta = _last < 0 ? 0.0 : now - _last;
        _last = now;
        return static_cast<float>(std::min(delta, static_cast<double>(kMaxDelta)));
    }

private:
    double _last = -1;
};

}  // namespace engine
