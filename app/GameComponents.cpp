#include "app/GameComponents.h"

#include "engine/EngineComponents.h"
#include "gamelogic/machines/SaveableVariable.h"
#include "infrastructure/debug/DebugHotKeysController.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "infrastructure/states/LoadingCurtain.h"
#include "utils/routines/RoutineHelper_Debuger.h"
#include "utils/routines/RoutineRunner.h"

namespace shopfloor {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);

    // Game frame
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<LoadingCurtain>("LoadingCurtain");
    registry.Register<DebugHotKeysController>("DebugHotKeysController");

    // Shop progression
    registry.Register<SaveableVariable>("SaveableVariable");

    // Utilities
    registry.Register<RoutineRunner>("RoutineRunner");
    registry.Register<RoutineHelper_Debuger>("RoutineHelper_Debuger");
}

}  // namespace shopfloor
