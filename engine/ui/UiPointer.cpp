#include "engine/ui/UiPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void UiPointer::Down(Vector2 at, const UiLayout& layout, Input& input) {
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
    input.PointerMove(at);
    if (!joystick.Held()) return;
    joystick.Drag(at);
    input.SetJoystick(joystick.Axis());
}

void UiPointer::Up(Vector2 at, const UiLayout& layout, Input& input) {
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
