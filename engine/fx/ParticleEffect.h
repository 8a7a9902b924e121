#pragma once
// A particle effect, as data until a renderer draws it: it plays for its
// duration (or loops), and can be stopped. Placed from a template like any
// object; `destroyWhenDone` removes the effect's object once it is done
// (played out, or stopped).
#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"

namespace engine {

// One particle of a playing effect, where it stands now.
struct Particle {
    Vector3 position;
    Quaternion rotation;
    float size = 0;
};

class ParticleEffect : public Component {
public:
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    bool destroyWhenDone = false;
    Color color;
    int burst = 10;  // particles per play, for the renderer

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds since the last Play.
    float Elapsed() const { return _elapsed; }
    // The i-th of the `burst` particles (0 <= i < burst): a fountain, out and
    // up from the effect's object and falling back under gravity, shrinking
    // over the effect's life. Each play scatters its particles differently,
    // the same way for the same run.
    Particle ParticleAt(int i) const;

    static void Describe(Fields<ParticleEffect>& f) {
        f.Field("duration", &ParticleEffect::duration).Field("loop", &ParticleEffect::loop);
        f.Field("playOnAwake", &ParticleEffect::playOnAwake).Field("destroyWhenDone", &ParticleEffect::destroyWhenDone);
        f.Field("color", &ParticleEffect::color).Field("burst", &ParticleEffect::burst);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnEnable() override { EnabledList<ParticleEffect>::Add(this, _enabledSlot); }
    void OnDisable() override { EnabledList<ParticleEffect>::Remove(this, _enabledSlot); }
    void OnDestroy() override { EnabledList<ParticleEffect>::Remove(this, _enabledSlot); }

private:
    friend class EnabledList<ParticleEffect>;
    std::size_t _enabledSlot = EnabledList<ParticleEffect>::npos;
    void Finish();

    bool _playing = false;
    float _elapsed = 0;
    std::uint32_t _seed = 0;
};

}  // namespace engine
