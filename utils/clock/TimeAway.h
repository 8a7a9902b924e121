#pragma once
// How long the player was away, from the last-seen stamp of the save and the
// clocks of this start. The network clock's time decides when it answered,
// else the local clock's; a clock that reads before the stamp (moved back, or
// a stamp written by a local clock that was ahead) pays nothing and the stamp
// starts again from now. Short absences pay nothing; long ones stop at the cap.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Clock.h"

namespace shopfloor {

struct TimeAway {
    static constexpr std::int64_t MinSeconds = 120;
    static constexpr std::int64_t DefaultCapSeconds = std::int64_t{2} * 60 * 60;

    enum class Reason { Paid, NoStamp, TooShort, ClockBack };

    // The seconds paid for: 0 unless Reason is Paid, and never above the cap.
    std::int64_t seconds = 0;
    // The time away before the cap (negative when the clock went back).
    std::int64_t measured = 0;
    Reason reason = Reason::NoStamp;
    bool fromNetwork = false;

    // `stamp` and the clock readings are seconds on the same scale (Seconds()).
    static TimeAway Measure(std::optional<std::int64_t> stamp, std::int64_t localNow,
                            std::optional<std::int64_t> networkNow, std::int64_t capSeconds);
    static const char* ReasonName(Reason reason);

    // A wall-clock reading as whole seconds since 1970-01-01 of its own
    // calendar (local time, no time zone applied), and back.
    static std::int64_t Seconds(const engine::DateTime& date);
    static engine::DateTime Date(std::int64_t seconds);
    // The best reading of now this start has: the network's while it
    // answered, else nothing.
    static std::optional<std::int64_t> NetworkNow();
    static std::int64_t LocalNow() { return Seconds(engine::Clock::Now()); }
    // The network's time when it answered, else the local clock's.
    static std::int64_t Now();
};

}  // namespace shopfloor
