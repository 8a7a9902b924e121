#pragma once
// Desktop testing aid: the digit key 1 of the main keyboard row saves a
// numbered screenshot, "Screenshots/<width>x<height>_<index>.png".
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

struct ScreenshotCount {
    std::int32_t index = 0;
};

class SimpleScreenshoter : public engine::Component {
public:
    // Shared by every screenshoter; counts from 0 for the whole run.
    static constexpr RunField<ScreenshotCount, &ScreenshotCount::index> index{};

    static std::string ScreenshotPath(int width, int height, std::int32_t number);

protected:
    void Update() override;
};

}  // namespace shopfloor
