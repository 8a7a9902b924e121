#pragma once
// The simulated big native ad: OpenBigNative shows it (without a log line),
// HidenBigNative and its close button hide it.
#include "meta/SimulatedAdPanel.h"

namespace shopfloor {

class UiCanvas_BigNative : public SimulatedAdPanel {
public:
    UiCanvas_BigNative() : SimulatedAdPanel({ClientEventType::OpenBigNative, ClientEventType::HidenBigNative}) {}

protected:
    void Open(const std::vector<std::any>&) override { Show(true); }
};

}  // namespace shopfloor
