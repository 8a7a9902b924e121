/*
 * Runs the rewarded video from opening to answer. Open() starts Countdown(), which keeps the close
 * button hidden until the time is up; then Close() reports a completed video, while Skip() can end
 * it earlier with the unearned answer. Both act only while the panel shows.
 */
#include "meta/ads/UiCanvas_RewardVideo.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "meta/localization/LocalizationManager.h"
#include "meta/sdk/SDKManager.h"
#include "meta/sdk/SdkInterface.h"
#include "meta/sdk/SimulatedSdk.h"

namespace shopfloor {

namespace {
constexpr const char* NotEarnedCode = "0";
}

void UiCanvas_RewardVideo::Awake() {
    BtnSkip = FindPart<engine::UiButton>(SkipButtonPath);
    TxtCountdown = FindPart<engine::UiText>(CountdownTextPath);
    // Bound once for the panel's life, unlike the close handler, which is added at each showing
    // and cleared on closing.
    if (BtnSkip) BtnSkip->onClick.Add(this, &UiCanvas_RewardVideo::Skip);
    SimulatedAdPanel::Awake();
}

void UiCanvas_RewardVideo::OnDestroy() {
    if (BtnSkip) BtnSkip->onClick.Remove(this, &UiCanvas_RewardVideo::Skip);
    SimulatedAdPanel::OnDestroy();
}

void UiCanvas_RewardVideo::Open(const std::vector<std::any>& param) {
    (void)param;
    // Without this, opening again during a video would leave two countdowns changing the same
    // counter.
    StopAllRoutines();
    Show();
    StartRoutine(Countdown(SimulatedSdk::Settings->videoSeconds));
}

void UiCanvas_RewardVideo::SetCloseShown(bool shown) {
    if (BtnClose) BtnClose->GetSceneObject().SetActive(shown);
}

engine::Routine UiCanvas_RewardVideo::Countdown(float seconds) {
    SetCloseShown(false);
    // Ads play in real time, whatever the game's time scale.
    for (_secondsLeft = static_cast<int>(std::ceil(seconds)); _secondsLeft > 0; --_secondsLeft) {
        if (TxtCountdown)
            TxtCountdown->text = LocalizationManager::Text(Texts::RewardCountdown) + std::to_string(_secondsLeft) +
                                 LocalizationManager::Text(Texts::RewardCountdownEnd);
        co_await engine::WaitForSecondsRealtime{1.0f};
    }
    if (TxtCountdown) TxtCountdown->text = LocalizationManager::Text(Texts::RewardEarned);
    SetCloseShown(true);
    if (SimulatedSdk::Settings->scriptedViewer && BtnClose) BtnClose->Click();
}

void UiCanvas_RewardVideo::Close() {
    // If several openings added this handler more than once, a call that finds the panel hidden
    // gives no second reward.
    if (!Shown()) return;
    SDKManager::Instance().RewardVideoCallBack();
    SimulatedAdPanel::Close();
}

void UiCanvas_RewardVideo::Skip() {
    if (!Shown()) return;
    // A countdown left running would bring back the close button and, with the scripted viewer,
    // click it.
    StopAllRoutines();
    // Hides the panel by hand, since going through Close() would report the video as completed.
    if (BtnClose) BtnClose->onClick.Clear();
    GetSceneObject().SetActive(false);
    if (SdkInterface::RewardVideo answer = SdkInterface::Instance().OnRewardVideo) answer(NotEarnedCode);
}

}  // namespace shopfloor
