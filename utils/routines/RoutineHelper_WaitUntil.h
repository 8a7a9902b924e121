#pragma once
// A reusable wait that ends once its condition holds.
#include <functional>

#include "engine/routines/Routine.h"

namespace shopfloor {

class RoutineHelper_WaitUntil final : public engine::CustomWait {
public:
    RoutineHelper_WaitUntil& Reset(std::function<bool()> waitUntilFunc);
    bool KeepWaiting() override;

private:
    std::function<bool()> mWaitUntilFunc;
};

}  // namespace shopfloor
