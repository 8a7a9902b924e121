#pragma once
// Run-wide splash bookkeeping and a one-shot timer routine. The time since the
// last splash is measured on a monotonic clock: the wall clock jumps when the
// player or the network changes it.
#include <functional>
#include <optional>

#include "engine/routines/Routine.h"
#include "infrastructure/services/RunState.h"
#include "infrastructure/states/IRoutineRunner.h"

namespace shopfloor {

class TimerTool {
public:
    struct Run {
        bool isHaveShowSplash = false;
        bool isFirstShowSplash = false;
        bool isFirstShowInters = true;
        std::optional<double> lastDateTime;
        std::function<double()> monotonicClock;
    };
    // A splash ad was requested in this run.
    static constexpr RunField<Run, &Run::isHaveShowSplash> IsHaveShowSplash{};
    static constexpr RunField<Run, &Run::isFirstShowSplash> IsFirstShowSplash{};
    static constexpr RunField<Run, &Run::isFirstShowInters> IsFirstShowInters{};
    // Monotonic seconds of the last splash request; unset until first written.
    static constexpr RunField<Run, &Run::lastDateTime> LastDateTime{};

    static void SetLastDateTime();
    // Whole seconds (truncated) since LastDateTime, which is set to now first if it never was.
    static int GetSpawn();

    // Waits `second` seconds of game time (or real time when not
    // `affectedByTimeScale`), then calls `action` once.
    static engine::Routine Timer(std::function<void()> action, float second, bool affectedByTimeScale);
    // Starts Timer on `runner`; the flag is handed on as `affectedByTimeScale` as it is.
    static engine::RoutineHandle TimerHelper(std::function<void()> action, float second, IRoutineRunner& runner,
                                             bool isIngoreTimeScale);

    // The clock behind LastDateTime, GetSpawn and SDKManager's run stopwatch; tests set
    // their own. Empty: the engine's monotonic clock.
    static constexpr RunField<Run, &Run::monotonicClock> MonotonicClock{};
    // Monotonic seconds on that clock (the splash rule's and the run stopwatch's).
    static double MonotonicNow();
};

}  // namespace shopfloor
