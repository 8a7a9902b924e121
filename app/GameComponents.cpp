#include "app/GameComponents.h"

#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemsCollection.h"
#include "engine/EngineComponents.h"
#include "gamelogic/machines/ActivatableZone.h"
#include "gamelogic/machines/BorderArrow.h"
#include "gamelogic/machines/ByPreviousMachineActivator.h"
#include "gamelogic/machines/Machine.h"
#include "gamelogic/machines/MachineActivator.h"
#include "gamelogic/machines/MachineActivatorViewer.h"
#include "gamelogic/machines/SaveKeyCheck.h"
#include "gamelogic/machines/SaveableVariable.h"
#include "gamelogic/machines/SmoothCreateCollider.h"
#include "gamelogic/room/AnalyticsService.h"
#include "gamelogic/room/ByLevelNumberActivator.h"
#include "gamelogic/room/Door.h"
#include "gamelogic/room/DoorOpener.h"
#include "gamelogic/room/LevelRoomChanger.h"
#include "gamelogic/room/LevelUper.h"
#include "gamelogic/room/Room.h"
#include "gamelogic/ui/Fade.h"
#include "gamelogic/ui/LevelNumberViewer.h"
#include "gamelogic/ui/ResCountViewer.h"
#include "gamelogic/ui/SceneObjectAnimatedActivator.h"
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

    // Shop progression
    registry.Register<SaveableVariable>("SaveableVariable");
    registry.Register<Machine>("Machine");
    registry.Register<MachineActivator>("MachineActivator");
    registry.Register<MachineActivatorViewer>("MachineActivatorViewer");
    registry.Register<ActivatableZone>("ActivatableZone");
    registry.Register<SmoothCreateCollider>("SmoothCreateCollider");
    registry.Register<ByPreviousMachineActivator>("ByPreviousMachineActivator");
    registry.Register<BorderArrow>("BorderArrow");
    // Machines and activators keep their progress under keys made from their names.
    registry.AddSceneCheck(FindSharedSaveKeys);

    // Levels and rooms
    registry.Register<LevelUper>("LevelUper");
    registry.Register<LevelRoomChanger>("LevelRoomChanger");
    registry.Register<Room>("Room");
    registry.Register<ByLevelNumberActivator>("ByLevelNumberActivator");
    registry.Register<Door>("Door");
    registry.Register<DoorOpener>("DoorOpener");
    registry.Register<AnalyticsService>("AnalyticsService");

    // World and HUD widgets
    registry.Register<SceneObjectAnimatedActivator>("SceneObjectAnimatedActivator");
    registry.Register<ResCountViewer>("ResCountViewer");
    registry.Register<LevelNumberViewer>("LevelNumberViewer");
    registry.Register<Fade>("Fade");

    // Utilities
    registry.Register<RoutineRunner>("RoutineRunner");
    registry.Register<RoutineHelper_Debuger>("RoutineHelper_Debuger");
}

}  // namespace shopfloor
