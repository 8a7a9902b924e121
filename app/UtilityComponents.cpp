#include "app/ComponentRegistration.h"

#include "utils/clock/CloudClockStartup.h"
#include "utils/routines/RoutineHelper_Debuger.h"
#include "utils/routines/RoutineRunner.h"

namespace shopfloor {

// The routine toolkit, the screenshot key and the clock's start-up step.
void RegisterUtilityComponents(engine::ComponentRegistry& registry) {
    // Utilities
    registry.Register<RoutineRunner>("RoutineRunner");
    registry.Register<RoutineHelper_Debuger>("RoutineHelper_Debuger");
    registry.Register<CloudClockStartup>("CloudClockStartup");
}

}  // namespace shopfloor
