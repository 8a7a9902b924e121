#include "meta/sdk/SdkInterface.h"

#include "meta/sdk/GameSetting.h"
#include "meta/sdk/SDKInterfaceNoAd.h"
#include "meta/sdk/SimulatedSdk.h"

namespace shopfloor {

std::unique_ptr<SdkInterface>& SdkInterface::Slot() {
    static std::unique_ptr<SdkInterface> instance;
    return instance;
}

SdkInterface& SdkInterface::Instance() {
    std::unique_ptr<SdkInterface>& instance = Slot();
    if (!instance) {
        const GameSetting* setting = GameSetting::Instance();
        if (setting && setting->IsNoAd()) {
            instance = std::make_unique<SDKInterfaceNoAd>();
        } else {
            instance = std::make_unique<SimulatedSdk>();
        }
    }
    return *instance;
}

void SdkInterface::Release() { Slot().reset(); }

void SdkInterface::AnswerRewardVideo(const std::string& code) {
    // A copy: the handler may replace the slot while it runs.
    if (RewardVideo handler = OnRewardVideo) handler(code);
}

void SdkInterface::AnswerIntersClose(const std::string& code) {
    if (IntersClose handler = OnIntersClose) handler(code);
}

}  // namespace shopfloor
