#pragma once
// Input as game code reads it during a frame. Sources (the window, a replay
// script, a test) feed events at any time; they take effect at the start of
// the next frame, so a frame sees one consistent state.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

enum class Key : std::uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Escape,
    Space,
    Return,
    Tab,
    Backspace,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Back,
    Home,
    Count
};

// Key names as printed on the key: "N", "1", "Escape", "Space", "Up", ...
std::optional<Key> ParseKey(std::string_view name);
std::string KeyName(Key key);

class Input {
public:
    // --- keyboard ---
    bool GetKey(Key key) const { return _keys[Index(key)].held; }
    bool GetKeyDown(Key key) const { return _keys[Index(key)].down; }
    bool GetKeyUp(Key key) const { return _keys[Index(key)].up; }
    // The standard axes "Horizontal" (A/D, arrows) and "Vertical" (W/S, arrows): -1, 0 or 1.
    float GetAxis(std::string_view name) const;

    // --- on-screen joystick and its button ---
    Vector2 JoystickAxis() const { return _joystick; }
    float GetJoystickAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // --- primary pointer (screen pixels, origin bottom left) ---
    bool PointerHeld() const { return _pointer.held; }
    bool PointerDown() const { return _pointer.down; }
    bool PointerUp() const { return _pointer.up; }
    Vector2 PointerPosition() const { return _pointerPosition; }
    // The latest press went down on the UI (a button or a slider): what lies
    // behind the UI is not pressed.
    bool PointerOverUi() const { return _pointerOverUi; }

    // --- sources ---
    void PressKey(Key key) { _queue.push_back({EventKind::KeyDown, key, {}, {}}); }
    void ReleaseKey(Key key) { _queue.push_back({EventKind::KeyUp, key, {}, {}}); }
    void SetJoystick(Vector2 axis) { _queue.push_back({EventKind::Joystick, Key::None, axis, {}}); }
    void PressButton(std::string name) { _queue.push_back({EventKind::ButtonDown, Key::None, {}, std::move(name)}); }
    void ReleaseButton(std::string name) { _queue.push_back({EventKind::ButtonUp, Key::None, {}, std::move(name)}); }
    void PointerPress(Vector2 at, bool overUi = false) {
        _queue.push_back({EventKind::PointerDown, Key::None, at, {}, overUi});
    }
    void PointerRelease(Vector2 at) { _queue.push_back({EventKind::PointerUp, Key::None, at, {}}); }
    void PointerMove(Vector2 at) { _queue.push_back({EventKind::PointerMove, Key::None, at, {}}); }

    // Called by the world at the start of every frame.
    void BeginFrame();

private:
    struct State {
        bool held = false, down = false, up = false;
        void Press() {
            if (!held) {
                held = true;
                down = true;
            }
        }
        void Release() {
            if (held) {
                held = false;
                up = true;
            }
        }
        void NewFrame() { down = up = false; }
    };
    enum class EventKind { KeyDown, KeyUp, Joystick, ButtonDown, ButtonUp, PointerDown, PointerUp, PointerMove };
    struct Event {
        EventKind kind;
        Key key;
        Vector2 at;
        std::string name;
        bool overUi = false;
    };
    struct Button {
        std::string name;
        State state;
    };

    static size_t Index(Key key) { return static_cast<size_t>(key); }
    Button& FindButton(const std::string& name);

    std::array<State, static_cast<size_t>(Key::Count)> _keys{};
    std::vector<Button> _buttons;
    State _pointer;
    Vector2 _pointerPosition;
    bool _pointerOverUi = false;
    Vector2 _joystick;
    std::vector<Event> _queue;
    std::vector<Event> _applying;
};

}  // namespace engine
