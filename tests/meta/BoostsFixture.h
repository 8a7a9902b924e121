#pragma once
// The HUD's boost side (UI/HudBoosts) and the game's panels over an ads
// scene, with a recorder of the boost and panel events.
#include <string>
#include <vector>

#include "meta/boosts/EarnRateBoost.h"
#include "meta/boosts/Prop.h"
#include "tests/meta/AdsFixture.h"

namespace shopfloor::testing {

class BoostEventRecorder : public IClientEventListener {
public:
    static constexpr ClientEventType Watched[] = {
        ClientEventType::OpenTryPropPanel,     ClientEventType::OnClickTryProp, ClientEventType::RemoveProp,
        ClientEventType::UseSpeedProp,         ClientEventType::EndSpeedProp,   ClientEventType::UseHolderProp,
        ClientEventType::EndHolderProp,        ClientEventType::OpenMoneyPanel, ClientEventType::OpenSettingPanel,
        ClientEventType::OpenDailyRewardPanel, ClientEventType::TurnOffMusic,   ClientEventType::TurnOnMusic};
    BoostEventRecorder() {
        for (ClientEventType type : Watched) EventManager::Instance().RegisterClientEventListener(type, this);
    }
    ~BoostEventRecorder() override {
        for (ClientEventType type : Watched) EventManager::Instance().UnRegisterClientEventListener(type, this);
    }
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override {
        events.push_back(type);
        ints.push_back(param.empty() ? -1 : std::any_cast<int>(param.front()));
    }
    int Count(ClientEventType type) const {
        int n = 0;
        for (ClientEventType e : events) n += e == type ? 1 : 0;
        return n;
    }
    // The int argument of the last event of this type; -1 for none.
    int LastInt(ClientEventType type) const {
        for (size_t i = events.size(); i-- > 0;) {
            if (events[i] == type) return ints[i];
        }
        return -1;
    }
    std::vector<ClientEventType> events;
    std::vector<int> ints;
};

class BoostsFixture : public AdsFixture {
protected:
    ~BoostsFixture() override {
        boosts.reset();
        EarnRateBoost::Reset();
    }
    // The ads scene, the SDK manager, then these game templates as roots.
    void LoadWith(const std::vector<std::string>& templates, const std::string& more = "") {
        LoadAds("XiaoMi", more);
        Ads();
        for (const std::string& path : templates)
            world->AttachRoot(gameAssets.BuildTemplate(*world, path), world->ActiveScene());
        boosts = std::make_unique<BoostEventRecorder>();
        Frames(1);
    }
    Prop& PropAt(const std::string& name) { return Get<Prop>("Boosts/Props/" + name); }
    bool Visible(const std::string& path) { return Object(path).ActiveInHierarchy(); }
    // Answers the pending video as watched to its end.
    void Watch() { Ads().RewardVideoCallBack(); }

    std::unique_ptr<BoostEventRecorder> boosts;
};

}  // namespace shopfloor::testing
