/*
 * Keeps a station's effects in step with its service: each processing event starts or stops the
 * whole effect set, and a change to processing also tries the sound. Start applies the state of
 * that moment, so a component that begins late still matches the service. A sound attempt checks
 * the source and the switch first, then the repeat gap, then the volume worked out from the
 * camera's look point.
 */
#include "gamelogic/machines/stations/ServiceProcessingFXs.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/clients/ClientService.h"
#include "infrastructure/saveload/RavoTool.h"

namespace shopfloor {

void ServiceProcessingFXs::Start() {
    if (!_service) return;
    _service->ProcessingStatusChangeEvent.Add(this, &ServiceProcessingFXs::OnProcessingChanged);
    _subscribed = true;
    Apply(_service->IsProcessing());  // a client already in service is not a new one: no sound
}

void ServiceProcessingFXs::OnDestroy() {
    // Removes the handler only if Start got as far as adding it and the service still exists.
    if (_subscribed && _service)
        _service->ProcessingStatusChangeEvent.Remove(this, &ServiceProcessingFXs::OnProcessingChanged);
}

void ServiceProcessingFXs::OnProcessingChanged(bool processing) {
    Apply(processing);
    if (processing) PlaySound();
}

void ServiceProcessingFXs::Apply(bool processing) {
    for (const auto& fx : _fxSet) {
        if (!fx) continue;
        if (processing) {
            fx->Play();
        } else {
            fx->Stop();
        }
    }
}

// Linear fade between the two distances: with 6 and 10, a distance of 8 gives (10 - 8) / (10 - 6)
// = 0.5. If both distances are equal, one of the first two returns is taken, so the division never
// sees zero.
float ServiceProcessingFXs::HearingScale(float distance, float fullVolumeDistance, float silentDistance) {
    if (distance <= fullVolumeDistance) return 1;
    if (distance >= silentDistance) return 0;
    return (silentDistance - distance) / (silentDistance - fullVolumeDistance);
}

bool ServiceProcessingFXs::CameraLookPoint(float floorY, engine::Vector3& point) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || &camera->GetWorld() != &GetWorld()) return false;
    const engine::Vector3 from = camera->ViewPosition();
    const engine::Vector3 forward = camera->ViewRotation() * engine::Vector3::Forward();
    // Looking level or up, the view meets no floor: the camera's own spot stands in.
    point = forward.y < -0.01f ? from + forward * ((floorY - from.y) / forward.y) : from;
    return true;
}

void ServiceProcessingFXs::PlaySound() {
    if (!_audio || !RavoTool::IsVertial()) return;
    const double now = GetTime().unscaledTime;
    // _soundPlayed lets the first sound through even when the clock is still below _soundGap,
    // since _soundPlayedAt starts at 0.
    if (_soundPlayed && now - _soundPlayedAt < _soundGap) return;
    // Full volume stays in force when this world has no main camera to measure from.
    float scale = 1;
    const engine::Vector3 at = GetSceneObject().Position();
    engine::Vector3 look;
    if (CameraLookPoint(at.y, look)) {
        const float distance = std::hypot(at.x - look.x, at.z - look.z);
        scale = HearingScale(distance, _fullVolumeDistance, _silentDistance);
    }
    if (scale <= 0) return;  // out of earshot: nothing heard, and the gap is not taken
    _soundPlayed = true;
    _soundPlayedAt = now;
    _audio->PlayOneShot(_audio->clip, scale);
}

}  // namespace shopfloor
