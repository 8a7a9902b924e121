#pragma once
#include "engine/routines/Routine.h"

namespace shopfloor {

// Something that routines can be started on (the game bootstrapper).
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
};

}  // namespace shopfloor
