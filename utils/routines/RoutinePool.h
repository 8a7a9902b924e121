#pragma once
// A fixed number of routine slots, each running one task at a time. Tasks
// that find no idle slot wait in a queue, oldest first, and take the first
// slot that frees up when some task ends. Every task gets an ID to stop it by.
//
// Each slot has a runner routine that steps its task by hand, one step per
// wake-up, and then waits on whatever the task waits on. A soft stop lets the
// task take one more step and then drops it; an immediate stop drops it now
// by replacing the slot's runner.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/routines/Routine.h"

namespace shopfloor {

class RoutinePool {
public:
    using RoutineCreator = std::function<engine::RoutineHandle(engine::Routine)>;
    using RoutineTeminator = std::function<void(engine::RoutineHandle)>;

    enum class ExecuteResultEnum { ImmediateExecute = 0, QueueWait = 1 };

    struct RoutineExecuteResult {
        std::int64_t RoutineID;
        ExecuteResultEnum ExecuteResult;
    };

    // The work of one slot.
    class Task {
    public:
        bool IsIdle() const { return mCurrentTask == nullptr; }
        std::optional<std::int64_t> CurrentRoutineID() const {
            return IsIdle() ? std::nullopt : std::optional<std::int64_t>(mCurrentTaskID);
        }

        std::function<void()> OnTaskFinished;

    private:
        friend class RoutinePool;
        std::int64_t mCurrentTaskID = 0;
        // Shared so the runner keeps the task alive while stepping it, even if
        // the step itself stops the slot.
        std::shared_ptr<engine::Routine> mCurrentTask;
        bool mHasAbortRequire = false;
    };

    RoutinePool(const RoutinePool&) = delete;
    RoutinePool& operator=(const RoutinePool&) = delete;
    // Stops the slots' runner routines.
    ~RoutinePool();

    // Starts the slots' runners. Either function may be empty: then
    // RoutineHelper::StartRoutine / StopRoutine serve. Throws std::logic_error
    // when called twice.
    void Initialization(RoutineCreator customRoutineCreator, RoutineTeminator customRoutineTeminator);
    bool IsInitialized() const { return mIsInitialized; }

    // Throws std::logic_error before Initialization.
    RoutineExecuteResult StartRoutine(engine::Routine enumerator);
    // With no idle slot the routine runs outside the pool, without an ID.
    // Returns true when a slot took it. Throws std::logic_error before Initialization.
    bool TryStartRoutineInPool(engine::Routine enumerator);

    bool StopRoutine(std::int64_t routineID);
    void ImmediateStopRoutine(std::int64_t routineID);
    void ImmediateStopAllRoutines();

    int PoolSize() const { return static_cast<int>(mRoutinesArray.size()); }
    int RoutineWaitQueueCount() const { return static_cast<int>(mWaitQueue.size()); }
    bool HasRoutineRuning() const { return GetRuningRoutineCount() > 0; }
    bool HasRoutineIdle() const { return GetIdleRoutineCount() > 0; }
    int GetRuningRoutineCount() const;
    int GetIdleRoutineCount() const { return PoolSize() - GetRuningRoutineCount(); }

    // The ID after `routineID`: IDs run from the smallest 64-bit value up to
    // one below the largest, then start again one above the smallest.
    static std::int64_t NextRoutineID(std::int64_t routineID) {
        constexpr std::int64_t last = std::numeric_limits<std::int64_t>::max() - 1;
        return routineID >= last ? std::numeric_limits<std::int64_t>::min() + 1 : routineID + 1;
    }

private:
    friend class RoutineHelper_Factory;
    RoutinePool(int poolSize, int waitQueueCapacity);

    struct RoutineSlot {
        engine::RoutineHandle mRoutine;
        std::unique_ptr<Task> mTask;
    };
    struct WaitQueueRecord {
        std::int64_t RoutineID;
        engine::Routine Enumerator;
    };

    static engine::Routine SlotRoutine(Task& task);
    void RequireInitialized(const char* operation) const;
    Task* FirstIdleTask();
    static void Assign(Task& task, std::int64_t routineID, engine::Routine enumerator);
    void FeedFromQueue();
    void ResetSlot(RoutineSlot& slot);
    bool RemoveFromQueue(std::int64_t routineID);
    RoutineSlot* FindRunning(std::int64_t routineID);

    RoutineTeminator mRoutineTeminator;
    RoutineCreator mRoutineCreator;
    std::vector<RoutineSlot> mRoutinesArray;  // sized once: runners hold references to its tasks
    std::vector<WaitQueueRecord> mWaitQueue;
    std::int64_t mRoutineIDAccumulator = std::numeric_limits<std::int64_t>::min();
    bool mIsInitialized = false;
};

}  // namespace shopfloor
