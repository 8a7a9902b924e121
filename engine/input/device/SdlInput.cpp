/*
 * Translates SDL events, one per call, into engine input. Keys go straight to Input, while
 * left-button and motion events go to UiPointer together with Input, in drawable pixels. Keys with
 * no engine counterpart and other event types are ignored.
 */
#include "engine/input/device/SdlInput.h"

#include <SDL.h>

#include "engine/ui/UiPointer.h"

namespace engine {

std::optional<Key> KeyFromSdl(int code) {
    // SDL's letter codes are the lowercase ASCII values, so SDLK_c is 2 past SDLK_a and gives
    // Key::C.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    // The digits of the main row only; the keypad has codes of its own.
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Alpha0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_UP: return Key::UpArrow;
        case SDLK_DOWN: return Key::DownArrow;
        case SDLK_LEFT: return Key::LeftArrow;
        case SDLK_RIGHT: return Key::RightArrow;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        // Android's Back button arrives as this code.
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_AC_HOME: return Key::Home;
        default: return std::nullopt;
    }
}

void FeedSdlEvent(const SDL_Event& event, Input& input, UiPointer& pointer, const UiLayout& layout, float scale,
                  int height) {
    auto at = [&](int x, int y) {
        // The height is already in drawable pixels, so y is scaled before it is flipped: with
        // scale 2 and height 1200, window point (100, 50) becomes (200, 1100).
        return Vector2{static_cast<float>(x) * scale, static_cast<float>(height) - static_cast<float>(y) * scale};
    };
    switch (event.type) {
        case SDL_KEYDOWN:
            // SDL repeats the key-down event while a key stays down; only the first one is a
            // press.
            if (event.key.repeat) break;
            if (auto key = KeyFromSdl(event.key.keysym.sym)) input.PressKey(*key);
            break;
        case SDL_KEYUP:
            if (auto key = KeyFromSdl(event.key.keysym.sym)) input.ReleaseKey(*key);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.Down(at(event.button.x, event.button.y), layout, input);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer.Up(at(event.button.x, event.button.y), layout, input);
            break;
        case SDL_MOUSEMOTION: pointer.Move(at(event.motion.x, event.motion.y), input); break;
        case SDL_WINDOWEVENT:
            // Once focus is gone the button's release may go to another window, so the pointer is
            // cancelled instead of waiting for it.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer.Cancel(input);
            break;
        default: break;
    }
}

}  // namespace engine
