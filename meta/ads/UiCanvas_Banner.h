#pragma once
// The simulated banner: OpenBanner shows it, HiddenBanner and its close button
// hide it. While it shows, its strip is kept free (AdScreenArea).
#include "meta/ads/AdScreenArea.h"
#include "meta/ads/SimulatedAdPanel.h"

namespace shopfloor {

class UiCanvas_Banner : public SimulatedAdPanel {
public:
    UiCanvas_Banner() : SimulatedAdPanel({ClientEventType::OpenBanner, ClientEventType::HiddenBanner}) {}

protected:
    // Every frame, as the window may change size.
    void OnEnable() override { AdScreenArea::SetBanner(TopOnScreen()); }
    void Update() override { AdScreenArea::SetBanner(TopOnScreen()); }
    void OnDisable() override { AdScreenArea::SetBanner(0); }
};

}  // namespace shopfloor
