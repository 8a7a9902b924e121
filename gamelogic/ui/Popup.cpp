#include "gamelogic/ui/Popup.h"

#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/IAdsService.h"

namespace shopfloor {

void Popup::Awake() {
    // The base version hides the body, so this override has to call it.
    SceneObjectAnimatedActivator::Awake();
    if (_closePopupButton) _closePopupButton->onClick.Add(this, &Popup::ClosePopup);
}

void Popup::OnDestroy() {
    if (_closePopupButton) _closePopupButton->onClick.Remove(this, &Popup::ClosePopup);
}

// Without an ads service (a scene played without the meta layer) a popup shows no advert.
void Popup::OnOpened() {
    if (IAdsService* ads = AllServices::Container().Single<IAdsService>()) {
        ads->ShowBigNative();
        ads->ShowInters();
    }
}

void Popup::OnClosed() {
    if (IAdsService* ads = AllServices::Container().Single<IAdsService>()) ads->ShowBanner("0");
}

}  // namespace shopfloor
