#include "app/GameComponents.h"

#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemsCollection.h"
#include "engine/EngineComponents.h"
#include "gamelogic/machines/SaveableVariable.h"
#include "infrastructure/debug/DebugHotKeysController.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "infrastructure/states/LoadingCurtain.h"
#include "utils/routines/RoutineHelper_Debuger.h"
#include "utils/SimpleScreenshoter.h"
#include "utils/routines/RoutineRunner.h"

namespace shopfloor {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    engine::RegisterEngineComponents(registry);

    // Game frame
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<LoadingCurtain>("LoadingCurtain");
    registry.Register<DebugHotKeysController>("DebugHotKeysController");

    // Items
    registry.Register<Item>("Item");
    registry.Register<MoneyProperty>("MoneyProperty");
    registry.Register<ResourceTypeProperty>("ResourceTypeProperty");
    registry.Register<ItemFilter>("ItemFilter");
    registry.Register<ItemsCollection>("ItemsCollection");

    // Shop progression
    registry.Register<SaveableVariable>("SaveableVariable");

    // Utilities
    registry.Register<RoutineRunner>("RoutineRunner");
    registry.Register<RoutineHelper_Debuger>("RoutineHelper_Debuger");
    registry.Register<SimpleScreenshoter>("SimpleScreenshoter");
}

}  // namespace shopfloor
