/*
 * Update turns pointer input into a target, then eases position, scale and tilt towards their
 * goals by shares of the unscaled frame time. A press starts the Press routine, which sets
 * _canScale on a later frame, and a release stops it. Start has to run first, because it sets the
 * resting place and the base scale that Update works from.
 */
#include "gamelogic/ui/MarketingHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"

namespace shopfloor {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The clamped t makes a very long frame land on b instead of going past it.
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
}  // namespace

float MarketingHand::ScaleFactor() const {
    const auto* canvas = GetSceneObject().GetComponentInParent<engine::UiCanvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

engine::Vector3 MarketingHand::Position() const {
    const engine::Vector3 local = GetSceneObject().LocalPosition();
    const float scale = ScaleFactor();
    return {local.x * scale, local.y * scale, local.z};
}

void MarketingHand::SetPosition(engine::Vector3 screen) {
    const float scale = ScaleFactor();
    // The inverse of Position: with a scale factor of 2, screen x 300 is stored as local x 150.
    GetSceneObject().SetLocalPosition({screen.x / scale, screen.y / scale, screen.z});
}

void MarketingHand::Start() {
    _defaultPos = {static_cast<float>(engine::Screen::Width()) + 200, -100, 0};
    SetPosition(_defaultPos);
    _target = _defaultPos;
    _defaultScale = GetSceneObject().LocalScale();
}

void MarketingHand::Update() {
    const engine::Input& input = GetWorld().GetInput();
    const float u = GetTime().unscaledDeltaTime;
    const engine::Vector2 pointer = input.PointerPosition();

    if (input.PointerDown()) {
        _target = {pointer.x, pointer.y, 0};
        _defaultPos.y = pointer.y;
        _speed = 30;
        _currentDelay = 0;
        // A routine left from an earlier press would otherwise set _canScale in the middle of this
        // one.
        if (_scaler) StopRoutine(_scaler);
        _scaler = StartRoutine(Press());
        _canScale = false;
    } else if (input.PointerHeld()) {
        _target = {pointer.x, pointer.y, 0};
        _defaultPos.y = Lerp(_defaultPos.y, pointer.y, u);
        _currentDelay = 0;
    } else if (input.PointerUp()) {
        _defaultPos.y -= static_cast<float>(engine::Random::Range(-200, 199));
        if (_scaler) StopRoutine(_scaler);
        _scaler = {};
        _canScale = false;
    }

    // Presses and held frames reset this to zero, so it grows only while the pointer is idle. Once
    // it reaches _delayMax the hand heads for its resting place, at speed 4 instead of the 30 of a
    // press.
    _currentDelay += u;
    if (_currentDelay >= _delayMax) {
        _target = _defaultPos;
        _speed = 4;
    }

    engine::SceneObject& self = GetSceneObject();
    const float f = _canScale ? 1.0f : 1.1f;
    const engine::Vector3 scale = self.LocalScale();
    // Closes part of the gap to the goal size: a frame of 0.02 s gives 0.4, so 40 % of what is
    // left.
    self.SetLocalScale(scale + (_defaultScale * f - scale) * Clamp01(u * 20));

    const engine::Vector3 position = Position();
    const engine::Vector3 moved = position + (_target - position) * Clamp01(u * _speed);
    SetPosition(moved);
    _lastPos = moved;

    // At least 1, so that a zero-sized screen does not divide by zero below.
    const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(engine::Screen::Height(), 1));
    _p = _p + (engine::Vector3{_target.x / width, _target.y / height, 0} - _p) * Clamp01(u * 10);
    const float r = Clamp01((_p.x + _p.y) * 0.5f);
    // The tilt runs from 35 degrees at the bottom left to -15 at the top right; the middle of the
    // screen gives r = 0.5 and so 10 degrees.
    self.SetLocalRotation(engine::Quaternion::Euler(0, 0, 35 - 50 * r));
}

engine::Routine MarketingHand::Press() {
    _canScale = false;
    // Tested after the frame ticks (routines resume after Update), once a frame.
    do {
        co_await engine::WaitForNextFrame{};
    } while ((Position() - _lastPos).Magnitude() > 1);
    _canScale = true;
}

}  // namespace shopfloor
