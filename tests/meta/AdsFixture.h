/*
 * Builds small ad scenes from JSON text and records the client events raised while they run. The
 * constructor starts the ads session and registers the SDK services before any scene exists;
 * LoadAds then loads the objects, attaches a new recorder and steps one frame. Tests act through
 * the shared SDK manager and read the outcome from the recorder, the counters and the toast.
 */
#pragma once
// A scene with the store channel's GameSetting and a toast, the SDK layer
// fresh for each test (the simulated SDK, every ad ready, online), and a
// recorder of the ad events the simulated SDK raises.
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Network.h"
#include "engine/ui/UiText.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/services/AllServices.h"
#include "meta/ads/AdsSession.h"
#include "meta/sdk/SDKManager.h"
#include "meta/sdk/SdkServices.h"
#include "meta/sdk/SimulatedSdk.h"
#include "meta/sdk/TimerTool.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {

// Registers and unregisters over the same list, so the two match. The event manager is handed the
// address of this object, so a recorder must stay where it was built for as long as it lives.
class AdEventRecorder : public IClientEventListener {
public:
    static constexpr ClientEventType Watched[] = {
        ClientEventType::OpenBanner,     ClientEventType::HiddenBanner, ClientEventType::OpenBigNative,
        ClientEventType::HidenBigNative, ClientEventType::OpenInters,   ClientEventType::OpenRewardVideo,
        ClientEventType::OpenIcon,       ClientEventType::HiddenIcon,   ClientEventType::RewardTimer,
        ClientEventType::ReturnGame,     ClientEventType::PauseGame};
    AdEventRecorder() {
        for (ClientEventType type : Watched) EventManager::Instance().RegisterClientEventListener(type, this);
    }
    ~AdEventRecorder() override {
        for (ClientEventType type : Watched) EventManager::Instance().UnRegisterClientEventListener(type, this);
    }
    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override {
        events.push_back(type);
        // at(0) throws when the event has no argument and any_cast when it is not a string, so a
        // changed event shows up here at once.
        if (type == ClientEventType::RewardTimer) timerTexts.push_back(std::any_cast<std::string>(param.at(0)));
    }
    int Count(ClientEventType type) const {
        int n = 0;
        for (ClientEventType e : events) n += e == type ? 1 : 0;
        return n;
    }
    std::vector<ClientEventType> events;
    std::vector<std::string> timerTexts;
};

// The channel goes into the JSON unescaped, so it must be a plain name without quotes or
// backslashes.
inline std::string SettingObject(const std::string& channel) {
    return R"({"name": "Settings", "components": [{"type": "GameSetting", "appChannelType": ")" + channel + R"("}]})";
}

// The paths in toastText and panel must match the names of the nested children, and ToastShows
// looks up the same ones.
inline const char* ToastObject =
    R"({"name": "Toast", "components": [{"type": "ToastMgr", "toastText": "Toast/Panel/Text", "panel": "Toast/Panel"}],
        "children": [{"name": "Panel", "active": false, "components": [{"type": "ToastHider", "_showSeconds": 2}],
                      "children": [{"name": "Text", "components": [{"type": "UiText"}]}]}]})";

class AdsFixture : public ShopFixture {
protected:
    AdsFixture() {
        AdsSession::Begin(AdsMode::Sim, false);
        RegisterSdkServices(AllServices::Container());
    }
    // Lets the recorder unregister before the base fixture is torn down.
    ~AdsFixture() override { recorder.reset(); }
    // A scene of the channel's setting, the toast and `more` (a JSON list's entries).
    void LoadAds(const std::string& channel, const std::string& more = "") {
        std::string objects = "[";
        objects += SettingObject(channel);
        objects += ", ";
        objects += ToastObject;
        // The comma is added only with something after it, as JSON allows none before the closing
        // bracket.
        if (!more.empty()) objects.append(", ").append(more);
        objects += "]";
        Load(objects);
        // Made after the load, so events raised while loading are not recorded. A second LoadAds
        // starts again with empty lists.
        recorder = std::make_unique<AdEventRecorder>();
        Frames(1);
    }
    // Rounds to whole frames at 60 a second: 1.05 gives 63, and a product just under a whole
    // number does not lose a frame.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
    SDKManager& Ads() { return SDKManager::Instance(); }
    const SDKManager::Counters& Reached() const { return SDKManager::Stats(); }
    bool ToastShows(const std::string& text) {
        engine::SceneObject& panel = Object("Toast/Panel");
        return panel.ActiveSelf() && Get<engine::UiText>("Toast/Panel/Text").text == text;
    }

    std::unique_ptr<AdEventRecorder> recorder;
};

}  // namespace shopfloor::testing
