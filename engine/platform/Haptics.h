#pragma once
// Device haptics. The desktop backend writes the kind to the engine log; tests
// install a recorder. The backend is the current runtime's.
#include <functional>

namespace engine {

enum class HapticKind { Selection, Success, Failure, LightImpact, MediumImpact, HeavyImpact };

const char* HapticKindName(HapticKind kind);

class Haptics {
public:
    using Backend = std::function<void(HapticKind)>;
    static void Play(HapticKind kind);
    // Replaces the backend; an empty backend restores the desktop one.
    static void SetBackend(Backend backend);
};

}  // namespace engine
