/*
 * Polls the stored condition at each check; with an empty one the wait holds until Reset supplies
 * another.
 */
#include "utils/routines/RoutineHelper_WaitUntil.h"

#include <utility>

namespace shopfloor {

RoutineHelper_WaitUntil& RoutineHelper_WaitUntil::Reset(std::function<bool()> waitUntilFunc) {
    mWaitUntilFunc = std::move(waitUntilFunc);
    return *this;
}

bool RoutineHelper_WaitUntil::KeepWaiting() { return !mWaitUntilFunc || !mWaitUntilFunc(); }

}  // namespace shopfloor
