#pragma once
#include <string>

#include "engine/core/Clock.h"
#include "infrastructure/saveload/DayStamp.h"

namespace shopfloor {

// What RavoTool's fields hold for one run.
struct RavoToolRun {
    int earnRate = 1;
    std::string todayTimeStr = DayStampOf(engine::Clock::Now());
    bool todayTimeStrFromNetwork = false;
    int adTime = 0;
    bool isFirstIntoGame = true;
};

}  // namespace shopfloor
