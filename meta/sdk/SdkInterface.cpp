#include "meta/sdk/SdkInterface.h"

#include "infrastructure/services/RunState.h"
#include "meta/sdk/GameSetting.h"
#include "meta/sdk/SDKInterfaceNoAd.h"
#include "meta/sdk/SimulatedSdk.h"

namespace shopfloor {

namespace {
// The run's SDK, made on first use and deleted with the run.
struct SdkRun {
    std::unique_ptr<SdkInterface> instance;
};
}  // namespace

std::unique_ptr<SdkInterface>& SdkInterface::Slot() { return RunState<SdkRun>("SdkInterface").instance; }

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

void SdkInterface::AnswerRewardVideo(const std::string& code) {
    // A copy: the handler may replace the slot while it runs.
    if (RewardVideo handler = OnRewardVideo) handler(code);
}

void SdkInterface::AnswerIntersClose(const std::string& code) {
    if (IntersClose handler = OnIntersClose) handler(code);
}

}  // namespace shopfloor
