#pragma once
// Sound data: interleaved stereo samples (-1..1) at a sample rate. Clips are
// found by name; the game's music, "Music", and its sound effects (see
// SoundEffectSynth.h) are made in code on first use. The clips are the
// current runtime's.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    int sampleRate = 44100;
    std::vector<float> samples;  // left, right, left, right, ...
    size_t Frames() const { return samples.size() / 2; }
};

class AudioClips {
public:
    static constexpr int kSampleRate = 44100;
    // nullptr when there is no clip of that name. Made clips are made here.
    static const AudioClip* Find(const std::string& name);
    // Whether Find would give a clip, without making it.
    static bool Exists(const std::string& name);
    // Adds or replaces a clip (sounds made in code, tests).
    static void Add(const std::string& name, AudioClip clip);
};

// A calm, seamless music loop: eight bars of I-vi-IV-V in C major with a pad,
// a bass and a plucked arpeggio. The last sample runs on into the first.
AudioClip SynthesiseMusicLoop(int sampleRate);

}  // namespace engine
