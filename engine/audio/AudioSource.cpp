/*
 * Mixes a component's named clip and its one-shots additively into an interleaved stereo buffer.
 * Enabled sources register in a list kept by the runtime; MixInto walks it and has each source of
 * the given world add its next frames. Playback moves only inside that mixing, so position is
 * counted in frames mixed, not in time passed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
struct EnabledSourceList {
    std::vector<AudioSource*> sources;
};
std::vector<AudioSource*>& EnabledSources(const World& world) {
    return world.GetRuntime().Get<EnabledSourceList>().sources;
}
}  // namespace

void AudioSource::Play() {
    // Dropping the cached pointer makes Mix look up the current name, so a changed `clip` takes
    // effect at the next Play.
    _clip = nullptr;  // found (and made, for the music) when first mixed
    if (!AudioClips::Exists(clip)) {
        Log::Warning("AudioSource on " + GetSceneObject().Path() + ": no audio clip \"" + clip + "\"");
        _playing = false;
        return;
    }
    _playing = true;
    _frame = 0;
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
    const AudioClip* one = AudioClips::Find(clipName);
    if (!one) {
        Log::Warning("AudioSource on " + GetSceneObject().Path() + ": no audio clip \"" + clipName + "\"");
        return;
    }
    // New shots go to the back and finished ones are erased in order, so the front is the oldest.
    if (_oneShots.size() >= kMaxOneShots) _oneShots.erase(_oneShots.begin());
    _oneShots.push_back({clipName, one, 0, volumeScale});
}

void AudioSource::MixOneShots(float* out, size_t frames) {
    // Read on every mix, so muting or a volume change also reaches one-shots already under way.
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    for (OneShot& shot : _oneShots) {
        const size_t length = shot.clip->Frames();
        const float g = gain * shot.volumeScale;
        for (size_t i = 0; i < frames && shot.frame < length; ++i, ++shot.frame) {
            out[i * 2] += shot.clip->samples[shot.frame * 2] * g;
            out[i * 2 + 1] += shot.clip->samples[shot.frame * 2 + 1] * g;
        }
    }
    std::erase_if(_oneShots, [](const OneShot& shot) { return shot.frame >= shot.clip->Frames(); });
}

void AudioSource::OnEnable() {
    EnabledSources(GetWorld()).push_back(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Stop halts only the clip; one-shots left in the list would resume at the next enable.
    Stop();
    _oneShots.clear();
    std::erase(EnabledSources(GetWorld()), this);
}

void AudioSource::Mix(float* out, size_t frames) {
    if (!_oneShots.empty()) MixOneShots(out, frames);
    if (!_playing) return;
    if (!_clip) _clip = AudioClips::Find(clip);
    // An empty clip must leave here: with `loop` set, wrapping to frame 0 would still read past
    // its samples.
    if (!_clip || _clip->Frames() == 0) return;
    const size_t length = _clip->Frames();
    const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    for (size_t i = 0; i < frames; ++i) {
        if (_frame >= length) {
            if (!loop) {
                _playing = false;
                return;
            }
            _frame = 0;
        }
        out[i * 2] += _clip->samples[_frame * 2] * gain;
        out[i * 2 + 1] += _clip->samples[_frame * 2 + 1] * gain;
        ++_frame;
    }
    // A clip ending exactly with the buffer stops now, so IsPlaying does not stay true until the
    // next mix.
    if (!loop && _frame >= length) _playing = false;
}

void AudioSource::MixInto(const World& world, float* out, size_t frames) {
    for (AudioSource* source : EnabledSources(world)) {
        // The list belongs to the runtime, so it can hold sources of other worlds.
        if (&source->GetWorld() == &world) source->Mix(out, frames);
    }
}

}  // namespace engine
