#include "engine/audio/SoundEffectSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

namespace effect_synth {

constexpr double kPi = 3.14159265358979323846;

double EffectNoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Writes voices into a mono buffer that becomes both channels at the end.
class EffectWriter {
public:
    EffectWriter(int rate, double seconds) : _rate(rate), _mono(static_cast<size_t>(seconds * rate), 0.0f) {}

    // A tone from `start` for `length` seconds: its frequency glides from
    // `fromHz` to `toHz`, a quick attack and an exponential decay shape it, and
    // `bright` mixes in odd harmonics (0 a sine, 1 nearly a square).
    void Tone(double start, double length, double fromHz, double toHz, double gain, double decay, double bright = 0) {
        const auto first = static_cast<size_t>(start * _rate);
        const auto count = static_cast<size_t>(length * _rate);
        double phase = 0;
        for (size_t i = 0; i < count && first + i < _mono.size(); ++i) {
            const double t = static_cast<double>(i) / _rate;
            const double u = t / length;
            const double hz = fromHz + (toHz - fromHz) * u;
            phase += 2 * kPi * hz / _rate;
            const double envelope =
                std::min(t / 0.004, 1.0) * std::exp(-t * decay) * std::min((length - t) / 0.01, 1.0);
            double wave = std::sin(phase);
            if (bright > 0) wave += bright * (std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5);
            _mono[first + i] += static_cast<float>(gain * envelope * wave);
        }
    }
    // A burst of noise from a fixed sequence (the same sound every time),
    // swelling in over `attack` seconds; `smoothing` is its low-pass (small:
    // dull, like a brush; near 1: bright, like steam).
    void Noise(double start, double length, double gain, double decay, double attack = 0, double smoothing = 0.25) {
        const auto first = static_cast<size_t>(start * _rate);
        const auto count = static_cast<size_t>(length * _rate);
        std::uint32_t seed = 0x2545F491u;
        float last = 0;
        for (size_t i = 0; i < count && first + i < _mono.size(); ++i) {
            const double t = static_cast<double>(i) / _rate;
            seed = seed * 1664525u + 1013904223u;
            const float white = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
            last += (white - last) * static_cast<float>(smoothing);
            const double swell = attack > 0 ? std::min(t / attack, 1.0) : 1.0;
            _mono[first + i] +=
                static_cast<float>(gain * swell * std::exp(-t * decay) * std::min((length - t) / 0.01, 1.0)) * last;
        }
    }

    AudioClip Finish(float peak) const {
        AudioClip clip;
        clip.sampleRate = _rate;
        float largest = 0;
        for (float s : _mono) largest = std::max(largest, std::abs(s));
        const float gain = largest > 0 ? peak / largest : 0.0f;
        clip.samples.resize(_mono.size() * 2);
        for (size_t i = 0; i < _mono.size(); ++i) clip.samples[i * 2] = clip.samples[i * 2 + 1] = _mono[i] * gain;
        return clip;
    }

private:
    int _rate;
    std::vector<float> _mono;
};

}  // namespace effect_synth

using effect_synth::EffectNoteHz;
using effect_synth::EffectWriter;

