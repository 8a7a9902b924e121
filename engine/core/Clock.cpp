/*
 * Gives the local calendar time, or the pinned value in its place, and a separate steady count of
 * seconds that ignores the pin.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {
std::optional<DateTime>& Pinned() {
    static std::optional<DateTime> pinned;
    return pinned;
}
}  // namespace

DateTime Clock::Now() {
    if (Pinned()) return *Pinned();
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    DateTime result;
    // std::tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

void Clock::Pin(std::optional<DateTime> value) { Pinned() = value; }

double Clock::MonotonicSeconds() {
    using namespace std::chrono;
    // Set by the first call, so results count from then.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

}  // namespace engine
