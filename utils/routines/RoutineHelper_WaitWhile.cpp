/*
 * Polls the stored condition at each check; an empty one ends the wait at once, unlike in
 * RoutineHelper_WaitUntil.
 */
#include "utils/routines/RoutineHelper_WaitWhile.h"

#include <utility>

namespace shopfloor {

RoutineHelper_WaitWhile& RoutineHelper_WaitWhile::Reset(std::function<bool()> waitWhileFunc) {
    mWaitWhileFunc = std::move(waitWhileFunc);
    return *this;
}

bool RoutineHelper_WaitWhile::KeepWaiting() { return mWaitWhileFunc && mWaitWhileFunc(); }

}  // namespace shopfloor
