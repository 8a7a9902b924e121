/*
 * Opens a popup once after a delay and again on each press of a button, both through Reopen; a
 * second button asks for a reward video that pays coins.
 */
#include "app/AdsPlaygroundDirector.h"

#include "infrastructure/saveload/RavoTool.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

void AdsPlaygroundDirector::Awake() {
    if (_reopenButton) _reopenButton->onClick.Add(this, &AdsPlaygroundDirector::Reopen);
    if (_videoButton) _videoButton->onClick.Add(this, &AdsPlaygroundDirector::WatchVideo);
}

void AdsPlaygroundDirector::OnDestroy() {
    // Takes off what Awake added, with the same object and method pair.
    if (_reopenButton) _reopenButton->onClick.Remove(this, &AdsPlaygroundDirector::Reopen);
    if (_videoButton) _videoButton->onClick.Remove(this, &AdsPlaygroundDirector::WatchVideo);
}

void AdsPlaygroundDirector::Start() { StartRoutine(OpenLater()); }

engine::Routine AdsPlaygroundDirector::OpenLater() {
    co_await engine::WaitForSeconds{_openAfter};
    Reopen();
}

void AdsPlaygroundDirector::WatchVideo() {
    // Copied to a local so the callback holds the number itself, not this component, which may be
    // gone when it runs.
    const int reward = _videoReward;
    SDKManager::Instance().ShowReward([reward] { RavoTool::AddCoin(reward); }, nullptr);
}

void AdsPlaygroundDirector::Reopen() {
    if (_popup) _popup->OpenPopup();
}

}  // namespace shopfloor
