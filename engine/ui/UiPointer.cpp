/*
 * Hands each press to one holder, a slider, a button or the joystick, and keeps that choice until
 * Up or Cancel, which is why Move needs no layout. In Down, Move and Up the input hears of the
 * event first, before a slider moves or a button clicks.
 */
#include "engine/ui/UiPointer.h"

#include "engine/input/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSlider.h"

namespace engine {

void UiPointer::Down(Vector2 at, const UiLayout& layout, Input& input) {
    _down = true;
    _at = at;
    const UiHitTarget* hit = layout.HitAt(at);
    input.PointerPress(at, hit != nullptr);
    if (hit) {
        // Buttons and sliders never start the joystick, even those that take no input now.
        if (!hit->interactable) return;
        if (hit->slider) {
            _dragged = hit->slider;
            // Copied because the hit belongs to the layout, whose list is refilled by the next
            // Build while the drag goes on.
            _draggedRect = hit->rect;
            hit->slider->DragTo(at.x, hit->rect.min.x, hit->rect.max.x);
        } else {
            _pressed = hit->button;
        }
        return;
    }
    joystick.Press(at);
    input.SetJoystick(joystick.Axis());
}

void UiPointer::Move(Vector2 at, Input& input) {
    _at = at;
    input.PointerMove(at);
    if (UiSlider* slider = _dragged.Get()) slider->DragTo(at.x, _draggedRect.min.x, _draggedRect.max.x);
    if (!joystick.Held()) return;
    joystick.Drag(at);
    input.SetJoystick(joystick.Axis());
}

void UiPointer::Up(Vector2 at, const UiLayout& layout, Input& input) {
    _down = false;
    _at = at;
    input.PointerRelease(at);
    if (UiSlider* slider = _dragged.Get()) {
        slider->DragTo(at.x, _draggedRect.min.x, _draggedRect.max.x);
        _dragged = nullptr;
    }
    if (UiButton* pressed = _pressed.Get()) {
        // Cleared before Click, so a handler that asks for PressedButton finds none.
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
    _dragged = nullptr;
    // A release is sent only for a press still open, at the last known position.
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
