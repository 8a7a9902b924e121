/*
 * Turns queued events into per-frame state for keys, named buttons, joystick and pointer, and
 * converts keys to and from names. Sources append to _queue; BeginFrame clears the previous
 * frame's edges and then replays the queue in order, so it has to run before the frame's readers.
 * An edge is recorded only on a real change of held. A press and release queued together therefore
 * show both down and up in one frame, with held already false.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
struct NamedKey {
    const char* name;
    Key key;
};
// Return and Enter share one key, and KeyName takes the first match, so Return must stay ahead of
// Enter to remain the printed name.
constexpr NamedKey kNamedKeys[] = {
    {"Escape", Key::Escape},
    {"Space", Key::Space},
    {"Return", Key::Return},
    {"Enter", Key::Return},
    {"Tab", Key::Tab},
    {"Backspace", Key::Backspace},
    {"Up", Key::UpArrow},
    {"Down", Key::DownArrow},
    {"Left", Key::LeftArrow},
    {"Right", Key::RightArrow},
    {"LeftShift", Key::LeftShift},
    {"RightShift", Key::RightShift},
    {"LeftControl", Key::LeftControl},
    {"RightControl", Key::RightControl},
    {"Back", Key::Back},
    {"Home", Key::Home},
};
}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    // Single characters match in either case, longer names only exactly: "w" gives Key::W, but
    // "space" gives nothing.
    if (name.size() == 1) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        // Relies on the enum keeping its letters and digits in unbroken order, as KeyName does:
        // 'C' gives A + 2.
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
        return std::nullopt;
    }
    for (const auto& named : kNamedKeys) {
        if (name == named.name) return named.key;
    }
    return std::nullopt;
}

std::string KeyName(Key key) {
    const int k = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z) return std::string(1, static_cast<char>('A' + (k - static_cast<int>(Key::A))));
    if (key >= Key::Alpha0 && key <= Key::Alpha9)
        return std::string(1, static_cast<char>('0' + (k - static_cast<int>(Key::Alpha0))));
    for (const auto& named : kNamedKeys) {
        if (named.key == key) return named.name;
    }
    return "None";
}

float Input::GetAxis(std::string_view name) const {
    auto held = [this](Key k) { return _keys[Index(k)].held; };
    if (name == "Horizontal") {
        // Opposite directions held together cancel to 0, and two keys for the same direction count
        // once.
        return (held(Key::D) || held(Key::RightArrow) ? 1.0f : 0.0f) -
               (held(Key::A) || held(Key::LeftArrow) ? 1.0f : 0.0f);
    }
    if (name == "Vertical") {
        return (held(Key::W) || held(Key::UpArrow) ? 1.0f : 0.0f) -
               (held(Key::S) || held(Key::DownArrow) ? 1.0f : 0.0f);
    }
    return 0.0f;
}

float Input::GetJoystickAxis(std::string_view name) const {
    if (name == "Horizontal") return _joystick.x;
    if (name == "Vertical") return _joystick.y;
    return 0.0f;
}

bool Input::GetButton(std::string_view name) const {
    // A name that has had no event yet reads as not held, and no entry is made for it.
    for (const Button& b : _buttons) {
        if (b.name == name) return b.state.held;
    }
    return false;
}

bool Input::GetButtonUp(std::string_view name) const {
    for (const Button& b : _buttons) {
        if (b.name == name) return b.state.up;
    }
    return false;
}

// The reference is good only until another new name is added, because push_back may move the
// elements.
Input::Button& Input::FindButton(const std::string& name) {
    for (Button& b : _buttons) {
        if (b.name == name) return b;
    }
    _buttons.push_back({name, {}});
    return _buttons.back();
}

void Input::BeginFrame() {
    for (State& s : _keys) s.NewFrame();
    for (Button& b : _buttons) b.state.NewFrame();
    _pointer.NewFrame();
    // _applying is empty here, so the swap leaves an empty queue, and the two vectors keep reusing
    // their storage.
    _applying.swap(_queue);
    for (const Event& e : _applying) {
        switch (e.kind) {
            case EventKind::KeyDown: _keys[Index(e.key)].Press(); break;
            case EventKind::KeyUp: _keys[Index(e.key)].Release(); break;
            case EventKind::Joystick:
                _joystick = {std::clamp(e.at.x, -1.0f, 1.0f), std::clamp(e.at.y, -1.0f, 1.0f)};
                break;
            case EventKind::ButtonDown: FindButton(e.name).state.Press(); break;
            case EventKind::ButtonUp: FindButton(e.name).state.Release(); break;
            case EventKind::PointerDown:
                _pointerPosition = e.at;
                // Only the press that begins a hold decides this; another press while held leaves
                // it alone.
                if (!_pointer.held) _pointerOverUi = e.overUi;
                _pointer.Press();
                break;
            case EventKind::PointerUp:
                _pointerPosition = e.at;
                _pointer.Release();
                break;
            case EventKind::PointerMove: _pointerPosition = e.at; break;
        }
    }
    _applying.clear();
}

}  // namespace engine
