/*
 * Ties the button listener to the component's lifetime, added in Awake and removed by the same
 * pair in OnDestroy; the delayed routine and the button both end in Reopen.
 */
#include "app/AdsPlaygroundDirector.h"

namespace shopfloor {

void AdsPlaygroundDirector::Awake() {
    if (_reopenButton) _reopenButton->onClick.Add(this, &AdsPlaygroundDirector::Reopen);
}

void AdsPlaygroundDirector::OnDestroy() {
    if (_reopenButton) _reopenButton->onClick.Remove(this, &AdsPlaygroundDirector::Reopen);
}

void AdsPlaygroundDirector::Start() { StartRoutine(OpenLater()); }

engine::Routine AdsPlaygroundDirector::OpenLater() {
    co_await engine::WaitForSeconds{_openAfter};
    Reopen();
}

void AdsPlaygroundDirector::Reopen() {
    if (_popup) _popup->OpenPopup();
}

}  // namespace shopfloor
