/*
 * Registers the components for the SDK bridge, toasts, offline earnings and simulated ad panels,
 * then passes the same registry on for the meta panels, so one call covers both lists.
 */
#include "app/ComponentRegistration.h"

#include "app/MetaPanelComponents.h"
#include "meta/sdk/FirstIn.h"
#include "meta/hud/GameButtons.h"
#include "meta/sdk/GameSetting.h"
#include "meta/progress/OfflineEarnings.h"
#include "meta/toasts/ToastHider.h"
#include "meta/toasts/ToastMgr.h"
#include "meta/ads/UiCanvas_Banner.h"
#include "meta/ads/UiCanvas_BigNative.h"
#include "meta/ads/UiCanvas_Icon.h"
#include "meta/ads/UiCanvas_Inters.h"
#include "meta/ads/UiCanvas_RewardVideo.h"

namespace shopfloor {

// The SDK bridge, the simulated ad panels and the meta panels.
void RegisterMetaComponents(engine::ComponentRegistry& registry) {
    // SDK bridge and meta panels
    registry.Register<GameSetting>("GameSetting");
    // Adds a check on scenes, not a type. The function is only handed over here and is not called
    // yet.
    registry.AddSceneCheck(FindSecondGameSetting);
    registry.Register<ToastMgr>("ToastMgr");
    registry.Register<OfflineEarnings>("OfflineEarnings");
    registry.Register<ToastHider>("ToastHider");
    registry.Register<FirstIn>("FirstIn");
    registry.Register<GameButtons>("GameButtons");
    registry.Register<UiCanvas_Banner>("UiCanvas_Banner");
    registry.Register<UiCanvas_BigNative>("UiCanvas_BigNative");
    registry.Register<UiCanvas_Icon>("UiCanvas_Icon");
    registry.Register<UiCanvas_Inters>("UiCanvas_Inters");
    registry.Register<UiCanvas_RewardVideo>("UiCanvas_RewardVideo");
    // The panels have a source of their own; without this call their types would be missing after
    // this function returns.
    RegisterMetaPanelComponents(registry);
}

}  // namespace shopfloor
