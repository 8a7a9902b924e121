/*
 * Works out how many seconds of absence are paid for, and converts between calendar dates and
 * plain seconds. Measure uses only the values handed to it, while NetworkNow and Now read the
 * clocks and give their result on the scale of Seconds().
 */
#include "utils/clock/TimeAway.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "utils/clock/CloudClock.h"

namespace shopfloor {

TimeAway TimeAway::Measure(std::optional<std::int64_t> stamp, std::int64_t localNow,
                           std::optional<std::int64_t> networkNow, std::int64_t capSeconds) {
    TimeAway away;
    away.fromNetwork = networkNow.has_value();
    // The default reason is NoStamp, so nothing else needs setting.
    if (!stamp) return away;
    const std::int64_t now = networkNow.value_or(localNow);
    away.measured = now - *stamp;
    if (away.measured < 0) {
        away.reason = Reason::ClockBack;
    } else if (away.measured < MinSeconds) {
        away.reason = Reason::TooShort;
    } else {
        away.reason = Reason::Paid;
        // With a cap of 7200, 120 seconds away pay 120 and 10000 pay 7200. A negative cap counts
        // as 0, which still gives Reason::Paid.
        away.seconds = std::min(away.measured, std::max<std::int64_t>(capSeconds, 0));
    }
    return away;
}

const char* TimeAway::ReasonName(Reason reason) {
    switch (reason) {
        case Reason::Paid: return "paid";
        case Reason::NoStamp: return "no stamp";
        case Reason::TooShort: return "under 2 minutes";
        case Reason::ClockBack: return "the clock reads before the stamp";
    }
    return "no stamp";
}

std::int64_t TimeAway::Seconds(const engine::DateTime& d) {
    namespace chr = std::chrono;
    const chr::sys_days date =
        chr::year{d.year} / chr::month{static_cast<unsigned>(d.month)} / chr::day{static_cast<unsigned>(d.day)};
    const chr::sys_seconds point = date + chr::hours{d.hour} + chr::minutes{d.minute} + chr::seconds{d.second};
    return point.time_since_epoch().count();
}

engine::DateTime TimeAway::Date(std::int64_t value) {
    namespace chr = std::chrono;
    const chr::sys_seconds point{chr::seconds{value}};
    // Rounds down to the day, so the time of day stays positive before 1970: -1 gives 1969-12-31
    // 23:59:59.
    const chr::sys_days days = chr::floor<chr::days>(point);
    const chr::year_month_day ymd{days};
    const chr::hh_mm_ss<chr::seconds> time{point - days};
    engine::DateTime d;
    d.year = static_cast<int>(ymd.year());
    d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    d.hour = static_cast<int>(time.hours().count());
    d.minute = static_cast<int>(time.minutes().count());
    d.second = static_cast<int>(time.seconds().count());
    return d;
}

std::optional<std::int64_t> TimeAway::NetworkNow() {
    if (CloudClock::currentState != CloudClock::State::Initialized || !CloudClock::cloudClockDate.Get())
        return std::nullopt;
    // The stored date is moved on by the monotonic time since the answer, which changes to the
    // wall clock do not affect. A negative difference counts as 0.
    const double since = std::max(0.0, engine::Clock::MonotonicSeconds() - CloudClock::cloudClockAnsweredAt);
    return Seconds(*CloudClock::cloudClockDate.Get()) + static_cast<std::int64_t>(std::floor(since));
}

std::int64_t TimeAway::Now() { return NetworkNow().value_or(LocalNow()); }

}  // namespace shopfloor
