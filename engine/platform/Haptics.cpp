/*
 * Hands a haptic kind to the backend held by the current runtime, or writes its name to the info
 * log when that backend is empty.
 */
#include "engine/platform/Haptics.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
Haptics::Backend& CurrentBackend() { return Runtime::Current("engine::Haptics").haptics; }
}  // namespace

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::Selection: return "Selection";
        case HapticKind::Success: return "Success";
        case HapticKind::Failure: return "Failure";
        case HapticKind::LightImpact: return "LightImpact";
        case HapticKind::MediumImpact: return "MediumImpact";
        case HapticKind::HeavyImpact: return "HeavyImpact";
    }
    return "?";
}

void Haptics::Play(HapticKind kind) {
    if (CurrentBackend()) {
        CurrentBackend()(kind);
        return;
    }
    // The level is asked first so that the message is put together only when info lines are
    // wanted.
    if (Log::Wants(LogLevel::Info)) Log::Info(std::string("haptic: ") + HapticKindName(kind));
}

void Haptics::SetBackend(Backend backend) { CurrentBackend() = std::move(backend); }

}  // namespace engine
