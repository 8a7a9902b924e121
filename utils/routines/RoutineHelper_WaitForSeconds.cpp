/*
 * Stores the chosen clock's reading in Reset and measures elapsed time against it, so each reuse
 * needs a new Reset.
 */
#include "utils/routines/RoutineHelper_WaitForSeconds.h"

#include "engine/scene/World.h"

namespace shopfloor {

float RoutineHelper_WaitForSeconds::Now() const {
    const engine::World* world = engine::World::Current();
    if (!world) return 0.0f;
    const engine::Time& time = world->GetTime();
    return static_cast<float>(mClock == RoutineClock::Real ? time.unscaledTime : time.time);
}

RoutineHelper_WaitForSeconds& RoutineHelper_WaitForSeconds::Reset(float waitSecondTime) {
    mBeginTime = Now();
    mWaitSecondsTime = waitSecondTime;
    return *this;
}

// The bound is inclusive: a 2 second wait begun at 10 still holds at 12.
bool RoutineHelper_WaitForSeconds::KeepWaiting() { return mWaitSecondsTime >= Now() - mBeginTime; }

}  // namespace shopfloor