bool SoundEffectSynth::Makes(std::string_view name) {
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

AudioClip SoundEffectSynth::Make(std::string_view name, int rate) {
    if (name == "PickUp") {  // a soft rising blip
        EffectWriter out(rate, 0.12);
        out.Tone(0, 0.12, 520, 900, 1, 22);
        return out.Finish(0.55f);
    }
    if (name == "Drop") {  // a low falling thump
        EffectWriter out(rate, 0.14);
        out.Tone(0, 0.14, 260, 140, 1, 26, 0.3);
        out.Noise(0, 0.05, 0.3, 60);
        return out.Finish(0.55f);
    }
    if (name == "Coin") {  // two bright notes, the second higher
        EffectWriter out(rate, 0.32);
        out.Tone(0, 0.08, EffectNoteHz(83), EffectNoteHz(83), 0.7, 12, 0.4);
        out.Tone(0.07, 0.25, EffectNoteHz(88), EffectNoteHz(88), 0.8, 11, 0.4);
        return out.Finish(0.5f);
    }
    if (name == "Pay") {  // a short tick for each instalment
        EffectWriter out(rate, 0.07);
        out.Tone(0, 0.07, 1400, 1000, 1, 55, 0.2);
        return out.Finish(0.4f);
    }
    if (name == "Build") {  // a whoosh and a rising major arpeggio
        EffectWriter out(rate, 0.6);
        out.Noise(0, 0.25, 0.5, 9);
        const int notes[4] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i)
            out.Tone(0.06 + i * 0.08, 0.6 - 0.06 - i * 0.08, EffectNoteHz(notes[i]), EffectNoteHz(notes[i]), 0.6, 7,
                     0.3);
        return out.Finish(0.6f);
    }
    if (name == "LevelUp") {  // a small fanfare: three quick notes and a held chord
        EffectWriter out(rate, 0.95);
        const int notes[3] = {67, 72, 76};
        for (int i = 0; i < 3; ++i)
            out.Tone(i * 0.1, 0.12, EffectNoteHz(notes[i]), EffectNoteHz(notes[i]), 0.7, 8, 0.5);
        for (int midi : {72, 76, 79, 84}) out.Tone(0.3, 0.65, EffectNoteHz(midi), EffectNoteHz(midi), 0.45, 3.5, 0.5);
        return out.Finish(0.65f);
    }
    if (name == "Click") {  // a dry, short click
        EffectWriter out(rate, 0.035);
        out.Tone(0, 0.035, 1800, 1200, 1, 120);
        return out.Finish(0.35f);
    }
    if (name == "Boost") {  // an upward sweep with a shimmer
        EffectWriter out(rate, 0.5);
        out.Tone(0, 0.5, 300, 1300, 1, 4, 0.3);
        out.Tone(0.05, 0.45, 600, 2600, 0.3, 5);
        return out.Finish(0.55f);
    }
    if (name == "Wash") {  // a bubbly gurgle: quick rising blips over a soft wash of water
        EffectWriter out(rate, 0.5);
        out.Noise(0, 0.5, 0.12, 5, 0.05, 0.08);
        const double starts[6] = {0, 0.07, 0.13, 0.22, 0.29, 0.37};
        const double pitches[6] = {380, 520, 440, 610, 470, 560};
        for (int i = 0; i < 6; ++i) out.Tone(starts[i], 0.06, pitches[i], pitches[i] * 1.8, 0.7, 30);
        return out.Finish(0.45f);
    }
    if (name == "Groom") {  // two brush swishes, the second a little shorter
        EffectWriter out(rate, 0.52);
        out.Noise(0, 0.24, 1, 5, 0.08, 0.12);
        out.Noise(0.28, 0.22, 0.8, 6, 0.07, 0.12);
        return out.Finish(0.4f);
    }
    if (name == "Massage") {  // a soft pair of low thumps, the second a little lower
        EffectWriter out(rate, 0.5);
        out.Tone(0, 0.2, 150, 95, 1, 16);
        out.Tone(0.24, 0.24, 130, 80, 0.9, 14);
        return out.Finish(0.6f);
    }
    if (name == "Train") {  // a quick coach's whistle: a rising chirp and a held note
        EffectWriter out(rate, 0.36);
        out.Tone(0, 0.1, 1300, 1900, 0.8, 6);
        out.Tone(0.12, 0.24, 1900, 1950, 0.9, 7);
        return out.Finish(0.35f);
    }
    if (name == "Haircut") {  // two scissor snips: a bright metal tick over a short scrape each
        EffectWriter out(rate, 0.22);
        for (double at : {0.0, 0.12}) {
            out.Noise(at, 0.05, 0.6, 90, 0, 0.9);
            out.Tone(at + 0.02, 0.03, 4200, 3400, 0.5, 140);
        }
        return out.Finish(0.35f);
    }
    if (name == "Sauna") {  // water on the stones: a steam hiss that swells and dies away
        EffectWriter out(rate, 0.85);
        out.Noise(0, 0.85, 1, 4, 0.12, 0.6);
        return out.Finish(0.3f);
    }
    if (name == "Yoga") {  // a soft bell: a held note with a faint bright partial
        EffectWriter out(rate, 0.9);
        out.Tone(0, 0.9, EffectNoteHz(81), EffectNoteHz(81), 1, 4.5);
        out.Tone(0, 0.9, EffectNoteHz(81) * 2.76, EffectNoteHz(81) * 2.76, 0.25, 9);
        return out.Finish(0.4f);
    }
    return {};
}

}  // namespace engine
