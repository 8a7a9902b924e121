#pragma once
// A reusable wait for seconds on one of the world's clocks: game time stands
// still while the game is paused, real time runs on.
#include "engine/routines/Routine.h"

namespace shopfloor {

enum class RoutineClock { Game, Real };

class RoutineHelper_WaitForSeconds final : public engine::CustomWait {
public:
    explicit RoutineHelper_WaitForSeconds(RoutineClock clock) : mClock(clock) {}

    RoutineHelper_WaitForSeconds& Reset(float waitSecondTime);
    bool KeepWaiting() override;
    RoutineClock Clock() const { return mClock; }

private:
    float Now() const;

    RoutineClock mClock;
    float mBeginTime = 0;
    float mWaitSecondsTime = 0;
};

}  // namespace shopfloor
