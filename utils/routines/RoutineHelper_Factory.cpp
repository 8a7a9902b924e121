/*
 * Constructs groups and pools with a direct new, since RoutinePool's constructor is private and
 * open to this factory as a friend, which std::make_unique is not.
 */
#include "utils/routines/RoutineHelper_Factory.h"

#include "utils/routines/RoutineGroup.h"
#include "utils/routines/RoutinePool.h"

namespace shopfloor {

std::unique_ptr<RoutineGroup> RoutineHelper_Factory::CreateRoutineGroup(int capacity) const {
    return std::unique_ptr<RoutineGroup>(new RoutineGroup(capacity));
}

std::unique_ptr<RoutinePool> RoutineHelper_Factory::CreateRoutinePool(int poolSize, int waitQueueCapacity) const {
    return std::unique_ptr<RoutinePool>(new RoutinePool(poolSize, waitQueueCapacity));
}

}  // namespace shopfloor
