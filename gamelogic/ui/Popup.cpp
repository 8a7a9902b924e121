/*
 * Ties ads and a close button to the animated activator, whose routines call OnOpened and OnClosed
 * when they finish.
 */
#include "gamelogic/ui/Popup.h"

#include "meta/SDKManager.h"

namespace shopfloor {

void Popup::Awake() {
    // The base version hides the body, so this override has to call it.
    SceneObjectAnimatedActivator::Awake();
    if (_closePopupButton) _closePopupButton->onClick.Add(this, &Popup::ClosePopup);
}

void Popup::OnDestroy() {
    if (_closePopupButton) _closePopupButton->onClick.Remove(this, &Popup::ClosePopup);
}

void Popup::OnOpened() {
    SDKManager::Instance().ShowBigNative();
    SDKManager::Instance().ShowInters(nullptr, nullptr);
}

void Popup::OnClosed() { SDKManager::Instance().ShowBanner("0"); }

}  // namespace shopfloor
