/*
 * Counts scaled game time while playing and ends through Finish, whether stopped or run out.
 */
#include "engine/fx/ParticleEffect.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::Play() {
    _playing = true;
    _elapsed = 0;
}

void ParticleEffect::Stop() {
    // A repeated Stop does nothing, so it does not request destruction again.
    if (_playing) Finish();
}

void ParticleEffect::Update() {
    if (!_playing) return;
    _elapsed += GetTime().deltaTime;
    if (!loop && _elapsed >= duration) Finish();
}

void ParticleEffect::Finish() {
    _playing = false;
    if (destroyWhenDone) GetWorld().Destroy(&GetSceneObject());
}

}  // namespace engine
