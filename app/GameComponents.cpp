#include "app/GameComponents.h"

#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemGiver.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemTaker.h"
#include "core/items/ItemsCollection.h"
#include "core/items/ItemsDestroyer.h"
#include "core/items/MoneyCollector.h"
#include "core/items/ResourceCreator.h"
#include "core/items/TakeItemArea.h"
#include "core/items/TriggerObserver.h"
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

    // Items
    registry.Register<Item>("Item");
    registry.Register<MoneyProperty>("MoneyProperty");
    registry.Register<ResourceTypeProperty>("ResourceTypeProperty");
    registry.Register<ItemFilter>("ItemFilter");
    registry.Register<ItemsCollection>("ItemsCollection");
    registry.Register<ItemGiver>("ItemGiver");
    registry.Register<ItemTaker>("ItemTaker");
    registry.Register<TriggerObserver>("TriggerObserver");
    registry.Register<TakeItemArea>("TakeItemArea");
    registry.Register<ResourceCreator>("ResourceCreator");
    registry.Register<ItemsDestroyer>("ItemsDestroyer");
    registry.Register<MoneyCollector>("MoneyCollector");

    // Shop progression
    registry.Register<SaveableVariable>("SaveableVariable");

    // Utilities
    registry.Register<RoutineRunner>("RoutineRunner");
    registry.Register<RoutineHelper_Debuger>("RoutineHelper_Debuger");
}

}  // namespace shopfloor
