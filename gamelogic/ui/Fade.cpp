/*
 * Keeps one fade image alive across scenes and runs its opacity changes as a routine, one at a
 * time.
 */
#include "gamelogic/ui/Fade.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace shopfloor {

void Fade::Awake() {
    if (_instance->Get() && _instance->Get() != this) {
        GetWorld().Destroy(&GetSceneObject());
        return;
    }
    _instance = this;
    GetWorld().DontDestroyOnLoad(&GetSceneObject());
    SetAlpha(_isOn ? 1.0f : 0.0f);
}

void Fade::FadeOn(float duration) {
    // Two routines at once would both write the alpha, so the running one ends first.
    StopRoutine(_routine);
    _routine = StartRoutine(FadeRoutine(1.0f, duration));
}

void Fade::FadeOff(float duration) {
    StopRoutine(_routine);
    _routine = StartRoutine(FadeRoutine(0.0f, duration));
}

engine::Routine Fade::FadeRoutine(float target, float duration) {
    // Starting from the current alpha avoids a jump when a fade is interrupted: 0.25 to 1 over 2 s
    // passes 0.625 after 1 s.
    const float start = _image->color.a;
    float t = 0;
    while (t < duration) {
        t += GetTime().unscaledDeltaTime;
        SetAlpha(start + (target - start) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
    // A duration of 0 skips the loop and lands here directly.
    SetAlpha(target);
}

void Fade::SetAlpha(float alpha) {
    engine::Color color = _image->color;
    color.a = alpha;
    _image->color = color;
    _color = color;
}

}  // namespace shopfloor
