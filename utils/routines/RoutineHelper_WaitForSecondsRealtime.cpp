/*
 * Measures a wait from the unscaled reading taken in Reset, so each reuse must start there.
 */
#include "utils/routines/RoutineHelper_WaitForSecondsRealtime.h"

#include "engine/scene/World.h"

namespace shopfloor {

namespace {
float RealNow() {
    const engine::World* world = engine::World::Current();
    return world ? static_cast<float>(world->GetTime().unscaledTime) : 0.0f;
}
}  // namespace

RoutineHelper_WaitForSecondsRealtime& RoutineHelper_WaitForSecondsRealtime::Reset(float waitSecondTime) {
    mBeginTime = RealNow();
    mWaitSecondsTime = waitSecondTime;
    return *this;
}

// Equality still waits: after Reset(0) the wait holds until the clock has moved on.
bool RoutineHelper_WaitForSecondsRealtime::KeepWaiting() { return mWaitSecondsTime >= RealNow() - mBeginTime; }

}  // namespace shopfloor
