#pragma once
// The advertising, account and analytics SDK as the game sees it. On a device
// the platform's native bridge stands here; this desktop build has the
// simulated SDK (SimulatedSdk), and the no-advertising channel SDKInterfaceNoAd.
// The SDK answers through the six callback slots, on the main thread.
#include <functional>
#include <memory>
#include <string>

namespace shopfloor {

class SdkInterface {
public:
    using IntersClose = std::function<void(const std::string& code)>;
    using RewardVideo = std::function<void(const std::string& code)>;
    using LoginSuccess = std::function<void()>;
    using LoginFail = std::function<void()>;
    using InitSDKSuccessful = std::function<void()>;
    using InitSDKFail = std::function<void()>;

    virtual ~SdkInterface() = default;

    // Made on first use, once a run: the no-ad SDK on the NoAd channel, else the platform's.
    static SdkInterface& Instance();

    IntersClose OnIntersClose;  // "106" when an interstitial was closed
    RewardVideo OnRewardVideo;  // "1" reward earned, "0" not earned
    LoginSuccess OnLoginSuccess;
    LoginFail OnLoginFail;
    InitSDKSuccessful OnInitSDKSuccessful;
    InitSDKFail OnInitSDKFail;

    virtual void Login() = 0;
    virtual void ShowBanner(const std::string& msg) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowSplash() = 0;
    virtual void ShowInters() = 0;
    virtual void ShowReward() = 0;
    virtual void Exit() = 0;
    virtual void queryGameData(const std::string& Url) = 0;
    virtual void Openforum() = 0;
    virtual bool getBigNativeFlag() = 0;
    virtual bool getIntersFlag() = 0;
    virtual bool getVideoFlag() = 0;
    virtual void showBigNative() = 0;
    virtual void hideBigNative() = 0;
    virtual void checkBigNative() = 0;
    virtual void OpenMoreGame() = 0;
    virtual bool isSupportExit() = 0;
    virtual void UmCustomEvent(const std::string& eventName) = 0;
    virtual bool getNativeIntersFlag() = 0;
    virtual void showNativeInters() = 0;
    virtual void switchAccount() = 0;
    virtual void setVibrator(int value) = 0;
    virtual void UmRegisterEvent(const std::string& eventName) = 0;
    virtual void UmCustomEvents(const std::string& events) = 0;
    virtual void setGameArchive(const std::string& key, const std::string& value) = 0;
    virtual std::string getGameArchive(const std::string& key) = 0;
    virtual bool getHiddenVideoFlag() = 0;
    virtual void ShowHiddenVideo() = 0;
    virtual void ShowFloatIcon(float posx, float posy) = 0;
    virtual void HideFloatIcon() = 0;
    virtual void CentermutualPush(int valueType) = 0;

protected:
    SdkInterface() = default;

    // Calls a slot if it holds a callback.
    void AnswerRewardVideo(const std::string& code);
    void AnswerIntersClose(const std::string& code);

private:
    static std::unique_ptr<SdkInterface>& Slot();
};

}  // namespace shopfloor
