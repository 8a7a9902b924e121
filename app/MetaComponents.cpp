#include "app/ComponentRegistration.h"

#include "app/MetaPanelComponents.h"
#include "meta/FirstIn.h"
#include "meta/GameButtons.h"
#include "meta/GameSetting.h"
#include "meta/OfflineEarnings.h"
#include "meta/ToastHider.h"
#include "meta/ToastMgr.h"
#include "meta/UiCanvas_Banner.h"
#include "meta/UiCanvas_BigNative.h"
#include "meta/UiCanvas_Icon.h"
#include "meta/UiCanvas_Inters.h"
#include "meta/UiCanvas_RewardVideo.h"

namespace shopfloor {

// The SDK bridge, the simulated ad panels and the meta panels.
void RegisterMetaComponents(engine::ComponentRegistry& registry) {
    // SDK bridge and meta panels
    registry.Register<GameSetting>("GameSetting");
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
    RegisterMetaPanelComponents(registry);
}

}  // namespace shopfloor
