/*
 * Runs tasks on long-lived slot runners that outlast the tasks they serve. StartRoutine hands a
 * task to the first idle slot or queues it; SlotRoutine steps it and, when it ends, calls
 * OnTaskFinished, through which FeedFromQueue refills the slot. A null mCurrentTask is what marks
 * a slot idle, and the runner, the starts and the stops all work through it. Initialization has to
 * come before any start, because it creates the tasks and their runners.
 */
#include "utils/routines/RoutinePool.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "utils/routines/RoutineHelper.h"

namespace shopfloor {

// A pool size of 0 is accepted, and every started task then stays queued. waitQueueCapacity only
// reserves memory; the queue can grow past it.
RoutinePool::RoutinePool(int poolSize, int waitQueueCapacity) {
    if (poolSize < 0) throw std::invalid_argument("RoutinePool: negative pool size");
    if (waitQueueCapacity < 0) throw std::invalid_argument("RoutinePool: negative wait queue capacity");
    mRoutinesArray.resize(static_cast<size_t>(poolSize));
    mWaitQueue.reserve(static_cast<size_t>(waitQueueCapacity));
}

// Runners hold references to the slots' tasks, so they are stopped here, before the members are
// destroyed.
RoutinePool::~RoutinePool() {
    if (!mIsInitialized) return;
    for (RoutineSlot& slot : mRoutinesArray) mRoutineTeminator(slot.mRoutine);
}

void RoutinePool::Initialization(RoutineCreator customRoutineCreator, RoutineTeminator customRoutineTeminator) {
    if (mIsInitialized) throw std::logic_error("RoutinePool::Initialization: the pool is already initialized");
    mRoutineCreator = customRoutineCreator ? std::move(customRoutineCreator) : [](engine::Routine routine) {
        return RoutineHelper::StartRoutine(std::move(routine));
    };
    mRoutineTeminator = customRoutineTeminator ? std::move(customRoutineTeminator) : [](engine::RoutineHandle handle) {
        RoutineHelper::StopRoutine(handle);
    };
    for (RoutineSlot& slot : mRoutinesArray) {
        slot.mTask = std::make_unique<Task>();
        slot.mTask->OnTaskFinished = [this] { FeedFromQueue(); };
        slot.mRoutine = mRoutineCreator(SlotRoutine(*slot.mTask));
    }
    mIsInitialized = true;
}

void RoutinePool::RequireInitialized(const char* operation) const {
    if (!mIsInitialized) throw std::logic_error(std::string("RoutinePool::") + operation + " before Initialization");
}

// --- starting ----------------------------------------------------------------

RoutinePool::RoutineExecuteResult RoutinePool::StartRoutine(engine::Routine enumerator) {
    RequireInitialized("StartRoutine");
    // Taken before the slot search, so a task that has to queue keeps the same ID once it reaches
    // a slot.
    const std::int64_t routineID = mRoutineIDAccumulator;
    mRoutineIDAccumulator = NextRoutineID(mRoutineIDAccumulator);
    if (Task* task = FirstIdleTask()) {
        Assign(*task, routineID, std::move(enumerator));
        return {routineID, ExecuteResultEnum::ImmediateExecute};
    }
    mWaitQueue.push_back({routineID, std::move(enumerator)});
    return {routineID, ExecuteResultEnum::QueueWait};
}

bool RoutinePool::TryStartRoutineInPool(engine::Routine enumerator) {
    RequireInitialized("TryStartRoutineInPool");
    // Checking for an idle slot first means the StartRoutine call below finds one and does not
    // queue.
    if (HasRoutineIdle()) {
        StartRoutine(std::move(enumerator));
        return true;
    }
    mRoutineCreator(std::move(enumerator));
    return false;
}

RoutinePool::Task* RoutinePool::FirstIdleTask() {
    for (RoutineSlot& slot : mRoutinesArray) {
        if (slot.mTask && slot.mTask->IsIdle()) return slot.mTask.get();
    }
    return nullptr;
}

// Only stores the task; its first step comes when the slot's runner next wakes and finds the slot
// busy.
void RoutinePool::Assign(Task& task, std::int64_t routineID, engine::Routine enumerator) {
    task.mCurrentTaskID = routineID;
    task.mCurrentTask = std::make_shared<engine::Routine>(std::move(enumerator));
    task.mHasAbortRequire = false;
}

void RoutinePool::FeedFromQueue() {
    if (mWaitQueue.empty()) return;
    Task* task = FirstIdleTask();
    if (!task) return;
    WaitQueueRecord record = std::move(mWaitQueue.front());
    mWaitQueue.erase(mWaitQueue.begin());
    Assign(*task, record.RoutineID, std::move(record.Enumerator));
}

engine::Routine RoutinePool::SlotRoutine(Task& task) {
    for (;;) {
        if (task.IsIdle()) {
            co_await engine::WaitForNextFrame{};
            continue;
        }
        std::shared_ptr<engine::Routine> current = task.mCurrentTask;
        const bool more = current->MoveNext();
        // The step stopped this slot at once: a new runner serves it now.
        if (task.mCurrentTask != current) co_return;
        // The flag is read after the step, so a task that soft-stops itself while running ends
        // with that same step.
        if (more && !task.mHasAbortRequire) {
            engine::Instruction next = std::move(current->Current());
            // Released before suspending, so the waiting runner does not keep alive a task that
            // ResetSlot drops.
            current.reset();
            co_await std::move(next);
            continue;
        }
        current.reset();
        // The slot must be idle before OnTaskFinished runs, since FeedFromQueue looks for an idle
        // slot to fill.
        task.mCurrentTask.reset();
        task.mHasAbortRequire = false;
        if (task.OnTaskFinished) task.OnTaskFinished();
        co_await engine::WaitForNextFrame{};
    }
}

// --- stopping ----------------------------------------------------------------

bool RoutinePool::RemoveFromQueue(std::int64_t routineID) {
    auto it = std::find_if(mWaitQueue.begin(), mWaitQueue.end(),
                           [routineID](const WaitQueueRecord& record) { return record.RoutineID == routineID; });
    if (it == mWaitQueue.end()) return false;
    // Move the record out first: destroying a task may reach back into the pool.
    engine::Routine dropped = std::move(it->Enumerator);
    mWaitQueue.erase(it);
    return true;
}

// An idle slot reports no ID, so the old mCurrentTaskID left by a finished task cannot match.
RoutinePool::RoutineSlot* RoutinePool::FindRunning(std::int64_t routineID) {
    for (RoutineSlot& slot : mRoutinesArray) {
        if (slot.mTask && slot.mTask->CurrentRoutineID() == routineID) return &slot;
    }
    return nullptr;
}

// A queued task is removed without taking a step, while a running one is only flagged for
// SlotRoutine to drop. False means the ID is neither queued nor running.
bool RoutinePool::StopRoutine(std::int64_t routineID) {
    if (RemoveFromQueue(routineID)) return true;
    if (RoutineSlot* slot = FindRunning(routineID)) {
        slot->mTask->mHasAbortRequire = true;
        return true;
    }
    return false;
}

// The old runner is stopped before a new one starts, so two never step the same Task. When the
// call comes from inside the task's own step, SlotRoutine sees the changed mCurrentTask and
// returns.
void RoutinePool::ResetSlot(RoutineSlot& slot) {
    mRoutineTeminator(slot.mRoutine);
    Task& task = *slot.mTask;
    // Destroyed last, once the slot is consistent again: its destructors may use the pool.
    std::shared_ptr<engine::Routine> dropped = std::move(task.mCurrentTask);
    task.mCurrentTask = nullptr;
    task.mHasAbortRequire = false;
    task.OnTaskFinished = [this] { FeedFromQueue(); };
    slot.mRoutine = mRoutineCreator(SlotRoutine(task));
}

void RoutinePool::ImmediateStopRoutine(std::int64_t routineID) {
    if (RemoveFromQueue(routineID)) return;
    if (RoutineSlot* slot = FindRunning(routineID)) ResetSlot(*slot);
}

void RoutinePool::ImmediateStopAllRoutines() {
    if (mIsInitialized) {
        for (RoutineSlot& slot : mRoutinesArray) ResetSlot(slot);
    }
    // Swapped out first: destroying a task may reach back into the pool.
    std::vector<WaitQueueRecord> dropped;
    dropped.swap(mWaitQueue);
    // The swap took the queue's storage along, so the earlier capacity is reserved again.
    mWaitQueue.reserve(dropped.capacity());
}

// Before Initialization the slots have no Task and count as not running, so a pool of 3 reports 0
// running and 3 idle.
int RoutinePool::GetRuningRoutineCount() const {
    return static_cast<int>(std::count_if(mRoutinesArray.begin(), mRoutinesArray.end(),
                                          [](const RoutineSlot& slot) { return slot.mTask && !slot.mTask->IsIdle(); }));
}

}  // namespace shopfloor
