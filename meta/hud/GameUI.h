#pragma once
// The HUD's meta side: boost and reward buttons, analytics on buttons, and the
// music.
//
// The HUD's boost and reward side. Every 120 s of game time it reveals one
// prop button that is not on screen yet and opens the offer panel for it;
// every 120 s it shows the money button (20 to 100 coins for a rewarded
// video) until that is taken. Its other buttons open the settings and daily
// reward panels, and so does Escape the settings. On its first frame it fades
// the HUD in after 2 s, asks for a banner and takes up the boosts a previous
// run left running. While a boost runs a badge follows the player.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiButton.h"
#include "infrastructure/events/IClientEventListener.h"
#include "gamelogic/ui/UiSpaceFollower.h"
#include "meta/boosts/Prop.h"

namespace shopfloor {

class GameUI : public engine::Component, public IClientEventListener {
public:
    static constexpr float OfferInterval = 120;
    static constexpr float MoneyInterval = 120;
    static constexpr float FadeInDelay = 2;
    static constexpr int MoneyMin = 20;
    static constexpr int MoneyMax = 100;

    engine::Ref<engine::UiButton> BtnSetting;
    engine::Ref<engine::UiButton> BtnDailyReward;
    engine::Ref<engine::UiButton> BtnMoney;
    engine::Ref<engine::UiButton> BtnPropEarn;
    engine::Ref<engine::UiButton> BtnPropMove;
    engine::Ref<engine::UiButton> BtnPropSuper;
    std::vector<engine::Ref<Prop>> ShowPropList;
    float timer1 = 0;
    float timer2 = 0;
    bool CanShowMoneyItem = false;
    // A "×2" badge that follows the player on screen while a boost runs (optional).
    engine::Ref<UiSpaceFollower> ObjPlayerBadge;

    // The offer step: one prop not on screen yet, at random.
    void ShowProp();
    void OnClickBtnMoney();
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

    static void Describe(engine::Fields<GameUI>& f) {
        f.Field("BtnSetting", &GameUI::BtnSetting).Required();
        f.Field("BtnDailyReward", &GameUI::BtnDailyReward).Required();
        f.Field("BtnMoney", &GameUI::BtnMoney).Required();
        f.Field("BtnPropEarn", &GameUI::BtnPropEarn).Required();
        f.Field("BtnPropMove", &GameUI::BtnPropMove).Required();
        f.Field("BtnPropSuper", &GameUI::BtnPropSuper).Required();
        f.Field("ObjPlayerBadge", &GameUI::ObjPlayerBadge);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Prop* PropOf(const engine::Ref<engine::UiButton>& button) const;
    void OpenSetting();
    void OpenDailyReward();
    void ResumeSavedBoosts();
    engine::Routine FadeIn();
    void ShowPlayerBadge();

    float _sinceSave = 0;
    bool _registered = false;
};

}  // namespace shopfloor
