#pragma once
// Game time and the frame number as a countdown reads them; tests drive their own.
#include <cstdint>

namespace shopfloor {

class IGameClock {
public:
    virtual ~IGameClock() = default;
    // Seconds of game time (standing still while the game is paused).
    virtual double GameTime() const = 0;
    virtual std::uint64_t FrameCount() const = 0;

    // The clock of the current world (0 and frame 0 without one).
    static const IGameClock& Game();
};

}  // namespace shopfloor
