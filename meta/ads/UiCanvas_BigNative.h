#pragma once
// The simulated big native ad: OpenBigNative shows it (without a log line),
// HidenBigNative and its close button hide it. While it shows, the panels
// keep clear of it (AdScreenArea).
#include "meta/ads/AdScreenArea.h"
#include "meta/ads/SimulatedAdPanel.h"

namespace shopfloor {

class UiCanvas_BigNative : public SimulatedAdPanel {
public:
    UiCanvas_BigNative() : SimulatedAdPanel({ClientEventType::OpenBigNative, ClientEventType::HidenBigNative}) {}

protected:
    void Open(const std::vector<std::any>&) override { Show(true); }
    void OnEnable() override { AdScreenArea::SetBigNative(TopOnScreen()); }
    void Update() override { AdScreenArea::SetBigNative(TopOnScreen()); }
    void OnDisable() override { AdScreenArea::SetBigNative(0); }
};

}  // namespace shopfloor
