#pragma once
// The SDK: the facade and its pacing, the real and simulated SDKs, the
// channel, the log-in answers, the start component and the analytics names.
//
// The one way into the advertising, account and analytics SDK. It adds the
// game's rules on top of the SDK: re-show gates for banners and interstitials
// (their interval depends on the store channel), a connection and readiness
// check with a toast before a rewarded video, routing of the SDK's answer
// codes to success and failure steps, the splash rule, the Android back and
// Home keys, and the reward countdown.
//
// Made on first use on its own object "SDKManager", kept across scene loads.
// It needs the GameSetting of the first scene (a scene without one gets one
// made on demand, with an error in the log).
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "infrastructure/events/IClientEventListener.h"
#include "infrastructure/services/RunState.h"
#include "utils/pictures/Texture2D.h"

namespace shopfloor {

class SDKManager : public engine::Component, public IClientEventListener {
public:
    // Requests that reached the SDK in this session, for the run's summary.
    struct Counters {
        int banner = 0;
        int big_native = 0;
        int inters = 0;
        int reward = 0;  // rewarded and hidden videos
        int reward_granted = 0;  // answers "1" to a video request
        int splash = 0;
        int toasts = 0;
        int analytics = 0;  // analytics events reported
    };
    static Counters& Stats();

    static SDKManager& Instance();
    // Whether the manager of the current world exists yet.
    static bool HasInstance() { return static_cast<bool>(_instance->Get()); }

    // What the facade keeps for one run.
    struct Run {
        float showBannerOffestTime = 0;
        float showIntersOffestTime = 0;
        Counters counters;
        engine::Ref<SDKManager> instance;
    };
    // Minimum time between two banner (interstitial) requests that reach the SDK.
    static constexpr RunField<Run, &Run::showBannerOffestTime> mShowBannerOffestTime{};
    static constexpr RunField<Run, &Run::showIntersOffestTime> mShowIntersOffestTime{};

    bool mCanShowBanner = true;
    float mBannerTimer = 0;
    bool mCanShowInters = true;
    float mIntersTimer = 0;
    float totalTime = 0;
    Texture2D img_vignetting;
    Texture2D tempVignetting;

    // Rewarded video: `success` on the answer "1", `fail` on "0" (either may be
    // empty). A request refused for no connection or no ad shows a toast and
    // leaves a pending request's steps in place.
    void ShowReward(std::function<void()> success, std::function<void()> fail);
    // The connection and readiness checks and the request, with the steps already in place.
    void ShowReward();
    // Hidden video: like a rewarded one, but a refusal says nothing.
    void ShowHidenVideo(std::function<void()> success, std::function<void()> fail);
    void ShowHiddenVideo();
    // The answer "1" of a completed video (the simulated video panel's close).
    void RewardVideoCallBack();
    // Gated interstitial; `success` runs when it is closed ("106"). `fail` is not used.
    void ShowInters(std::function<void()> success, const std::function<void()>& fail);
    // Gated banner; never on the HuaweiTest channel.
    void ShowBanner(const std::string& msg);
    void HidenBanner();
    // Big native ad, ungated; never on the HuaweiTest channel.
    void ShowBigNative();
    void HidenBigNative();
    void ShowBigNativeInters();
    // The first splash of a run shows; later ones within 10 s become an interstitial.
    void ShowSplash();
    void Login();
    void QueryGameDate(const std::string& url);
    void Exit();
    bool IsVideoFlag();
    bool IsInterFlag();
    bool IsBigNativeFlag();
    bool IsNativeIntersFlag();
    void UmCustomeEvent(const std::string& eventName);
    void OpenMoreGame();
    void ShowFloatIcon(float x, float y);
    void HidenFloatIcon();
    void CentermutualPush();
    void SelectmutualPush();
    // Starts the run stopwatch; GetTime reads its whole seconds.
    void Init();
    int GetTime() const;
    // Combines the screenshot with the vignette. Sharing needs a share sheet,
    // which desktop builds have not: it stops there and says so.
    void ShareScreenshot(const Texture2D& screenshot);
    // `overlay` rescaled to `base` and laid over it: r·(1 − a²) + o·a per channel.
    Texture2D CombineTextures(const Texture2D& base, const Texture2D& overlay);

    void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The connection and readiness checks of a video request; a toast when refused.
    bool RewardRequestPasses();
    bool HiddenVideoRequestPasses();
    void InstallVideoHandler(std::function<void()> success, std::function<void()> fail);
    void RequestInters();
    void Toast(const std::string& mess);
    void RewardCountdown(float deltaTime);

    static constexpr RunField<Run, &Run::instance> _instance{};
    std::optional<double> _stopwatchStart;  // monotonic seconds; empty until Init
    bool _registered = false;
};

}  // namespace shopfloor
