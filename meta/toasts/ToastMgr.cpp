#include "meta/toasts/ToastMgr.h"

#include "engine/core/MainThreadDispatcher.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void ToastMgr::Show(const std::string& mess, const std::function<void(bool)>& callback) {
    (void)callback;
    engine::MainThreadDispatcher::Post([mess] {
        if (ToastMgr* toast = Instance()) toast->Display(mess);
    });
}

void ToastMgr::Display(const std::string& mess) {
    if (!panel || !toastText) return;  // a toast made on demand has nothing to show
    // Shown again from the start, so its hiding timer starts again too.
    if (panel->ActiveSelf()) panel->SetActive(false);
    panel->SetActive(true);
    toastText->text = mess;
}

}  // namespace shopfloor
