/*
 * Makes the boosts, panels, localization parts and small screen widgets available to scene and
 * template files by name. RegisterMetaComponents calls it as its last step with the registry it is
 * filling itself, so both lists end up in one place.
 */
#include "app/MetaPanelComponents.h"

#include "engine/assets/FieldCodecs.h"
#include "gamelogic/ui/DestroyInTime.h"
#include "gamelogic/ui/DestroyWithChance.h"
#include "gamelogic/ui/Follower.h"
#include "gamelogic/ui/SmoothSlider.h"
#include "gamelogic/ui/ToCameraRotator.h"
#include "gamelogic/ui/UiSpaceFollower.h"
#include "meta/ads/AdFreeArea.h"
#include "meta/hud/AudioManaer.h"
#include "meta/hud/GameUI.h"
#include "meta/progress/GoalBoard.h"
#include "meta/progress/GoalViewer.h"
#include "meta/localization/LocalizationCompent.h"
#include "meta/localization/LocalizationManager.h"
#include "meta/panels/MessageBox_Panel.h"
#include "meta/boosts/Prop.h"
#include "meta/panels/UiCanvas_AddMoney.h"
#include "meta/panels/UiCanvas_DailyRewrad.h"
#include "meta/panels/UiCanvas_MoneyPanel.h"
#include "meta/panels/UiCanvas_Setting.h"
#include "meta/panels/UiCanvas_TryProp.h"
#include "meta/panels/UiCanvas_WelcomeBack.h"

namespace shopfloor {

void RegisterMetaPanelComponents(engine::ComponentRegistry& registry) {
    // Boosts
    registry.Register<Prop>("Prop");
    registry.Register<GameUI>("GameUI");
    // The run summary reads its goal figures from the GoalBoard instance and reports 0 of 0 when
    // there is none.
    registry.Register<GoalBoard>("GoalBoard");
    registry.Register<GoalViewer>("GoalViewer");
    registry.Register<UiCanvas_TryProp>("UiCanvas_TryProp");

    // Reward and settings panels, music
    registry.Register<UiCanvas_AddMoney>("UiCanvas_AddMoney");
    // The string is matched against what the files contain, so its spelling can change only
    // together with every file that uses it.
    registry.Register<UiCanvas_DailyRewrad>("UiCanvas_DailyRewrad");
    registry.Register<UiCanvas_MoneyPanel>("UiCanvas_MoneyPanel");
    registry.Register<UiCanvas_Setting>("UiCanvas_Setting");
    registry.Register<UiCanvas_WelcomeBack>("UiCanvas_WelcomeBack");
    registry.Register<AudioManaer>("AudioManaer");
    registry.Register<AdFreeArea>("AdFreeArea");

    // Message box and localization
    registry.Register<MessageBox_Panel>("MessageBox_Panel");
    registry.Register<LocalizationManager>("LocalizationManager");
    registry.Register<LocalizationCompent>("LocalizationCompent");

    // Sliders, followers and screen widgets
    registry.Register<SmoothSlider>("SmoothSlider");
    // These widgets come from the game logic's ui folder and not from meta, but they are
    // registered here along with the panels.
    registry.Register<Follower>("Follower");
    registry.Register<UiSpaceFollower>("UiSpaceFollower");
    registry.Register<ToCameraRotator>("ToCameraRotator");
    registry.Register<DestroyInTime>("DestroyInTime");
    registry.Register<DestroyWithChance>("DestroyWithChance");
}

}  // namespace shopfloor
