/*
 * Offers two rewards that are taken separately, each with its own mark for the day. Open picks
 * button or "taken" object for each from those marks before showing, and a click handler checks
 * the mark again, adds the coins, sets the mark and closes the panel.
 */
#include "meta/panels/UiCanvas_DailyRewrad.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

void UiCanvas_DailyRewrad::Awake() {
    Bind(BtnGift, &UiCanvas_DailyRewrad::OnClickGift);
    Bind(BtnMoney, &UiCanvas_DailyRewrad::OnClickMoney);
    MetaPanel::Awake();
}

void UiCanvas_DailyRewrad::OnDestroy() {
    Unbind(BtnGift, &UiCanvas_DailyRewrad::OnClickGift);
    Unbind(BtnMoney, &UiCanvas_DailyRewrad::OnClickMoney);
    MetaPanel::OnDestroy();
}

void UiCanvas_DailyRewrad::Open(const std::vector<std::any>& param) {
    (void)param;
    // Comes before the two checks below, so that they judge by the current day.
    if (!RavoTool::TodayTimeStrFromNetwork) RavoTool::TodayTimeStr = RavoTool::DayStamp(engine::Clock::Now());
    const bool gift = RavoTool::CanShowDailyGift();
    BtnGift->GetSceneObject().SetActive(gift);
    ObjGiftGeted->SetActive(!gift);
    const bool money = RavoTool::CanShowDailyMoney();
    BtnMoney->GetSceneObject().SetActive(money);
    ObjMoneyGeted->SetActive(!money);
    Show();
}

void UiCanvas_DailyRewrad::OnClickGift() {
    // Taken once per day stamp, however often the button is pressed before the panel closes.
    if (!RavoTool::CanShowDailyGift()) return;
    RavoTool::AddCoin(GiftCoins);
    RavoTool::SetGetDailyGift();
    Close();
}

void UiCanvas_DailyRewrad::OnClickMoney() {
    if (!RavoTool::CanShowDailyMoney()) return;
    engine::Ref<UiCanvas_DailyRewrad> self(this);
    SDKManager::Instance().ShowReward(
        [self] {
            // Checked again because the video runs between the tap and the reward: if two taps
            // each started a video, the second callback finds the mark set and adds nothing.
            if (!RavoTool::CanShowDailyMoney()) return;
            RavoTool::AddCoin(engine::Random::Range(VideoCoinsMin, VideoCoinsMax));
            RavoTool::SetGetDailyMoney();
            if (self) self->Close();
        },
        nullptr);
}

}  // namespace shopfloor
