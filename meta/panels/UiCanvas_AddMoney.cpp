/*
 * Adds the coins only in the video's reward callback, then closes through MetaPanel.
 */
#include "meta/panels/UiCanvas_AddMoney.h"

#include "infrastructure/saveload/RavoTool.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

void UiCanvas_AddMoney::Awake() {
    Bind(BtnClaim, &UiCanvas_AddMoney::OnClickClaim);
    MetaPanel::Awake();
}

void UiCanvas_AddMoney::OnDestroy() {
    Unbind(BtnClaim, &UiCanvas_AddMoney::OnClickClaim);
    MetaPanel::OnDestroy();
}

void UiCanvas_AddMoney::OnClickClaim() {
    // The callback may run after the panel is gone: the coins are still added, and only the close
    // needs the panel.
    engine::Ref<UiCanvas_AddMoney> self(this);
    SDKManager::Instance().ShowReward(
        [self] {
            RavoTool::AddCoin(RewardCoins);
            if (self) self->Close();
        },
        nullptr);
}

}  // namespace shopfloor
