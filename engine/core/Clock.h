#pragma once
// Wall-clock date and time (local time). Tests can pin it to a fixed value:
// the pin is the current runtime's, and a runtime made inside it (a session
// in a test) reads the enclosing one's pin unless it sets its own.
#include <ctime>
#include <optional>
#include <string>

namespace engine {

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;  // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class Clock {
public:
    // The current local date and time, or the pinned value while one is set.
    static DateTime Now();
    // A moment of the system clock (seconds since 1970, UTC) in local time, to the second.
    static DateTime LocalTime(std::time_t moment);
    static void Pin(std::optional<DateTime> value);
    // Monotonic seconds since an arbitrary start, for measuring durations.
    static double MonotonicSeconds();
};

// Pins the clock while it lives (tests).
class ScopedClockPin {
public:
    explicit ScopedClockPin(const DateTime& value) { Clock::Pin(value); }
    ~ScopedClockPin() { Clock::Pin(std::nullopt); }
    ScopedClockPin(const ScopedClockPin&) = delete;
    ScopedClockPin& operator=(const ScopedClockPin&) = delete;
};

}  // namespace engine
