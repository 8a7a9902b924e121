/*
 * Plays haptic calls as controller rumble. The constructor starts SDL's game controller subsystem
 * and registers a callback that leads to Play, which looks up a controller and sends it motor
 * strengths and a duration. The callback captures this object's address, so the destructor removes
 * it before closing the controller and the subsystem.
 */
#include "engine/input/device/ControllerRumble.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Strengths of the low and high frequency motors, from 0 to 0xFFFF, and the length in
// milliseconds.
struct Rumble {
    Uint16 low, high;
    Uint32 ms;
};

Rumble RumbleOf(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return {0x1800, 0x2000, 20};
        case HapticKind::Success: return {0x3000, 0x5000, 80};
        case HapticKind::Failure: return {0x7000, 0x4000, 150};
        case HapticKind::LightImpact: return {0x2800, 0x3000, 40};
        case HapticKind::MediumImpact: return {0x5000, 0x6000, 60};
        case HapticKind::HeavyImpact: return {0xA000, 0xC000, 90};
    }
    return {0, 0, 0};
}

}  // namespace

ControllerRumble::ControllerRumble() {
    _ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_ready) {
        Log::Info(std::string("Controller rumble: no game controller support: ") + SDL_GetError());
        return;
    }
    Haptics::SetBackend([this](HapticKind kind) { Play(kind); });
}

ControllerRumble::~ControllerRumble() {
    // After a failed start no backend was set and no subsystem is held, so there is nothing to
    // undo.
    if (!_ready) return;
    Haptics::SetBackend({});
    if (_controller) SDL_GameControllerClose(_controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

_SDL_GameController* ControllerRumble::Controller() {
    // Attachment is checked on each call, so an unplugged controller is closed and replaced at the
    // next haptic without handling any device events.
    if (_controller && SDL_GameControllerGetAttached(_controller)) return _controller;
    if (_controller) SDL_GameControllerClose(_controller);
    _controller = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        _controller = SDL_GameControllerOpen(i);
        if (_controller) break;
    }
    return _controller;
}

void ControllerRumble::Play(HapticKind kind) {
    SDL_GameController* controller = Controller();
    if (!controller) return;
    const Rumble r = RumbleOf(kind);
    SDL_GameControllerRumble(controller, r.low, r.high, r.ms);
}

}  // namespace engine
