#include "engine/ui/UiPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void UiPointer::Down(Vector2 at, const UiLayout& layout, Input& input) {
    _down = true;
    _at = at;
    input.PointerPress(at);
    if (const UiHitTarget* hit = layout.HitAt(at)) {
        // Buttons never start the joystick, even those that take no clicks now.
        if (hit->interactable) _pressed = hit->button;
        return;
    }
    joystick.Press(at);
    input.SetJoystick(joystick.Axis());
}

void UiPointer::Move(Vector2 at, Input& input) {
    _at = at;
    input.PointerMove(at);
    if (!joystick.Held()) return;
    joystick.Drag(at);
    input.SetJoystick(joystick.Axis());
}

void UiPointer::Up(Vector2 at, const UiLayout& layout, Input& input) {
    _down = false;
    _at = at;
    input.PointerRelease(at);
    if (UiButton* pressed = _pressed.Get()) {
        _pressed = nullptr;
        const UiHitTarget* hit = layout.HitAt(at);
        if (hit && hit->button == pressed && hit->interactable) pressed->Click();
    }
    if (joystick.Held()) {
        joystick.Release();
        input.SetJoystick({0, 0});
    }
}

}  // namespace engine

namespace engine {

void UiPointer::Cancel(Input& input) {
    _pressed = nullptr;
    if (_down) {
        _down = false;
        input.PointerRelease(_at);
    }
    if (joystick.Held()) {
        joystick.Release();
        input.SetJoystick({0, 0});
    }
}

}  // namespace engine
