#include "meta/ads/UiCanvas_Inters.h"

#include "meta/sdk/SdkInterface.h"
#include "meta/sdk/SimulatedSdk.h"

namespace shopfloor {

void UiCanvas_Inters::Open(const std::vector<std::any>& param) {
    (void)param;
    StopAllRoutines();
    Show();
    if (SimulatedSdk::Settings->scriptedViewer) StartRoutine(ViewerCloses(SimulatedSdk::Settings->viewerSeconds));
}

engine::Routine UiCanvas_Inters::ViewerCloses(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    if (BtnClose) BtnClose->Click();
}

void UiCanvas_Inters::Close() {
    const bool wasShown = Shown();
    SimulatedAdPanel::Close();
    // Hidden first: the game's close step may ask for the next ad at once.
    if (wasShown) {
        if (SdkInterface::IntersClose answer = SdkInterface::Instance().OnIntersClose) answer(ClosedCode);
    }
}

}  // namespace shopfloor
