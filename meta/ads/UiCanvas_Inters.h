#pragma once
// The simulated interstitial: OpenInters shows it; its close button hides it
// and tells the game it was closed ("106"). The scripted viewer of headless
// runs closes it after a second of game time.
#include "meta/ads/SimulatedAdPanel.h"

namespace shopfloor {

class UiCanvas_Inters : public SimulatedAdPanel {
public:
    static constexpr const char* ClosedCode = "106";

    UiCanvas_Inters() : SimulatedAdPanel({ClientEventType::OpenInters}) {}

protected:
    void Open(const std::vector<std::any>& param) override;
    void Close() override;

private:
    engine::Routine ViewerCloses(float seconds);
};

}  // namespace shopfloor
