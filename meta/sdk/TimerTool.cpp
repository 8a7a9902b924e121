/*
 * Reads a replaceable monotonic clock for splash timing, where SetLastDateTime and GetSpawn must
 * see the same clock, and runs delayed actions as routines.
 */
#include "meta/sdk/TimerTool.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace shopfloor {

double TimerTool::MonotonicNow() {
    const std::function<double()>& clock = MonotonicClock;
    return clock ? clock() : engine::Clock::MonotonicSeconds();
}

void TimerTool::SetLastDateTime() { LastDateTime = MonotonicNow(); }

int TimerTool::GetSpawn() {
    if (!LastDateTime->has_value()) SetLastDateTime();
    // With 10.0 stored and the clock at 12.9 this gives 2.
    return static_cast<int>(std::trunc(MonotonicNow() - LastDateTime->value()));
}

engine::Routine TimerTool::Timer(std::function<void()> action, float second, bool affectedByTimeScale) {
    if (affectedByTimeScale) {
        co_await engine::WaitForSeconds{second};
    } else {
        co_await engine::WaitForSecondsRealtime{second};
    }
    // An empty action is allowed: the routine waits its time and ends.
    if (action) action();
}

engine::RoutineHandle TimerTool::TimerHelper(std::function<void()> action, float second, IRoutineRunner& runner,
                                             bool isIngoreTimeScale) {
    return runner.StartRoutine(Timer(std::move(action), second, isIngoreTimeScale));
}

}  // namespace shopfloor
