#include "app/GameComponents.h"

#include "app/AdsPlaygroundDirector.h"
#include "app/CharactersPlaygroundDrivers.h"
#include "app/ItemsPlaygroundDrivers.h"
#include "app/MetaPanelComponents.h"
#include "app/NavPlaygroundWalker.h"
#include "app/ServicePlaygroundDirector.h"
#include "core/items/BallisticLerpAndScaleItemMover.h"
#include "core/items/BallisticLerpItemMover.h"
#include "core/items/CollectionChangeVibrator.h"
#include "core/items/DirectionLerpItemMover.h"
#include "core/items/DynamicStackItemCollectionViewer.h"
#include "core/items/FixPositionItemCollectionViewer.h"
#include "core/items/Item.h"
#include "core/items/ItemFilter.h"
#include "core/items/ItemGiver.h"
#include "core/items/ItemModelRotator.h"
#include "core/items/ItemMover.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemTaker.h"
#include "core/items/ItemsCollection.h"
#include "core/items/ItemsCollectionFullView.h"
#include "core/items/ItemsCollectionMonitor.h"
#include "core/items/ItemsDestroyer.h"
#include "core/items/MoneyCollector.h"
#include "core/items/OnePointItemCollectionViewer.h"
#include "core/items/ResourceCreator.h"
#include "core/items/ScaleCreateItemMover.h"
#include "core/items/ServiceProcessingProgressViewer.h"
#include "core/items/StackItemCollectionViewer.h"
#include "core/items/TakeItemArea.h"
#include "core/items/TakeItemProgressViewer.h"
#include "core/items/TriggerObserver.h"
#include "core/items/UpAnchor.h"
#include "engine/EngineComponents.h"
#include "meta/FirstIn.h"
#include "meta/GameButtons.h"
#include "meta/GameSetting.h"
#include "meta/ToastHider.h"
#include "meta/ToastMgr.h"
#include "meta/UiCanvas_Banner.h"
#include "meta/UiCanvas_BigNative.h"
#include "meta/UiCanvas_Icon.h"
#include "meta/UiCanvas_Inters.h"
#include "meta/UiCanvas_RewardVideo.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/characters/AssistantSpawner.h"
#include "gamelogic/characters/CashAssistant.h"
#include "gamelogic/characters/CharacterStatsChanger.h"
#include "gamelogic/characters/Client.h"
#include "gamelogic/characters/ClientAnimationController.h"
#include "gamelogic/characters/ClientSkinner.h"
#include "gamelogic/characters/DesirableBubble.h"
#include "gamelogic/characters/ItemMoverAnimationController.h"
#include "gamelogic/characters/Player.h"
#include "gamelogic/characters/QueueMood.h"
#include "gamelogic/characters/ProductionAssistant.h"
#include "gamelogic/characters/ResourceStorage.h"
#include "gamelogic/characters/ShopClientSpawner.h"
#include "gamelogic/machines/ActivatableZone.h"
#include "gamelogic/machines/ArrowsContainer.h"
#include "gamelogic/machines/BorderArrow.h"
#include "gamelogic/machines/ByPreviousMachineActivator.h"
#include "gamelogic/machines/CashAutomatizer.h"
#include "gamelogic/machines/ByMachineStatusActivator.h"
#include "gamelogic/machines/MachinePreview.h"
#include "gamelogic/machines/MachineUpgrader.h"
#include "gamelogic/machines/OpenPopupZone.h"
#include "gamelogic/machines/PlayerTabel.h"
#include "gamelogic/machines/StaffTabel.h"
#include "gamelogic/machines/UpgradePopupTabsActivator.h"
#include "gamelogic/machines/UpgreadableVariable.h"
#include "gamelogic/machines/VariableUpgradePanel.h"
#include "gamelogic/machines/CashClientService.h"
#include "gamelogic/machines/ClientQueuesManager.h"
#include "gamelogic/machines/ClientsQueue.h"
#include "gamelogic/machines/CustomClientService.h"
#include "gamelogic/machines/DetectCashWorkerArea.h"
#include "gamelogic/machines/GroomingClientService.h"
#include "gamelogic/machines/Machine.h"
#include "gamelogic/machines/MachineActivator.h"
#include "gamelogic/machines/MachineActivatorViewer.h"
#include "gamelogic/machines/MassageClientService.h"
#include "gamelogic/machines/SaveKeyCheck.h"
#include "gamelogic/machines/SaveableVariable.h"
#include "gamelogic/machines/ServiceAssistantView.h"
#include "gamelogic/machines/ServiceFormChanger.h"
#include "gamelogic/machines/ServiceInputStackSizeChanger.h"
#include "gamelogic/machines/ServiceProcessingFXs.h"
#include "gamelogic/machines/ServiceProcessingTimeChanger.h"
#include "gamelogic/machines/ServiceResourcesView.h"
#include "gamelogic/machines/ServiceStatusIndicator.h"
#include "gamelogic/machines/SmoothCreateCollider.h"
#include "gamelogic/machines/SpendMoneyArea.h"
#include "gamelogic/machines/StartMoney.h"
#include "gamelogic/machines/TrainingClientService.h"
#include "gamelogic/machines/TrainingPipeTrigger.h"
#include "gamelogic/machines/Tutor.h"
#include "gamelogic/machines/TutorPointer.h"
#include "gamelogic/machines/WashingClientService.h"
#include "gamelogic/room/AnalyticsService.h"
#include "gamelogic/room/ByLevelNumberActivator.h"
#include "gamelogic/room/CameraShowcase.h"
#include "gamelogic/room/Door.h"
#include "gamelogic/room/DoorOpener.h"
#include "gamelogic/room/LevelRoomChanger.h"
#include "gamelogic/room/LevelUper.h"
#include "gamelogic/room/RoomCameraBounds.h"
#include "gamelogic/room/Room.h"
#include "gamelogic/ui/Fade.h"
#include "gamelogic/ui/GameSounds.h"
#include "gamelogic/ui/MarketingHand.h"
#include "gamelogic/ui/MoveHint.h"
#include "gamelogic/ui/LevelNumberViewer.h"
#include "gamelogic/ui/ResCountViewer.h"
#include "gamelogic/ui/Popup.h"
#include "gamelogic/ui/SceneObjectAnimatedActivator.h"
#include "infrastructure/debug/DebugHotKeysController.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "infrastructure/states/LoadingCurtain.h"
#include "utils/CloudClockStartup.h"
#include "utils/SimpleScreenshoter.h"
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

    // Item presentation
    registry.Register<ItemSlot>("ItemSlot");
    registry.Register<ItemMover>("ItemMover");
    registry.Register<DirectionLerpItemMover>("DirectionLerpItemMover");
    registry.Register<BallisticLerpItemMover>("BallisticLerpItemMover");
    registry.Register<BallisticLerpAndScaleItemMover>("BallisticLerpAndScaleItemMover");
    registry.Register<ScaleCreateItemMover>("ScaleCreateItemMover");
    registry.Register<StackItemCollectionViewer>("StackItemCollectionViewer");
    registry.Register<DynamicStackItemCollectionViewer>("DynamicStackItemCollectionViewer");
    registry.Register<UpAnchor>("UpAnchor");
    registry.Register<FixPositionItemCollectionViewer>("FixPositionItemCollectionViewer");
    registry.Register<OnePointItemCollectionViewer>("OnePointItemCollectionViewer");
    registry.Register<ItemModelRotator>("ItemModelRotator");
    registry.Register<ItemsCollectionFullView>("ItemsCollectionFullView");
    registry.Register<ItemsCollectionMonitor>("ItemsCollectionMonitor");
    registry.Register<CollectionChangeVibrator>("CollectionChangeVibrator");
    registry.Register<TakeItemProgressViewer>("TakeItemProgressViewer");
    registry.Register<ServiceProcessingProgressViewer>("ServiceProcessingProgressViewer");

    // Characters
    registry.Register<AgentMover>("AgentMover");
    registry.Register<ItemMoverAnimationController>("ItemMoverAnimationController");
    registry.Register<CharacterStatsChanger>("CharacterStatsChanger");
    registry.Register<Player>("Player");
    registry.Register<ShopClientSpawner>("ShopClientSpawner");
    registry.Register<Client>("Client");
    registry.Register<ClientAnimationController>("ClientAnimationController");
    registry.Register<ClientSkinner>("ClientSkinner");
    registry.Register<DesirableBubble>("DesirableBubble");
    registry.Register<QueueMood>("QueueMood");
    registry.Register<ProductionAssistant>("ProductionAssistant");
    registry.Register<AssistantSpawner>("AssistantSpawner");
    registry.Register<CashAssistant>("CashAssistant");
    registry.Register<ResourceStorage>("ResourceStorage");
    registry.AddSceneCheck(FindAssistantsWithoutResourcePoints);

    // Service stations
    registry.Register<ClientsQueue>("ClientsQueue");
    registry.Register<ClientQueuesManager>("ClientQueuesManager");
    registry.Register<CustomClientService>("CustomClientService");
    registry.Register<WashingClientService>("WashingClientService");
    registry.Register<GroomingClientService>("GroomingClientService");
    registry.Register<MassageClientService>("MassageClientService");
    registry.Register<TrainingClientService>("TrainingClientService");
    registry.Register<TrainingPipeTrigger>("TrainingPipeTrigger");
    registry.Register<ServiceStatusIndicator>("ServiceStatusIndicator");
    registry.Register<ServiceProcessingFXs>("ServiceProcessingFXs");
    registry.Register<ServiceAssistantView>("ServiceAssistantView");
    registry.Register<ServiceResourcesView>("ServiceResourcesView");
    registry.Register<ServiceFormChanger>("ServiceFormChanger");
    registry.Register<ServiceInputStackSizeChanger>("ServiceInputStackSizeChanger");
    registry.Register<ServiceProcessingTimeChanger>("ServiceProcessingTimeChanger");
    registry.Register<CashClientService>("CashClientService");
    registry.Register<CashAutomatizer>("CashAutomatizer");
    registry.Register<UpgreadableVariable>("UpgreadableVariable");
    registry.Register<VariableUpgradePanel>("VariableUpgradePanel");
    registry.Register<MachineUpgrader>("MachineUpgrader");
    registry.Register<UpgradePopupTabsActivator>("UpgradePopupTabsActivator");
    registry.Register<OpenPopupZone>("OpenPopupZone");
    registry.Register<ByMachineStatusActivator>("ByMachineStatusActivator");
    registry.Register<MachinePreview>("MachinePreview");
    registry.Register<StaffTabel>("StaffTabel");
    registry.Register<PlayerTabel>("PlayerTabel");
    registry.Register<DetectCashWorkerArea>("DetectCashWorkerArea");

    // Shop progression
    registry.Register<SaveableVariable>("SaveableVariable");
    registry.Register<Machine>("Machine");
    registry.Register<MachineActivator>("MachineActivator");
    registry.Register<MachineActivatorViewer>("MachineActivatorViewer");
    registry.Register<ActivatableZone>("ActivatableZone");
    registry.Register<SmoothCreateCollider>("SmoothCreateCollider");
    registry.Register<ByPreviousMachineActivator>("ByPreviousMachineActivator");
    registry.Register<BorderArrow>("BorderArrow");
    registry.Register<ArrowsContainer>("ArrowsContainer");
    registry.Register<SpendMoneyArea>("SpendMoneyArea");
    registry.Register<StartMoney>("StartMoney");
    registry.Register<Tutor>("Tutor");
    registry.Register<TutorPointer>("TutorPointer");
    // Machines and activators keep their progress under keys made from their names.
    registry.AddSceneCheck(FindSharedSaveKeys);

    // Levels and rooms
    registry.Register<LevelUper>("LevelUper");
    registry.Register<RoomCameraBounds>("RoomCameraBounds");
    registry.Register<CameraShowcase>("CameraShowcase");
    registry.Register<LevelRoomChanger>("LevelRoomChanger");
    registry.Register<Room>("Room");
    registry.Register<ByLevelNumberActivator>("ByLevelNumberActivator");
    registry.Register<Door>("Door");
    registry.Register<DoorOpener>("DoorOpener");
    registry.Register<AnalyticsService>("AnalyticsService");

    // World and HUD widgets
    registry.Register<SceneObjectAnimatedActivator>("SceneObjectAnimatedActivator");
    registry.Register<Popup>("Popup");
    registry.Register<ResCountViewer>("ResCountViewer");
    registry.Register<LevelNumberViewer>("LevelNumberViewer");
    registry.Register<Fade>("Fade");
    registry.Register<GameSounds>("GameSounds");
    registry.Register<MarketingHand>("MarketingHand");
    registry.Register<MoveHint>("MoveHint");

    // SDK bridge and meta panels
    registry.Register<GameSetting>("GameSetting");
    registry.Register<ToastMgr>("ToastMgr");
    registry.Register<ToastHider>("ToastHider");
    registry.Register<FirstIn>("FirstIn");
    registry.Register<GameButtons>("GameButtons");
    registry.Register<UiCanvas_Banner>("UiCanvas_Banner");
    registry.Register<UiCanvas_BigNative>("UiCanvas_BigNative");
    registry.Register<UiCanvas_Icon>("UiCanvas_Icon");
    registry.Register<UiCanvas_Inters>("UiCanvas_Inters");
    registry.Register<UiCanvas_RewardVideo>("UiCanvas_RewardVideo");
    RegisterMetaPanelComponents(registry);

    // Stand-ins of the playground scenes
    registry.Register<PlaygroundShuttle>("PlaygroundShuttle");
    registry.Register<PlaygroundMoneyDrop>("PlaygroundMoneyDrop");
    registry.Register<PlaygroundConsumer>("PlaygroundConsumer");
    registry.Register<PlaygroundClientSpawner>("PlaygroundClientSpawner");
    registry.Register<PlaygroundCashWorker>("PlaygroundCashWorker");

    // Utilities
    registry.Register<RoutineRunner>("RoutineRunner");
    registry.Register<RoutineHelper_Debuger>("RoutineHelper_Debuger");
    registry.Register<SimpleScreenshoter>("SimpleScreenshoter");
    registry.Register<CloudClockStartup>("CloudClockStartup");

    // Playground helpers
    registry.Register<NavPlaygroundWalker>("NavPlaygroundWalker");
    registry.Register<ServicePlaygroundDirector>("ServicePlaygroundDirector");
    registry.Register<SimpleScreenshoter>("SimpleScreenshoter");
    registry.Register<AdsPlaygroundDirector>("AdsPlaygroundDirector");
}

}  // namespace shopfloor
