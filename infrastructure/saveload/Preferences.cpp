/*
 * Keeps two switches and the graphics preset as integers in the store. The switches are written
 * inverted, 0 for on, and read back by testing for zero.
 */
#include "infrastructure/saveload/Preferences.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/saveload/StoreFlags.h"

namespace shopfloor {

void Preferences::SetSound(bool on) { storeflags::Set(SoundKey, on ? 0 : 1); }
bool Preferences::IsSound() { return storeflags::IsZero(SoundKey); }
void Preferences::SetVertial(bool on) { storeflags::Set(VertialKey, on ? 0 : 1); }
bool Preferences::IsVertial() { return storeflags::IsZero(VertialKey); }

// Graphics() maps the numbers back one by one, so a new or renumbered preset needs a matching case
// there.
void Preferences::SetGraphics(engine::GraphicsPreset preset) { storeflags::Set(GraphicsKey, static_cast<int>(preset)); }

engine::GraphicsPreset Preferences::Graphics() {
    const int stored = engine::Prefs::Store().GetInt(GraphicsKey).value_or(0);
    // Mapped by cases and not cast, so a stored 7 gives Auto with a warning and not an enum value
    // that has no name.
    switch (stored) {
        case 1: return engine::GraphicsPreset::Low;
        case 2: return engine::GraphicsPreset::High;
        case 0: return engine::GraphicsPreset::Auto;
        default:
            engine::Log::Warning(std::string("preference \"") + GraphicsKey + "\" holds " + std::to_string(stored) +
                                 ", not a graphics preset (0 auto, 1 low, 2 high): auto is used");
            return engine::GraphicsPreset::Auto;
    }
}

void Preferences::Vibrate(engine::HapticKind kind) {
    Debuger::Log("====震动====");
    // Logged above even when vibration is off; only the haptic call is held back.
    if (!IsVertial()) return;
    engine::Haptics::Play(kind);
}

}  // namespace shopfloor
