#pragma once
// A particle effect, as data until a renderer draws it: it plays for its
// duration (or loops), and can be stopped. Placed from a template like any
// object; `destroyWhenDone` removes the effect's object once it is done
// (played out, or stopped).
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"

namespace engine {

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
};

}  // namespace engine
