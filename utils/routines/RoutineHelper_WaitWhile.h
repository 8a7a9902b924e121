#pragma once
// A reusable wait that ends once its condition stops holding.
#include <functional>

#include "engine/routines/Routine.h"

namespace shopfloor {

class RoutineHelper_WaitWhile final : public engine::CustomWait {
public:
    RoutineHelper_WaitWhile& Reset(std::function<bool()> waitWhileFunc);
    bool KeepWaiting() override;

private:
    std::function<bool()> mWaitWhileFunc;
};

}  // namespace shopfloor
