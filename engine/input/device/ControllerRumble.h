#pragma once
// Haptics on the desktop: the rumble of the first connected game controller
// (SDL game controller). While it lives it is the haptics backend; without a
// controller a haptic call does nothing more than the desktop backend does.
#include "engine/platform/Haptics.h"

struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name for SDL_GameController

namespace engine {

class ControllerRumble {
public:
    ControllerRumble();
    ~ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    void Play(HapticKind kind);

private:
    // The first controller, opened when one is plugged in.
    _SDL_GameController* Controller();

    _SDL_GameController* _controller = nullptr;
    bool _ready = false;
};

}  // namespace engine
