#pragma once
// Starts, delays and stops routines on the run's RoutineRunner, so code
// without a component of its own can use routines:
//
//     RoutineHelper::DelayInvoke([this] { EndBoost(); }, 180, false);
//
// RoutineCount counts routines started here: it rises when one takes its first
// step and falls when it ends or is stopped through StopRoutine. Stopping a
// routine that already ended still lowers it.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/routines/Routine.h"
#include "utils/routines/RoutineHelper_SimplePool.h"

namespace shopfloor {

class RoutineRunner;
class RoutineHelper_Factory;
class RoutineHelper_WaitForSeconds;
class RoutineHelper_WaitUntil;
class RoutineHelper_WaitWhile;

class RoutineHelper {
public:
    RoutineHelper() = delete;

    static RoutineRunner* Runner();

    // Throws std::logic_error when there is no world to run in.
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    static void StopRoutine(engine::RoutineHandle handle);

    static engine::RoutineHandle DelayNextFrameInvoke(std::function<void()> action);
    static engine::RoutineHandle DelayInvoke(std::function<void()> action, float seconds, bool ignoreTimeScale);
    static engine::RoutineHandle WaitUntil(std::function<bool()> condition, std::function<void()> action);
    static engine::RoutineHandle WaitWhile(std::function<bool()> condition, std::function<void()> action);

    // Waits on real time and on game time.
    static RoutineHelper_SimplePool<RoutineHelper_WaitForSeconds>& WaitForSecondsRealtimePool();
    static RoutineHelper_SimplePool<RoutineHelper_WaitForSeconds>& WaitForSecondsPool();
    static RoutineHelper_SimplePool<RoutineHelper_WaitUntil>& WaitUntilPool();
    static RoutineHelper_SimplePool<RoutineHelper_WaitWhile>& WaitWhilePool();
    // Free wait objects over all four pools.
    static int PoolTotalSize();
    static std::int64_t RoutineCount();

    static RoutineHelper_Factory& Factory();

    // Forgets this run's runner, counter and pools, so that the next use
    // starts afresh. A new runtime starts so by itself.
    static void EndRun();

    static constexpr int WaitPoolCapacity = 100;

private:
    static void EnsureInitialized();
    static engine::Routine CountedRoutine(engine::Routine routine);
    static engine::Routine DelayNextFrameInvokeRoutine(std::function<void()> action);
    static engine::Routine DelayInvokeRoutine(std::function<void()> action, float seconds, bool ignoreTimeScale);
    static engine::Routine WaitUntilRoutine(std::function<bool()> condition, std::function<void()> action);
    static engine::Routine WaitWhileRoutine(std::function<bool()> condition, std::function<void()> action);

    // The pools, the factory and the counter live in the current runtime.
    struct Run;
    static Run& State();
};

}  // namespace shopfloor
