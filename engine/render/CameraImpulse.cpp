/*
 * Keeps a timed, fading shake per component and sums the shakes of one world. Enabling puts the
 * component on a list held by the runtime, GenerateImpulse starts its clock, Update advances it
 * and TotalOffset reads the result.
 */
#include "engine/render/CameraImpulse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
struct EnabledImpulseList {
    std::vector<CameraImpulse*> impulses;
};
std::vector<CameraImpulse*>& EnabledImpulses(const World& world) {
    return world.GetRuntime().Get<EnabledImpulseList>().impulses;
}
constexpr float kTwoPi = 6.28318530717958647692f;
}  // namespace

void CameraImpulse::GenerateImpulse() {
    // A zero duration starts nothing, as CurrentOffset divides by it.
    _shaking = duration > 0 && amplitude != 0;
    _elapsed = 0;
}

Vector3 CameraImpulse::CurrentOffset() const {
    if (!_shaking) return Vector3::Zero();
    const float left = 1.0f - std::clamp(_elapsed / duration, 0.0f, 1.0f);
    // Squaring makes the fade steep at first: with the defaults, 0.2 s in, `left` is 0.5 and the
    // strength 0.3 * 0.25 = 0.075.
    const float strength = amplitude * left * left;
    const float phase = kTwoPi * frequency * _elapsed;
    // Two unrelated waves, so the shake does not run along one line.
    return {std::sin(phase) * strength, std::sin(phase * 1.37f + 1.1f) * 0.8f * strength, 0};
}

Vector3 CameraImpulse::TotalOffset(const World& world) {
    Vector3 sum;
    for (const CameraImpulse* impulse : EnabledImpulses(world)) {
        // The list spans the runtime's worlds, so those of other worlds are skipped.
        if (impulse->_shaking && &impulse->GetWorld() == &world) sum += impulse->CurrentOffset();
    }
    return sum;
}

void CameraImpulse::Update() {
    if (!_shaking) return;
    _elapsed += GetTime().deltaTime;
    if (_elapsed >= duration) _shaking = false;
}

void CameraImpulse::OnEnable() { EnabledImpulses(GetWorld()).push_back(this); }

void CameraImpulse::OnDisable() {
    // Enabling again must not resume a half-finished shake.
    _shaking = false;
    std::erase(EnabledImpulses(GetWorld()), this);
}

}  // namespace engine
