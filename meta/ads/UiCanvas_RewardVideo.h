#pragma once
// The simulated rewarded video: OpenRewardVideo shows it and counts the video
// down; then its close button appears, and closing it counts as a completed
// video (the answer "1" through SDKManager::RewardVideoCallBack). The skip
// button beside it, there from the start, answers "0". The scripted viewer of
// headless runs watches every video to its end and closes it.
#include "engine/ui/UiText.h"
#include "meta/ads/SimulatedAdPanel.h"

namespace shopfloor {

class UiCanvas_RewardVideo : public SimulatedAdPanel {
public:
    static constexpr const char* SkipButtonPath = "Panel/AD/Skip";
    static constexpr const char* CountdownTextPath = "Panel/AD/Countdown";

    engine::Ref<engine::UiButton> BtnSkip;
    engine::Ref<engine::UiText> TxtCountdown;

    UiCanvas_RewardVideo() : SimulatedAdPanel({ClientEventType::OpenRewardVideo}) {}

    // Whole seconds left of the video; 0 once it can be closed.
    int SecondsLeft() const { return _secondsLeft; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Open(const std::vector<std::any>& param) override;
    void Close() override;

private:
    engine::Routine Countdown(float seconds);
    void Skip();
    void SetCloseShown(bool shown);

    int _secondsLeft = 0;
};

}  // namespace shopfloor
