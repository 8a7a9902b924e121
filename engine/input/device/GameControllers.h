#pragma once
// Game controllers (SDL game controller) as input, plugged in and out while
// the game runs: the left stick steers like the on-screen joystick, Start
// is Escape (the settings), and the d-pad, A and B work the panels through
// the UI focus (engine/ui/UiFocus.h). The stick feeds the joystick only when
// it moves, so a mouse drag and a resting stick do not fight; letting go of
// it centres the joystick once. Rumble is ControllerRumble's.
#include <vector>

#include "engine/math/Vector.h"

union SDL_Event;
struct _SDL_GameController;  // NOLINT(bugprone-reserved-identifier): SDL's own name

namespace engine {

class Input;
class UiFocus;
class UiLayout;

class GameControllers {
public:
    // Inside the stick's dead zone (a share of full deflection) it rests.
    static constexpr float kDeadZone = 0.2f;

    // Starts SDL's game controller support; controllers already plugged in
    // arrive as added events like those plugged in later.
    GameControllers();
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Takes a controller's event; false for any other event.
    bool Feed(const SDL_Event& event, Input& input, UiFocus& focus, const UiLayout& layout);
    int Count() const { return static_cast<int>(_pads.size()); }

    // A raw stick (-32768..32767 on each axis, y down) as the joystick's axes.
    static Vector2 StickAxis(int x, int y);

private:
    struct Pad {
        _SDL_GameController* controller;
        int instance;
        int x = 0, y = 0;
    };
    void Steer(Pad& pad, Input& input);
    void Button(int button, bool down, Input& input, UiFocus& focus, const UiLayout& layout);

    bool _ready = false;
    std::vector<Pad> _pads;
    bool _steering = false;  // the last axes sent were off centre
};

}  // namespace engine
