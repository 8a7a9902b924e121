#include "engine/platform/Screen.h"

#include "engine/core/Runtime.h"

namespace engine {

static_assert(Screen::kDefaultWidth == Runtime::kDefaultScreenWidth &&
              Screen::kDefaultHeight == Runtime::kDefaultScreenHeight);

namespace {
Runtime::ScreenSize& Size() { return Runtime::Current("engine::Screen").screen; }
}  // namespace

int Screen::Width() { return Size().width; }
int Screen::Height() { return Size().height; }

void Screen::SetSize(int width, int height) {
    Size().width = width > 0 ? width : 1;
    Size().height = height > 0 ? height : 1;
}

}  // namespace engine
