#pragma once
// Once a calendar day: a free gift of 100 coins, and 100 to 150 coins for a
// rewarded video, each marked as taken under the day stamp. Opening it takes
// the day from the clock again (unless the network clock set it), so a run
// that passes midnight offers the new day's rewards.
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "meta/panels/MetaPanel.h"

namespace shopfloor {

class UiCanvas_DailyRewrad : public MetaPanel {
public:
    static constexpr int GiftCoins = 100;
    static constexpr int VideoCoinsMin = 100;
    static constexpr int VideoCoinsMax = 150;

    engine::Ref<engine::UiButton> BtnGift;
    engine::Ref<engine::UiButton> BtnMoney;
    engine::Ref<engine::SceneObject> ObjGiftGeted;
    engine::Ref<engine::SceneObject> ObjMoneyGeted;

    UiCanvas_DailyRewrad() : MetaPanel(ClientEventType::OpenDailyRewardPanel) {}

    void OnClickGift();
    void OnClickMoney();

    static void Describe(engine::Fields<UiCanvas_DailyRewrad>& f) {
        f.Field("BtnClose", &UiCanvas_DailyRewrad::BtnClose).Required();
        f.Field("BtnGift", &UiCanvas_DailyRewrad::BtnGift).Required();
        f.Field("BtnMoney", &UiCanvas_DailyRewrad::BtnMoney).Required();
        f.Field("ObjGiftGeted", &UiCanvas_DailyRewrad::ObjGiftGeted).Required();
        f.Field("ObjMoneyGeted", &UiCanvas_DailyRewrad::ObjMoneyGeted).Required();
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Open(const std::vector<std::any>& param) override;
};

}  // namespace shopfloor
