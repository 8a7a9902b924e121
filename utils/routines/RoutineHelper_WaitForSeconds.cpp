#include "utils/routines/RoutineHelper_WaitForSeconds.h"

#include "engine/scene/World.h"

namespace shopfloor {

namespace {
float GameNow() {
    const engine::World* world = engine::World::Current();
    return world ? static_cast<float>(world->GetTime().time) : 0.0f;
}
}  // namespace

RoutineHelper_WaitForSeconds& RoutineHelper_WaitForSeconds::Reset(float waitSecondTime) {
    mBeginTime = GameNow();
    mWaitSecondsTime = waitSecondTime;
    return *this;
}

bool RoutineHelper_WaitForSeconds::KeepWaiting() { return mWaitSecondsTime >= GameNow() - mBeginTime; }

}  // namespace shopfloor
