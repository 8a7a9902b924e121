#pragma once
// The desktop stand-in for the device's advertising SDK. It never touches the
// network: its ads are the simulated ad panels (UiCanvas_Banner, ...), which it
// opens and closes through client events, and the panels answer through the
// SDK's slots when they are closed. Readiness, the initialisation and log-in
// outcome and the scripted viewer are settable (the command line's --ads,
// tests). Without a connection no ad is ready.
#include "infrastructure/services/RunState.h"
#include "meta/sdk/SdkInterface.h"

namespace shopfloor {

struct SimulatedSdkOptions {
    bool bannerReady = true;
    bool bigNativeReady = true;
    bool intersReady = true;
    bool videoReady = true;
    bool hiddenVideoReady = true;
    bool nativeIntersReady = true;
    bool initSucceeds = true;
    bool loginSucceeds = true;
    // Headless runs: a viewer watches every video to its end and closes
    // every interstitial after ViewerSeconds of game time.
    bool scriptedViewer = false;
    float viewerSeconds = 1.0f;
    // The rewarded video counts down this long before it can be closed.
    float videoSeconds = 3.0f;
};

class SimulatedSdk : public SdkInterface {
public:
    using Options = SimulatedSdkOptions;
    struct Run {
        Options settings;
    };
    // The options of the running session (set when it starts).
    static constexpr RunField<Run, &Run::settings> Settings{};

    // Initialises on the next frame and, once initialised, logs in.
    SimulatedSdk();

    // The simulated ad panels answer through these.
    void AnswerVideo(const std::string& code) { AnswerRewardVideo(code); }
    void AnswerInters(const std::string& code) { AnswerIntersClose(code); }

    void Login() override;
    void ShowBanner(const std::string& msg) override;
    void HideBanner() override;
    void ShowSplash() override;
    void ShowInters() override;
    void ShowReward() override;
    void Exit() override;
    void queryGameData(const std::string& Url) override;
    void Openforum() override {}
    bool getBigNativeFlag() override { return Ready(Settings->bigNativeReady); }
    bool getIntersFlag() override { return Ready(Settings->intersReady); }
    bool getVideoFlag() override { return Ready(Settings->videoReady); }
    void showBigNative() override;
    void hideBigNative() override;
    void checkBigNative() override {}
    void OpenMoreGame() override;
    bool isSupportExit() override { return false; }
    void UmCustomEvent(const std::string& eventName) override;
    bool getNativeIntersFlag() override { return Ready(Settings->nativeIntersReady); }
    void showNativeInters() override;
    void switchAccount() override {}
    void setVibrator(int) override {}
    void UmRegisterEvent(const std::string&) override {}
    void UmCustomEvents(const std::string&) override {}
    void setGameArchive(const std::string&, const std::string&) override {}
    std::string getGameArchive(const std::string&) override { return {}; }
    bool getHiddenVideoFlag() override { return Ready(Settings->hiddenVideoReady); }
    void ShowHiddenVideo() override;
    void ShowFloatIcon(float posx, float posy) override;
    void HideFloatIcon() override;
    void CentermutualPush(int valueType) override;

private:
    // An ad is ready only while the machine is online.
    static bool Ready(bool flag);
    // Posts `step` to the main thread; it is dropped if this SDK is gone by then.
    void Later(std::function<void(SimulatedSdk&)> step);

    std::shared_ptr<SimulatedSdk*> _self = std::make_shared<SimulatedSdk*>(this);
    bool _loggingIn = false;
};

}  // namespace shopfloor
