/*
 * Starts a real-time wait whenever the component is enabled, then switches its object off.
 */
#include "meta/toasts/ToastHider.h"

#include "engine/scene/SceneObject.h"

namespace shopfloor {

void ToastHider::OnEnable() { StartRoutine(HideLater()); }

engine::Routine ToastHider::HideLater() {
    co_await engine::WaitForSecondsRealtime{_showSeconds};
    GetSceneObject().SetActive(false);
}

}  // namespace shopfloor
