/*
 * Turns SDL game controller events into joystick input, the Escape key and moves of the UI focus.
 * Feed takes one event at a time and returns true for the controller events it handles, even when
 * it ignores their content, and false for other events. Each open controller has a Pad with its
 * last stick position, while _steering is shared by all pads and tells whether the last joystick
 * value sent was off centre.
 */
#include "engine/input/device/GameControllers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UiFocus.h"

namespace engine {

GameControllers::GameControllers() {
    _ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!_ready) Log::Info(std::string("Game controllers: no support: ") + SDL_GetError());
}

GameControllers::~GameControllers() {
    // SDL counts the starts of a subsystem, so only a successful one may be matched by a quit. The
    // controllers are closed before that, while the subsystem still runs.
    if (!_ready) return;
    for (Pad& pad : _pads) SDL_GameControllerClose(pad.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL's axes run from -32768 to 32767, so dividing by 32767 can land just beyond 1 in size; the
// clamp trims that.
Vector2 GameControllers::StickAxis(int x, int y) {
    // Up on the stick is up on the screen: SDL's y grows downwards.
    const Vector2 raw{std::clamp(static_cast<float>(x) / 32767.0f, -1.0f, 1.0f),
                      std::clamp(-static_cast<float>(y) / 32767.0f, -1.0f, 1.0f)};
    // The dead zone is tested on the length, not on each axis, so a slight tilt to one side of a
    // strong push is kept.
    const float length = raw.Magnitude();
    if (length <= kDeadZone) return {};
    // From the dead zone's edge to full deflection, at most 1 long.
    const float scaled = std::min((length - kDeadZone) / (1.0f - kDeadZone), 1.0f);
    // Dividing by the length leaves the direction. A corner push of (1, 1) is about 1.41 long, is
    // scaled to 1 and comes out near (0.71, 0.71).
    return raw * (scaled / length);
}

void GameControllers::Steer(Pad& pad, Input& input) {
    const Vector2 axis = StickAxis(pad.x, pad.y);
    const bool off = axis.x != 0 || axis.y != 0;
    // The return to centre is sent once, then nothing until the stick leaves the dead zone again.
    // Without this, jitter of a resting stick would keep overwriting a joystick value set by
    // another source.
    if (!off && !_steering) return;
    input.SetJoystick(axis);
    _steering = off;
}

bool GameControllers::Feed(const SDL_Event& event, Input& input, UiFocus& focus, const UiLayout& layout) {
    auto find = [this](SDL_JoystickID id) {
        return std::find_if(_pads.begin(), _pads.end(), [id](const Pad& pad) { return pad.instance == id; });
    };
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // Here `which` is a device index; in the other controller events it is the instance id
            // that `find` compares.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (!controller) {
                Log::Warning(std::string("Game controller: could not open it: ") + SDL_GetError());
                return true;
            }
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (find(id) != _pads.end()) {
                // Opening a controller that is already open adds a reference to it in SDL, and
                // this close gives that one back; the pad in the list keeps its own.
                SDL_GameControllerClose(controller);  // already open
                return true;
            }
            _pads.push_back({controller, id});
            const char* name = SDL_GameControllerName(controller);
            Log::Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto pad = find(event.cdevice.which);
            if (pad == _pads.end()) return true;
            SDL_GameControllerClose(pad->controller);
            _pads.erase(pad);
            Log::Info("Game controller disconnected");
            // An unplugged stick sends no return to centre, so the joystick would otherwise stay
            // pushed.
            if (_steering) {
                input.SetJoystick({0, 0});
                _steering = false;
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto pad = find(event.caxis.which);
            if (pad == _pads.end()) return true;
            // An event carries one axis only. The pad keeps the other, so Steer always works from
            // both; the remaining axes, such as triggers, are ignored.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad->x = event.caxis.value;
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pad->y = event.caxis.value;
            else
                return true;
            Steer(*pad, input);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (find(event.cbutton.which) == _pads.end()) return true;
            Button(event.cbutton.button, event.type == SDL_CONTROLLERBUTTONDOWN, input, focus, layout);
            return true;
        default: return false;
    }
}

void GameControllers::Button(int button, bool down, Input& input, UiFocus& focus, const UiLayout& layout) {
    // Start is Escape, held as long as the button; the rest act when pressed.
    if (button == SDL_CONTROLLER_BUTTON_START) {
        if (down)
            input.PressKey(Key::Escape);
        else
            input.ReleaseKey(Key::Escape);
        return;
    }
    // Releases stop here, so one press moves the focus or presses a control once.
    if (!down) return;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: focus.Move(UiFocus::Direction::Up, layout); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: focus.Move(UiFocus::Direction::Down, layout); break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: focus.Move(UiFocus::Direction::Left, layout); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: focus.Move(UiFocus::Direction::Right, layout); break;
        case SDL_CONTROLLER_BUTTON_A: focus.Press(layout); break;
        case SDL_CONTROLLER_BUTTON_B: focus.Back(layout); break;
        default: break;
    }
}

}  // namespace engine
