#pragma once
// The SDK of the no-advertising channel: every ad is "ready", a rewarded
// video succeeds at once without showing anything, everything else does
// nothing (so a hidden video never answers).
#include "meta/sdk/SdkInterface.h"

namespace shopfloor {

class SDKInterfaceNoAd : public SdkInterface {
public:
    void Login() override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner() override {}
    void ShowSplash() override {}
    void ShowInters() override {}
    // Answers "1" before it returns.
    void ShowReward() override { AnswerRewardVideo("1"); }
    void Exit() override {}
    void queryGameData(const std::string&) override {}
    void Openforum() override {}
    bool getBigNativeFlag() override { return true; }
    bool getIntersFlag() override { return true; }
    bool getVideoFlag() override { return true; }
    void showBigNative() override {}
    void hideBigNative() override {}
    void checkBigNative() override {}
    void OpenMoreGame() override {}
    bool isSupportExit() override { return true; }
    void UmCustomEvent(const std::string&) override {}
    bool getNativeIntersFlag() override { return true; }
    void showNativeInters() override {}
    void switchAccount() override {}
    void setVibrator(int) override {}
    void UmRegisterEvent(const std::string&) override {}
    void UmCustomEvents(const std::string&) override {}
    void setGameArchive(const std::string&, const std::string&) override {}
    std::string getGameArchive(const std::string&) override { return {}; }
    bool getHiddenVideoFlag() override { return true; }
    void ShowHiddenVideo() override {}
    // There is no floating icon without ads: a warning, and nothing else.
    void ShowFloatIcon(float posx, float posy) override;
    void HideFloatIcon() override;
    void CentermutualPush(int) override {}
};

}  // namespace shopfloor
