#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/Runtime.h"

namespace engine {

DateTime Clock::Now() {
    // The newest pin of the runtimes alive: a session made in a test sees the
    // test's pin. Without a runtime nothing can be pinned.
    for (const Runtime* runtime = Runtime::CurrentOrNull(); runtime; runtime = runtime->Enclosing()) {
        if (runtime->clockPin) return *runtime->clockPin;
    }
    using namespace std::chrono;
    const auto now = system_clock::now();
    DateTime result = LocalTime(system_clock::to_time_t(now));
    result.millisecond = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    return result;
}

DateTime Clock::LocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    DateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

void Clock::Pin(std::optional<DateTime> value) { Runtime::Current("engine::Clock::Pin").clockPin = value; }

double Clock::MonotonicSeconds() {
    using namespace std::chrono;
    // Set by the first call, so results count from then.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

}  // namespace engine
