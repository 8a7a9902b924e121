/*
 * Works out each particle from a formula instead of simulating it. Play fixes the seed and
 * restarts the time, Update advances the time, and ParticleAt derives a particle from the two, so
 * asking twice in a frame gives the same answer.
 */
#include "engine/fx/ParticleEffect.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
float Unit(std::uint32_t x) { return static_cast<float>(Hash(x) & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }
}  // namespace

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::Play() {
    _playing = true;
    _elapsed = 0;
    // Where and when it plays picks its scatter: no two effects look alike,
    // and a run looks the same every time.
    const Vector3 at = GetSceneObject().Position();
    _seed = Hash(std::bit_cast<std::uint32_t>(at.x) ^ Hash(std::bit_cast<std::uint32_t>(at.z)) ^
                 static_cast<std::uint32_t>(GetTime().frameCount));
}

Particle ParticleEffect::ParticleAt(int i) const {
    const float life = duration > 0 ? duration : 1.0f;
    // With a duration of 1 and 2.5 seconds elapsed, a looping effect is at 0.5 and one that does
    // not loop stays at 1.
    const float t = loop ? std::fmod(_elapsed, life) : std::min(_elapsed, life);
    const float age = t / life;
    // Each particle uses three hash inputs, k to k + 2, so a stride of 3 keeps neighbours from
    // sharing any.
    const auto k = _seed + static_cast<std::uint32_t>(i) * 3u;
    const float angle = Unit(k) * 6.2831853f;
    const float spread = 0.8f + Unit(k + 1) * 1.6f;
    const float lift = 3.0f + Unit(k + 2) * 2.5f;
    Particle particle;
    particle.position = GetSceneObject().Position() +
                        Vector3{std::cos(angle) * spread * t, lift * t - 4.9f * t * t, std::sin(angle) * spread * t};
    particle.rotation = Quaternion::Euler(angle * 57.3f, angle * 30.0f, 0);
    // Shrinks from 0.18 at the start to 0.02 at the end, so it never reaches zero.
    particle.size = 0.16f * (1.0f - age) + 0.02f;
    return particle;
}

void ParticleEffect::Stop() {
    if (_playing) Finish();
}

void ParticleEffect::Update() {
    if (!_playing) return;
    _elapsed += GetTime().deltaTime;
    if (!loop && _elapsed >= duration) Finish();
}

void ParticleEffect::Finish() {
    // Cleared first, so a later Stop or Update does not finish the same play twice.
    _playing = false;
    if (destroyWhenDone) GetWorld().Destroy(&GetSceneObject());
}

}  // namespace engine
