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
    return std::clamp(size.reservedBottom, 0, size.height - 1);
}

void Screen::SetReservedBottom(int pixels) { Size().reservedBottom = pixels > 0 ? pixels : 0; }

void Screen::SetSize(int width, int height) {
    Size().width = width > 0 ? width : 1;
    Size().height = height > 0 ? height : 1;
}

}  // namespace engine
