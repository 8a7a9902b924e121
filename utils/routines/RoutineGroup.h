#pragma once
// Routines started through RoutineHelper that can be stopped together.
#include <functional>
#include <vector>

#include "engine/routines/Routine.h"

namespace shopfloor {

class RoutineGroup {
public:
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;

    int RoutineCount() const { return static_cast<int>(mRoutineList.size()); }

    engine::RoutineHandle StartRoutine(engine::Routine routine);
    engine::RoutineHandle DelayNextFrameInvoke(std::function<void()> action);
    engine::RoutineHandle DelayInvoke(std::function<void()> action, float seconds, bool ignoreTimeScale);
    engine::RoutineHandle WaitUntil(std::function<bool()> condition, std::function<void()> action);
    engine::RoutineHandle WaitWhile(std::function<bool()> condition, std::function<void()> action);

    void StopRoutine(engine::RoutineHandle handle);
    // Also the handles of routines that already ended: each lowers
    // RoutineHelper::RoutineCount once.
    void StopAllRoutines();

private:
    friend class RoutineHelper_Factory;
    explicit RoutineGroup(int capacity);

    engine::RoutineHandle Add(engine::RoutineHandle handle);

    std::vector<engine::RoutineHandle> mRoutineList;
};

}  // namespace shopfloor
