#pragma once
// The simulated banner: OpenBanner shows it, HiddenBanner and its close button hide it.
#include "meta/SimulatedAdPanel.h"

namespace shopfloor {

class UiCanvas_Banner : public SimulatedAdPanel {
public:
    UiCanvas_Banner() : SimulatedAdPanel({ClientEventType::OpenBanner, ClientEventType::HiddenBanner}) {}
};

}  // namespace shopfloor
