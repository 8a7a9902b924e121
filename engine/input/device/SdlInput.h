#pragma once
// SDL's keyboard and mouse events as engine input. Touches arrive as the
// mouse events SDL makes of them.
#include <optional>

#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class UiLayout;
class UiPointer;

std::optional<Key> KeyFromSdl(int sdlKeycode);

// `scale` turns window coordinates into drawable pixels; `height` is the
// drawable height (the pointer's origin is the bottom left corner).
void FeedSdlEvent(const SDL_Event& event, Input& input, UiPointer& pointer, const UiLayout& layout, float scale,
                  int height);

}  // namespace engine
