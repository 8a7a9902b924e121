/*
 * Runs the HUD's timed offers, its panel buttons and the upkeep of saved boosts. Awake hooks the
 * buttons and hides the offers, Start brings back boosts that still have time left, and Update
 * drives two timers, the periodic save and the player badge. ShowPropList holds the props now on
 * screen: ShowProp and ResumeSavedBoosts add to it, and the RemoveProp event takes entries out.
 * Panels are not opened directly but requested through EventManager events.
 */
#include "meta/hud/GameUI.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiGroup.h"
#include "gamelogic/characters/Player.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"
#include "meta/boosts/EarnRateBoost.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

namespace {
// OnClickTryProp is the offered prop's own business (Prop), the earn boost's too.
constexpr ClientEventType kHandledEvents[] = {ClientEventType::RemoveProp};
}  // namespace

void GameUI::Awake() {
    for (ClientEventType type : kHandledEvents) EventManager::Instance().RegisterClientEventListener(type, this);
    _registered = true;
    BtnSetting->onClick.Add(this, &GameUI::OpenSetting);
    BtnDailyReward->onClick.Add(this, &GameUI::OpenDailyReward);
    BtnMoney->onClick.Add(this, &GameUI::OnClickBtnMoney);
    for (const auto* button : {&BtnPropEarn, &BtnPropMove, &BtnPropSuper}) {
        // Checked once here because ResumeSavedBoosts later uses the Prop of each of these buttons
        // without a null test.
        if (!PropOf(*button))
            throw std::logic_error(GetSceneObject().Path() + ": the prop button " + (*button)->GetSceneObject().Name() +
                                   " has no Prop");
        (*button)->GetSceneObject().SetActive(false);
    }
    BtnMoney->GetSceneObject().SetActive(false);
    CanShowMoneyItem = false;
    if (ObjPlayerBadge) ObjPlayerBadge->GetSceneObject().SetActive(false);
}

void GameUI::OnDestroy() {
    // If Awake never ran, there is nothing to unhook and no boost state of this HUD to save.
    if (!_registered) return;
    // The run ends: what is left of the earn boost waits for the next one.
    EarnRateBoost::Save();
    for (ClientEventType type : kHandledEvents) EventManager::Instance().UnRegisterClientEventListener(type, this);
    if (BtnSetting) BtnSetting->onClick.Remove(this, &GameUI::OpenSetting);
    if (BtnDailyReward) BtnDailyReward->onClick.Remove(this, &GameUI::OpenDailyReward);
    if (BtnMoney) BtnMoney->onClick.Remove(this, &GameUI::OnClickBtnMoney);
    _registered = false;
}

void GameUI::Start() {
    StartRoutine(FadeIn());
    // A HUD without the ad layer (a test of its own) asks for no banner.
    if (SDKManager::HasInstance()) SDKManager::Instance().ShowBanner("0");
    ResumeSavedBoosts();
    if (ObjPlayerBadge) {
        // Without a Player the badge keeps no target from here, and ShowPlayerBadge returns early
        // while there is none.
        if (Player* player = GetWorld().FindObjectOfType<Player>())
            ObjPlayerBadge->SetTarget(&player->GetSceneObject());
    }
}

engine::Routine GameUI::FadeIn() {
    co_await engine::WaitForSeconds{FadeInDelay};
    // The HUD's group: ours, or the nearest one above.
    if (auto* group = GetSceneObject().GetComponentInParent<engine::UiGroup>()) group->SetAlpha(1);
}

Prop* GameUI::PropOf(const engine::Ref<engine::UiButton>& button) const {
    return button ? button->GetComponent<Prop>() : nullptr;
}

void GameUI::ResumeSavedBoosts() {
    EarnRateBoost::Resume();
    auto* store = AllServices::Container().Single<ISaveLoadService>();
    if (!store) return;
    for (const auto* button : {&BtnPropEarn, &BtnPropMove, &BtnPropSuper}) {
        Prop* prop = PropOf(*button);
        // Zero or less means that nothing is left to resume, so the button stays hidden as Awake
        // left it.
        const float left = Prop::LoadLeft(*store, Prop::SaveKey(prop->Id), Prop::Duration);
        if (left <= 0) continue;
        Debuger::Log("继续使用道具：" + std::to_string(prop->Id));
        prop->GetSceneObject().SetActive(true);
        // Listing the resumed prop keeps ShowProp from offering one that is already running.
        ShowPropList.emplace_back(prop);
        prop->Resume(left);
    }
}

