#pragma once
// The only way to make routine groups and pools (RoutineHelper::Factory()).
#include <memory>

namespace shopfloor {

class RoutineGroup;
class RoutinePool;

class RoutineHelper_Factory {
public:
    std::unique_ptr<RoutineGroup> CreateRoutineGroup(int capacity) const;
    // The pool still needs Initialization before it takes tasks.
    std::unique_ptr<RoutinePool> CreateRoutinePool(int poolSize, int waitQueueCapacity) const;

private:
    friend class RoutineHelper;
    RoutineHelper_Factory() = default;
};

}  // namespace shopfloor
