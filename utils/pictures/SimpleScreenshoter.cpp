/*
 * Asks for a capture in the frame the key goes down, named by screen size and shared index, then
 * raises the index so the next picture gets another name.
 */
#include "utils/pictures/SimpleScreenshoter.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/scene/World.h"

namespace shopfloor {

// 1920, 1080 and 3 give "Screenshots/1920x1080_3.png".
std::string SimpleScreenshoter::ScreenshotPath(int width, int height, std::int32_t number) {
    return "Screenshots/" + std::to_string(width) + "x" + std::to_string(height) + "_" + std::to_string(number) +
           ".png";
}

void SimpleScreenshoter::Update() {
    if (!GetWorld().GetInput().GetKeyDown(engine::Key::Alpha1)) return;
    engine::ScreenCapture::Capture(ScreenshotPath(engine::Screen::Width(), engine::Screen::Height(), index));
    ++index;
}

}  // namespace shopfloor
