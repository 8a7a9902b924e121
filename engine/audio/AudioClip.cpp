/*
 * Makes the music loop by adding up computed notes, and keeps the clips found by name. Find looks
 * in the current runtime's map first, then makes and stores the music or a sound effect, so each
 * is synthesised once and a clip put in with Add takes precedence. The music is written bar by bar
 * through LoopWriter, which wraps note tails to the start, and is scaled to a fixed peak at the
 * end.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "engine/audio/SoundEffectSynth.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Equal temperament: note 69 is 440 Hz and 12 steps double the frequency, so 57 gives 220 Hz.
double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds a note to the loop; whatever rings past the end wraps to the start, so
// the loop has no seam.
struct LoopWriter {
    // Interleaved stereo, which must already hold frames * 2 values, because notes are added to
    // what is there.
    std::vector<float>& samples;
    size_t frames;
    int rate;

    // Start and length are in seconds, and pan runs from -1 (left) to 1 (right). The voice is
    // called once per frame in rising time, which the shaker's running noise relies on.
    template <class Voice>
    void Note(double start, double length, float pan, Voice voice) {
        const auto first = static_cast<size_t>(start * rate);
        const auto count = static_cast<size_t>(length * rate);
        // Equal-power panning: the squares of both gains add up to 1, so loudness holds across the
        // stereo field. Centre gives about 0.707 on each side.
        const float left = std::sqrt(0.5f * (1.0f - pan));
        const float right = std::sqrt(0.5f * (1.0f + pan));
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / rate;
            const auto v = static_cast<float>(voice(t));
            const size_t at = (first + i) % frames;
            samples[at * 2] += v * left;
            samples[at * 2 + 1] += v * right;
        }
    }
};

}  // namespace

AudioClip SynthesiseMusicLoop(int sampleRate) {
    constexpr double kBeatsPerMinute = 96;
    constexpr int kBars = 8;
    const double beat = 60.0 / kBeatsPerMinute;
    const double bar = beat * 4;

    AudioClip clip;
    clip.sampleRate = sampleRate;
    // At 96 beats per minute a beat lasts 0.625 s and a bar 2.5 s, so eight bars are 20 s, or
    // 882000 frames at 44100 Hz.
    const auto frames = static_cast<size_t>(std::llround(bar * kBars * sampleRate));
    clip.samples.assign(frames * 2, 0.0f);
    LoopWriter out{clip.samples, frames, sampleRate};

    // C, Am, F, G: root, third and fifth (MIDI numbers).
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int b = 0; b < kBars; ++b) {
        // Eight bars play the four chords twice.
        const int* chord = chords[b % 4];
        const double barStart = b * bar;

        // Pad: soft sines that swell in and fade out over the bar.
        for (int n = 0; n < 3; ++n) {
            const double hz = NoteHz(chord[n]);
            out.Note(barStart, bar * 1.15, static_cast<float>(n - 1) * 0.4f, [&](double t) {
                // Half a sine over the note's length, zero at both ends, so the pad neither clicks
                // in nor out. At 1.15 bars it overlaps the next chord; the last bar's pad overlaps
                // the loop's start.
                const double swell = std::sin(kPi * std::min(t / (bar * 1.15), 1.0));
                return 0.05 * swell * (std::sin(2 * kPi * hz * t) + 0.25 * std::sin(4 * kPi * hz * t));
            });
        }
        // Bass on beats one and three.
        for (int k = 0; k < 2; ++k) {
            // Two octaves below the chord's root: 60 becomes 36, about 65 Hz.
            const double hz = NoteHz(chord[0] - 24);
            out.Note(barStart + k * 2 * beat, beat * 1.9, 0.0f, [&](double t) {
                // A 10 ms ramp avoids a click at the start, then the note decays.
                const double envelope = std::min(t / 0.01, 1.0) * std::exp(-t * 2.2);
                return 0.22 * envelope * (std::sin(2 * kPi * hz * t) + 0.3 * std::sin(4 * kPi * hz * t));
            });
        }
        // Plucked arpeggio in eighths: up and down the chord, an octave higher.
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            const int step = pattern[e];
            const int midi = step == 3 ? chord[0] + 12 : chord[step] + 12;
            const double hz = NoteHz(midi);
            const float pan = (e % 2 == 0) ? -0.3f : 0.3f;
            out.Note(barStart + e * beat * 0.5, 0.9, pan, [&](double t) {
                const double envelope = std::min(t / 0.004, 1.0) * std::exp(-t * 6.0);
                // The overtone at three times the pitch has an extra decay, so a pluck starts
                // bright and soon mellows.
                return 0.11 * envelope *
                       (std::sin(2 * kPi * hz * t) + 0.35 * std::sin(6 * kPi * hz * t) * std::exp(-t * 10));
            });
        }
        // A light shaker on the off-beats: noise from a fixed sequence.
        for (int k = 0; k < 4; ++k) {
            // Each hit gets its own seed from bar and beat, so hits differ but the loop comes out
            // the same every time.
            std::uint32_t seed = 0x9E3779B9u * static_cast<std::uint32_t>(b * 4 + k + 1);
            out.Note(barStart + (k + 0.5) * beat, 0.08, 0.2f, [&](double t) {
                seed = seed * 1664525u + 1013904223u;
                // The top 24 bits, divided by 2^24, give 0 up to just below 1, which is then
                // stretched to -1..1.
                const double noise = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
                return 0.025 * noise * std::exp(-t * 60.0);
            });
        }
    }

    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    // Overlapping notes can add up past full scale, so the loudest sample is brought to 0.8; a
    // peak of 1.6 gives a gain of 0.5. An empty or silent clip is skipped to avoid dividing by
    // zero.
    if (peak > 0) {
        const float gain = 0.8f / peak;
        for (float& s : clip.samples) s *= gain;
    }
    return clip;
}

namespace {
std::map<std::string, std::unique_ptr<AudioClip>>& Clips() { return Runtime::Current("engine::AudioClips").audioClips; }
}  // namespace

// The map holds clips by pointer, so a returned address stays valid while other clips are added.
const AudioClip* AudioClips::Find(const std::string& name) {
    auto& clips = Clips();
    if (auto it = clips.find(name); it != clips.end()) return it->second.get();
    if (name == "Music") {
        return clips.emplace(name, std::make_unique<AudioClip>(SynthesiseMusicLoop(kSampleRate))).first->second.get();
    }
    if (SoundEffectSynth::Makes(name)) {
        return clips.emplace(name, std::make_unique<AudioClip>(SoundEffectSynth::Make(name, kSampleRate)))
            .first->second.get();
    }
    return nullptr;
}

bool AudioClips::Exists(const std::string& name) {
    return name == "Music" || SoundEffectSynth::Makes(name) || Clips().count(name) > 0;
}

void AudioClips::Add(const std::string& name, AudioClip clip) {
    // A clip being played keeps its address: replace the contents in place.
    auto& slot = Clips()[name];
    // Assigning into the existing clip changes what holders of its pointer see, including its
    // length and sample rate.
    if (slot) {
        *slot = std::move(clip);
    } else {
        slot = std::make_unique<AudioClip>(std::move(clip));
    }
}

}  // namespace engine
