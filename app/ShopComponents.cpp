/*
 * Makes the components of the game frame, shop progression, rooms and widgets known to the
 * registry it is given, and adds one scene check beside them. Each Register call pairs a class
 * with a string that repeats its name; the compiler does not compare the two, so a mistyped or
 * swapped string still builds. The function FindSharedSaveKeys is handed over without being
 * called, so the check itself does not run here.
 */
#include "app/ComponentRegistration.h"

#include "gamelogic/machines/unlocking/ActivatableZone.h"
#include "gamelogic/machines/unlocking/ArrowsContainer.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/ByPreviousMachineActivator.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/machines/unlocking/MachineActivatorViewer.h"
#include "gamelogic/machines/unlocking/SaveKeyCheck.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "gamelogic/machines/unlocking/SmoothCreateCollider.h"
#include "gamelogic/machines/unlocking/SpendMoneyArea.h"
#include "gamelogic/machines/unlocking/StartMoney.h"
#include "gamelogic/machines/unlocking/Tutor.h"
#include "gamelogic/machines/unlocking/TutorPointer.h"
#include "gamelogic/room/AnalyticsService.h"
#include "gamelogic/room/ByLevelNumberActivator.h"
#include "gamelogic/room/CameraShowcase.h"
#include "gamelogic/room/Door.h"
#include "gamelogic/room/DoorOpener.h"
#include "gamelogic/room/LevelRoomChanger.h"
#include "gamelogic/room/LevelUper.h"
#include "gamelogic/room/Room.h"
#include "gamelogic/room/RoomCameraBounds.h"
#include "gamelogic/ui/Fade.h"
#include "gamelogic/sounds/GameSounds.h"
#include "gamelogic/ui/LevelNumberViewer.h"
#include "gamelogic/ui/MarketingHand.h"
#include "gamelogic/machines/unlocking/MoveHint.h"
#include "gamelogic/ui/Popup.h"
#include "gamelogic/ui/ResCountViewer.h"
#include "gamelogic/ui/SceneObjectAnimatedActivator.h"
#include "infrastructure/hotkeys/DebugHotKeysController.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "infrastructure/states/LoadingCurtain.h"

namespace shopfloor {

// The game frame, purchases, the tutorial, levels and rooms, world and HUD widgets.
void RegisterShopComponents(engine::ComponentRegistry& registry) {
    // Game frame
    registry.Register<GameBootstrapper>("GameBootstrapper");
    registry.Register<LoadingCurtain>("LoadingCurtain");
    // Registered without any build switch around it, so every registry filled by this function
    // knows it.
    registry.Register<DebugHotKeysController>("DebugHotKeysController");

    // Shop progression
    registry.Register<SaveableVariable>("SaveableVariable");
    // PurchasesLeft counts a machine as still for sale until its IsCreated is true, and it reaches
    // machines only through the activators registered next.
    registry.Register<Machine>("Machine");
    // PurchasesLeft finds these in the world and asks each for its machine; several may share one
    // machine, which then counts once.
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
    // This block's headers come from gamelogic/room, apart from the groups above and below, which
    // draw on more than one folder.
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
    // Grouped with the widgets here, although its header lies under gamelogic/sounds and not
    // gamelogic/ui.
    registry.Register<GameSounds>("GameSounds");
    registry.Register<MarketingHand>("MarketingHand");
    // Its header lies with the unlocking classes, so look there and not under gamelogic/ui.
    registry.Register<MoveHint>("MoveHint");
}

}  // namespace shopfloor
