#pragma once
// The player's switches, kept in the preferences store: music, vibration
// (which also silences the game's haptic calls) and the graphics preset.
#include "engine/platform/Haptics.h"
#include "engine/render/Graphics.h"

namespace shopfloor {

class Preferences {
public:
    static constexpr const char* SoundKey = "SetSound";
    static constexpr const char* VertialKey = "SetVertial";
    static constexpr const char* GraphicsKey = "SetGraphics";

    // The settings store 0 for on and 1 for off, so both default to on.
    static void SetSound(bool on);
    static bool IsSound();
    static void SetVertial(bool on);
    static bool IsVertial();
    // The graphics preset the player chose: 0 auto (the default), 1 low, 2 high.
    static void SetGraphics(engine::GraphicsPreset preset);
    static engine::GraphicsPreset Graphics();

    // The game's haptic call: plays nothing while vibration is switched off.
    static void Vibrate(engine::HapticKind kind);
};

}  // namespace shopfloor
