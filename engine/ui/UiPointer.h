#pragma once
// The primary pointer (mouse or finger) on the game screen. Every press, move
// and release reaches the input's pointer. A press on a UI button holds that
// button, and releasing over the same button clicks it (UiButton::Click, as
// replays and tests do). A press on a slider sets its value under the pointer
// and drags it until the release, wherever the pointer goes. Such presses
// reach the input as over the UI, so the colliders behind stay unpressed.
// A press anywhere else starts the on-screen joystick
// where the finger went down: dragging feeds the joystick axes, releasing
// centres them.
#include "engine/math/Vector.h"
#include "engine/ui/UiLayout.h"
#include "engine/scene/Object.h"

namespace engine {

class Input;
class UiButton;
class UiSlider;

class ScreenJoystick {
public:
    float radius = 80;  // screen pixels of a full deflection

    void Press(Vector2 at) {
        _held = true;
        _origin = _at = at;
    }
    void Drag(Vector2 at) {
        if (_held) _at = at;
    }
    void Release() { _held = false; }

    bool Held() const { return _held; }
    Vector2 Origin() const { return _origin; }
    // The knob: where the finger is, kept within the radius of the origin.
    Vector2 Knob() const { return _origin + Axis() * radius; }
    // -1..1 on each axis, at most 1 long; zero when released.
    Vector2 Axis() const {
        if (!_held || radius <= 0) return {};
        const Vector2 d = (_at - _origin) * (1.0f / radius);
        const float length = d.Magnitude();
        return length > 1 ? d * (1.0f / length) : d;
    }

private:
    bool _held = false;
    Vector2 _origin;
    Vector2 _at;
};

class UiPointer {
public:
    ScreenJoystick joystick;

    // Screen pixels, origin bottom left.
    void Down(Vector2 at, const UiLayout& layout, Input& input);
    void Move(Vector2 at, Input& input);
    void Up(Vector2 at, const UiLayout& layout, Input& input);
    // The pointer went away (the window lost the focus): release what it
    // holds without clicking, so nothing keeps walking.
    void Cancel(Input& input);

    UiButton* PressedButton() const { return _pressed.Get(); }
    UiSlider* DraggedSlider() const { return _dragged.Get(); }

private:
    Ref<UiButton> _pressed;
    Ref<UiSlider> _dragged;
    UiScreenRect _draggedRect;  // where the dragged slider was when pressed
    bool _down = false;
    Vector2 _at;
};

}  // namespace engine
