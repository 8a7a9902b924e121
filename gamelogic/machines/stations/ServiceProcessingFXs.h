#pragma once
// Particle effects that play while the station processes a client, and the
// station's sound as it starts serving one: a one-shot of `_audio`'s clip
// (no source, no sound). The sound follows the effects switch ("SetVertial"),
// plays at most once every `_soundGap` seconds, and is heard at full volume
// within `_fullVolumeDistance` metres (on the floor) of the point the main
// camera looks at, fading to silence at `_silentDistance`: the player hears
// the room on screen, not every station of the shop.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

class ServiceProcessingFXs : public engine::Component {
public:
    // The share of the volume heard `distance` metres from where the camera looks.
    static float HearingScale(float distance, float fullVolumeDistance, float silentDistance);
    // The point on the floor (at `floorY`) the main camera of this world looks
    // at; false without one.
    bool CameraLookPoint(float floorY, engine::Vector3& point) const;

    // The source the station's sound plays through; nullptr when it has none.
    const engine::AudioSource* Sound() const { return _audio.Get(); }

    static void Describe(engine::Fields<ServiceProcessingFXs>& f) {
        f.Field("_service", &ServiceProcessingFXs::_service).Required();
        f.Field("_fxSet", &ServiceProcessingFXs::_fxSet);
        f.Field("_audio", &ServiceProcessingFXs::_audio);
        f.Field("_soundGap", &ServiceProcessingFXs::_soundGap);
        f.Field("_fullVolumeDistance", &ServiceProcessingFXs::_fullVolumeDistance);
        f.Field("_silentDistance", &ServiceProcessingFXs::_silentDistance);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnProcessingChanged(bool processing);
    void Apply(bool processing);
    void PlaySound();

    engine::Ref<ClientService> _service;
    std::vector<engine::Ref<engine::ParticleEffect>> _fxSet;
    engine::Ref<engine::AudioSource> _audio;
    float _soundGap = 2;
    float _fullVolumeDistance = 6;
    float _silentDistance = 10;
    bool _subscribed = false;
    bool _soundPlayed = false;
    double _soundPlayedAt = 0;  // unscaled time
};

}  // namespace shopfloor
