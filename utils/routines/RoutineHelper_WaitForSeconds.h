#pragma once
// A reusable wait for seconds of game time, which stands still while the game is paused.
#include "engine/routines/Routine.h"

namespace shopfloor {

class RoutineHelper_WaitForSeconds final : public engine::CustomWait {
public:
    RoutineHelper_WaitForSeconds& Reset(float waitSecondTime);
    bool KeepWaiting() override;

private:
    float mBeginTime = 0;
    float mWaitSecondsTime = 0;
};

}  // namespace shopfloor
