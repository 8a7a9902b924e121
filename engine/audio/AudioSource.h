#pragma once
// Plays a named clip (see AudioClip.h). A muted source keeps playing in
// silence, so unmuting picks the music up where it would be. Enabling plays
// it when `playOnAwake` is set; disabling stops it. One-shots (sound effects)
// play once over the clip, at most kMaxOneShots at a time.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

struct AudioClip;
class World;

class AudioSource : public Component {
public:
    std::string clip = "Music";
    bool loop = true;
    bool mute = false;
    float volume = 0.5f;
    bool playOnAwake = true;

    // Starts the clip from its beginning. An unknown clip is a warning and plays nothing.
    void Play();
    void Stop() { _playing = false; }
    // Plays `clipName` once, from its start, over whatever the source plays,
    // at `volumeScale` times its volume; the oldest one-shot makes way when
    // kMaxOneShots are playing. An unknown clip is a warning.
    void PlayOneShot(const std::string& clipName, float volumeScale = 1);
    static constexpr size_t kMaxOneShots = 8;
    // The clips of the one-shots still playing, oldest first.
    std::vector<std::string> OneShotClips() const {
        std::vector<std::string> names;
        for (const OneShot& shot : _oneShots) names.push_back(shot.name);
        return names;
    }
    // Their volume scales, in the same order.
    std::vector<float> OneShotVolumes() const {
        std::vector<float> scales;
        for (const OneShot& shot : _oneShots) scales.push_back(shot.volumeScale);
        return scales;
    }
    bool IsPlaying() const { return _playing; }
    // The next frame of the clip to be heard.
    size_t PlaybackFrame() const { return _frame; }

    // Adds every playing source of `world` to `out` (interleaved stereo,
    // `frames` long, not cleared first) and moves the sources on.
    static void MixInto(const World& world, float* out, size_t frames);

    static void Describe(Fields<AudioSource>& f) {
        f.Field("clip", &AudioSource::clip).Field("loop", &AudioSource::loop).Field("mute", &AudioSource::mute);
        f.Field("volume", &AudioSource::volume).Field("playOnAwake", &AudioSource::playOnAwake);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Mix(float* out, size_t frames);

    struct OneShot {
        std::string name;
        const AudioClip* clip;
        size_t frame;
        float volumeScale;
    };
    void MixOneShots(float* out, size_t frames);

    const AudioClip* _clip = nullptr;
    std::vector<OneShot> _oneShots;
    bool _playing = false;
    size_t _frame = 0;
};

}  // namespace engine
