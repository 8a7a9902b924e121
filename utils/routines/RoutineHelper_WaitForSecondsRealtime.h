#pragma once
// A reusable wait for seconds of real time, which runs on while the game is paused.
#include "engine/routines/Routine.h"

namespace shopfloor {

class RoutineHelper_WaitForSecondsRealtime final : public engine::CustomWait {
public:
    RoutineHelper_WaitForSecondsRealtime& Reset(float waitSecondTime);
    bool KeepWaiting() override;

private:
    float mBeginTime = 0;
    float mWaitSecondsTime = 0;
};

}  // namespace shopfloor
