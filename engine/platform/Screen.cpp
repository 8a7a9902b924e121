/*
 * Keeps the screen size, the reserved bottom strip and the free area in the current runtime. The
 * getters fit strip and area to the size of the moment, so a resize needs no new call to their
 * setters.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

static_assert(Screen::kDefaultWidth == Runtime::kDefaultScreenWidth &&
              Screen::kDefaultHeight == Runtime::kDefaultScreenHeight);

namespace {
Runtime::ScreenSize& Size() { return Runtime::Current("engine::Screen").screen; }
}  // namespace

int Screen::Width() { return Size().width; }
int Screen::Height() { return Size().height; }

int Screen::ReservedBottom() {
    const Runtime::ScreenSize& size = Size();
    // At height 720 a stored 900 gives 719. SetSize keeps the height at 1 or more, so the upper
    // limit stays at or above the lower one, as std::clamp requires.
    return std::clamp(size.reservedBottom, 0, size.height - 1);
}

void Screen::SetReservedBottom(int pixels) { Size().reservedBottom = pixels > 0 ? pixels : 0; }

Screen::Area Screen::FreeArea() {
    const Runtime::ScreenSize& size = Size();
    const float width = static_cast<float>(size.width);
    const float height = static_cast<float>(size.height);
    const float bottom = static_cast<float>(ReservedBottom());
    Area area{size.freeMinX, size.freeMinY, size.freeMaxX, size.freeMaxY};
    area.minX = std::clamp(area.minX, 0.0f, width);
    area.maxX = std::clamp(area.maxX, 0.0f, width);
    // After ClearFreeArea all four edges are 0: with 100 pixels reserved both y values become 100,
    // which leaves no height.
    area.minY = std::clamp(area.minY, bottom, height);
    area.maxY = std::clamp(area.maxY, bottom, height);
    // Nothing set, or nothing left of it: the whole picture.
    if (area.maxX - area.minX < 1 || area.maxY - area.minY < 1) return {0, bottom, width, height};
    return area;
}

void Screen::SetFreeArea(Area area) {
    Runtime::ScreenSize& size = Size();
    size.freeMinX = area.minX;
    size.freeMinY = area.minY;
    size.freeMaxX = area.maxX;
    size.freeMaxY = area.maxY;
}

void Screen::SetSize(int width, int height) {
    Size().width = width > 0 ? width : 1;
    Size().height = height > 0 ? height : 1;
}

}  // namespace engine