void GameUI::Update() {
    const float delta = GetTime().deltaTime;
    timer1 += delta;
    timer2 += delta;
    // The timer restarts from zero and drops any overshoot: at 119.99 s a frame of 0.05 s gives
    // 120.04, the offer is made, and the next one is a full 120 s away.
    if (timer1 >= OfferInterval) {
        ShowProp();
        timer1 = 0;
    }
    // timer2 goes on counting while the button is shown, but the flag blocks a second showing. The
    // reward callback zeroes it again, so the next button comes 120 s after the reward and not 120
    // s after this one appeared.
    if (timer2 >= MoneyInterval && !CanShowMoneyItem) {
        BtnMoney->GetSceneObject().SetActive(true);
        timer2 = 0;
        CanShowMoneyItem = true;
    }
    // Saving at intervals limits what is lost when a run ends without reaching OnDestroy to about
    // one SaveInterval.
    _sinceSave += delta;
    if (_sinceSave >= Prop::SaveInterval) {
        _sinceSave = 0;
        EarnRateBoost::Save();
    }
    if (GetWorld().GetInput().GetKeyDown(engine::Key::Escape)) OpenSetting();
    ShowPlayerBadge();
}

void GameUI::ShowPlayerBadge() {
    if (!ObjPlayerBadge || !ObjPlayerBadge->Target()) return;
    bool boosted = EarnRateBoost::Running();
    for (const auto* button : {&BtnPropEarn, &BtnPropMove, &BtnPropSuper}) {
        const Prop* prop = PropOf(*button);
        // A prop that is only on offer does not count: its button must be active and the prop in
        // use. The earn boost also counts through EarnRateBoost, whatever its button shows.
        boosted = boosted || (prop && prop->GetSceneObject().ActiveSelf() && prop->InUse());
    }
    engine::SceneObject& badge = ObjPlayerBadge->GetSceneObject();
    // This runs every frame, so the active state is set only when it changes.
    if (badge.ActiveSelf() != boosted) badge.SetActive(boosted);
}

void GameUI::ShowProp() {
    // Entries whose button was hidden or destroyed are dropped first, so such a prop can be
    // offered again even if no RemoveProp event came for it.
    std::erase_if(ShowPropList,
                  [](const engine::Ref<Prop>& prop) { return !prop || !prop->GetSceneObject().ActiveSelf(); });
    std::vector<Prop*> candidates;
    for (const auto* button : {&BtnPropEarn, &BtnPropMove, &BtnPropSuper}) {
        Prop* prop = PropOf(*button);
        const bool shown = std::any_of(ShowPropList.begin(), ShowPropList.end(),
                                       [prop](const engine::Ref<Prop>& p) { return p.Get() == prop; });
        if (prop && !shown) candidates.push_back(prop);
    }
    if (candidates.empty()) {
        Debuger::Log("当前没有可以展示的道具");
        return;
    }
    // The early return keeps the count at one or more. With the earn prop on screen, for example,
    // the draw is between the move and super props.
    Prop* chosen = candidates[static_cast<size_t>(engine::Random::Index(static_cast<int>(candidates.size())))];
    chosen->GetSceneObject().SetActive(true);
    ShowPropList.emplace_back(chosen);
    // Sent last, so that listeners find the button already active and listed.
    EventManager::Instance().DispatchClientEvent(ClientEventType::OpenTryPropPanel, {chosen->Id});
}

void GameUI::OnClickBtnMoney() {
    // The video can outlast the HUD. The callback tests this Ref first and does nothing if the HUD
    // is gone.
    engine::Ref<GameUI> self(this);
    SDKManager::Instance().ShowReward(
        [self] {
            if (!self) return;
            const int amount = engine::Random::Range(MoneyMin, MoneyMax);
            auto* variables = AllServices::Container().Single<IGameVariables>();
            const int before = variables ? variables->CoinsCount() : 0;
            RavoTool::AddCoin(amount);
            // The wallet is measured before and after because AddCoin may add more than was drawn:
            // with 50 coins and a draw of 30 that is doubled, the balance becomes 110 and the
            // panel gets 60. Without variables to read, the drawn amount is shown.
            const int added = variables ? variables->CoinsCount() - before : amount;
            self->timer2 = 0;
            self->CanShowMoneyItem = false;
            self->BtnMoney->GetSceneObject().SetActive(false);
            // The panel shows what reached the wallet (doubled during an earn boost).
            EventManager::Instance().DispatchClientEvent(ClientEventType::OpenMoneyPanel, {added});
        },
        nullptr);
}

void GameUI::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) {
    if (type != ClientEventType::RemoveProp || param.empty()) return;
    // The payload must hold exactly an int; std::any_cast throws std::bad_any_cast for other
    // types, even other integer types.
    const int id = std::any_cast<int>(param.front());
    Debuger::Log("移除显示的道具：" + std::to_string(id));
    std::erase_if(ShowPropList, [id](const engine::Ref<Prop>& prop) { return !prop || prop->Id == id; });
}

void GameUI::OpenSetting() { EventManager::Instance().DispatchClientEvent(ClientEventType::OpenSettingPanel); }

void GameUI::OpenDailyReward() { EventManager::Instance().DispatchClientEvent(ClientEventType::OpenDailyRewardPanel); }

}  // namespace shopfloor
