#pragma once
// Frame timing as game code reads it. Game time stands still while the time
// scale is 0; unscaled time always runs.
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;  // game seconds since the previous frame
    float unscaledDeltaTime = 0;  // real seconds since the previous frame
    float fixedDeltaTime = 1.0f / 60.0f;
    float timeScale = 1;
    double time = 0;  // game seconds since the world started
    double unscaledTime = 0;  // real seconds since the world started
    double fixedTime = 0;  // game time of the last fixed step
    std::uint64_t frameCount = 0;  // frames begun so far; the first frame is 1
    bool inFixedStep = false;
};

}  // namespace engine
