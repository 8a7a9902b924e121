/*
 * Starts, delays and stops routines on a shared runner and counts them. The delayed calls each
 * build a small routine and pass it to StartRoutine, which wraps it in CountedRoutine before the
 * runner gets it. Pools, factory and count live in one Run object; EnsureInitialized makes the
 * pools and factory at first need, and EndRun drops them, after which the next use makes new ones.
 */
#include "utils/routines/RoutineHelper.h"

#include <stdexcept>
#include <utility>

#include "infrastructure/services/RunState.h"
#include "utils/routines/RoutineHelper_Factory.h"
#include "utils/routines/RoutineHelper_WaitForSeconds.h"
#include "utils/routines/RoutineHelper_WaitUntil.h"
#include "utils/routines/RoutineHelper_WaitWhile.h"
#include "utils/routines/RoutineRunner.h"

namespace shopfloor {

// Held together so that EndRun can reset everything by assigning an empty Run. The pointers are
// null until EnsureInitialized has run; the count can be used before that.
struct RoutineHelper::Run {
    std::unique_ptr<RoutineHelper_SimplePool<RoutineHelper_WaitForSeconds>> mWaitForSecondsRealtimePool;
    std::unique_ptr<RoutineHelper_SimplePool<RoutineHelper_WaitForSeconds>> mWaitForSecondsPool;
    std::unique_ptr<RoutineHelper_SimplePool<RoutineHelper_WaitUntil>> mWaitUntilPool;
    std::unique_ptr<RoutineHelper_SimplePool<RoutineHelper_WaitWhile>> mWaitWhilePool;
    std::unique_ptr<RoutineHelper_Factory> mFactory;
    std::int64_t mRoutineCount = 0;
};

RoutineHelper::Run& RoutineHelper::State() { return RunState<Run>("RoutineHelper"); }

namespace {
// The arguments are copied into the lambda because the pool keeps it for making objects after
// MakePool has returned.
template <class T, class... Args>
std::unique_ptr<RoutineHelper_SimplePool<T>> MakePool(Args... args) {
    return std::make_unique<RoutineHelper_SimplePool<T>>(RoutineHelper::WaitPoolCapacity,
                                                         [args...] { return std::make_unique<T>(args...); });
}
}  // namespace

void RoutineHelper::EnsureInitialized() {
    Run& run = State();
    // The factory is made last, so its presence means the pools are there too. A new member has to
    // be made before it, or this early return could skip it.
    if (run.mFactory) return;
    run.mWaitForSecondsRealtimePool = MakePool<RoutineHelper_WaitForSeconds>(RoutineClock::Real);
    run.mWaitForSecondsPool = MakePool<RoutineHelper_WaitForSeconds>(RoutineClock::Game);
    run.mWaitUntilPool = MakePool<RoutineHelper_WaitUntil>();
    run.mWaitWhilePool = MakePool<RoutineHelper_WaitWhile>();
    run.mFactory.reset(new RoutineHelper_Factory());
}

void RoutineHelper::EndRun() {
    RoutineRunner::ForgetInstance();
    // This also sets the routine count back to 0.
    State() = Run{};
}

RoutineRunner* RoutineHelper::Runner() {
    EnsureInitialized();
    return RoutineRunner::Instance();
}

// --- starting and stopping ---------------------------------------------------

engine::Routine RoutineHelper::CountedRoutine(engine::Routine routine) {
    ++State().mRoutineCount;
    co_await std::move(routine);
    // Reached when the inner routine has ended by itself. One stopped while waiting does not
    // resume here, so StopRoutine lowers the count in its place.
    --State().mRoutineCount;
}

engine::RoutineHandle RoutineHelper::StartRoutine(engine::Routine routine) {
    RoutineRunner* runner = Runner();
    // Thrown before the counting routine is made, so a failed start leaves the count alone.
    if (!runner) throw std::logic_error("RoutineHelper::StartRoutine: there is no world to run routines in");
    return runner->StartRoutine(CountedRoutine(std::move(routine)));
}

void RoutineHelper::StopRoutine(engine::RoutineHandle handle) {
    EnsureInitialized();
    // Lowered at each call without a look at the handle, and also when there is no runner.
    --State().mRoutineCount;
    // Without a runner there is nothing left to stop; do not make one for this.
    if (RoutineRunner* runner = RoutineRunner::ExistingInstance()) runner->StopRoutine(handle);
}

// --- delayed calls -----------------------------------------------------------

engine::Routine RoutineHelper::DelayNextFrameInvokeRoutine(std::function<void()> action) {
    co_await engine::WaitForNextFrame{};
    // Calling an empty std::function would throw, so a missing action just lets the routine end.
    if (action) action();
}

// A wait object whose routine is stopped goes down with the routine's frame;
// the pool makes a new one when it runs empty.
engine::Routine RoutineHelper::DelayInvokeRoutine(std::function<void()> action, float seconds, bool ignoreTimeScale) {
    // The pool is looked up again after the wait: a session's end replaces the pools.
    auto wait = (ignoreTimeScale ? WaitForSecondsRealtimePool() : WaitForSecondsPool()).Spawn();
    // A pooled wait may have served before; Reset gives it this call's time before it is awaited.
    co_await wait->Reset(seconds);
    // The wait is still out of the pool while the action runs, so a delay started by the action
    // gets another object.
    if (action) action();
    (ignoreTimeScale ? WaitForSecondsRealtimePool() : WaitForSecondsPool()).Despawn(std::move(wait));
}

engine::Routine RoutineHelper::WaitUntilRoutine(std::function<bool()> condition, std::function<void()> action) {
    auto wait = WaitUntilPool().Spawn();
    co_await wait->Reset(std::move(condition));
    if (action) action();
    // Looked up again rather than kept from before the wait, for the same reason as in
    // DelayInvokeRoutine.
    WaitUntilPool().Despawn(std::move(wait));
}

engine::Routine RoutineHelper::WaitWhileRoutine(std::function<bool()> condition, std::function<void()> action) {
    auto wait = WaitWhilePool().Spawn();
    // The condition moves into the wait object, which decides when the routine goes on; the action
    // runs once after that.
    co_await wait->Reset(std::move(condition));
    if (action) action();
    WaitWhilePool().Despawn(std::move(wait));
}

// The action is passed by value into the coroutine's frame, so it outlives this call. A reference
// parameter there would dangle by the next frame.
engine::RoutineHandle RoutineHelper::DelayNextFrameInvoke(std::function<void()> action) {
    return StartRoutine(DelayNextFrameInvokeRoutine(std::move(action)));
}

engine::RoutineHandle RoutineHelper::DelayInvoke(std::function<void()> action, float seconds, bool ignoreTimeScale) {
    return StartRoutine(DelayInvokeRoutine(std::move(action), seconds, ignoreTimeScale));
}

// Like the other delayed calls, this throws std::logic_error through StartRoutine when there is no
// world.
engine::RoutineHandle RoutineHelper::WaitUntil(std::function<bool()> condition, std::function<void()> action) {
    return StartRoutine(WaitUntilRoutine(std::move(condition), std::move(action)));
}

engine::RoutineHandle RoutineHelper::WaitWhile(std::function<bool()> condition, std::function<void()> action) {
    return StartRoutine(WaitWhileRoutine(std::move(condition), std::move(action)));
}

// --- state -------------------------------------------------------------------

RoutineHelper_SimplePool<RoutineHelper_WaitForSeconds>& RoutineHelper::WaitForSecondsRealtimePool() {
    // Needed before the dereference: the pointer is null at the start of a run and again after
    // EndRun.
    EnsureInitialized();
    return *State().mWaitForSecondsRealtimePool;
}

RoutineHelper_SimplePool<RoutineHelper_WaitForSeconds>& RoutineHelper::WaitForSecondsPool() {
    EnsureInitialized();
    return *State().mWaitForSecondsPool;
}

RoutineHelper_SimplePool<RoutineHelper_WaitUntil>& RoutineHelper::WaitUntilPool() {
    EnsureInitialized();
    return *State().mWaitUntilPool;
}

RoutineHelper_SimplePool<RoutineHelper_WaitWhile>& RoutineHelper::WaitWhilePool() {
    EnsureInitialized();
    return *State().mWaitWhilePool;
}

// Asking for the size makes the pools if they are not there yet.
int RoutineHelper::PoolTotalSize() {
    EnsureInitialized();
    const Run& run = State();
    return run.mWaitForSecondsRealtimePool->QueueCount() + run.mWaitForSecondsPool->QueueCount() +
           run.mWaitUntilPool->QueueCount() + run.mWaitWhilePool->QueueCount();
}

// Makes nothing, so it can be asked before the first routine or after EndRun and then gives 0.
std::int64_t RoutineHelper::RoutineCount() { return State().mRoutineCount; }

// The factory belongs to the run and is destroyed by EndRun, so the reference must not be kept
// beyond it.
RoutineHelper_Factory& RoutineHelper::Factory() {
    EnsureInitialized();
    return *State().mFactory;
}

}  // namespace shopfloor
