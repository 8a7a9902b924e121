#pragma once
// The game's short sound effects, made in code: a few oscillators with
// envelopes and pitch sweeps, mono in both channels, each under a second.
#include <array>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class SoundEffectSynth {
public:
    // The effects it makes, by clip name.
    static constexpr std::array<std::string_view, 15> Names = {
        "PickUp", "Drop", "Coin", "Pay", "Build", "LevelUp", "Click", "Boost",
        // what a station makes as it starts serving a client
        "Wash", "Groom", "Massage", "Train", "Haircut", "Sauna", "Yoga"};
    static bool Makes(std::string_view name);
    // The named effect; an empty clip for a name it does not make.
    static AudioClip Make(std::string_view name, int sampleRate);
};

}  // namespace engine
