#pragma once
// 50 coins for a rewarded video; opened by the coin counter's plus button.
// A refused or unfinished video leaves it open; closing grants nothing.
#include "engine/assets/Fields.h"
#include "meta/panels/MetaPanel.h"

namespace shopfloor {

class UiCanvas_AddMoney : public MetaPanel {
public:
    static constexpr int RewardCoins = 50;

    engine::Ref<engine::UiButton> BtnClaim;

    UiCanvas_AddMoney() : MetaPanel(ClientEventType::OpenAddMoneyPanel) {}

    void OnClickClaim();

    static void Describe(engine::Fields<UiCanvas_AddMoney>& f) {
        f.Field("BtnClose", &UiCanvas_AddMoney::BtnClose).Required();
        f.Field("BtnClaim", &UiCanvas_AddMoney::BtnClaim).Required();
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace shopfloor
