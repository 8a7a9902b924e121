/*
 * Runs opening and closing as timed routines that share one handle, so that a new request replaces
 * the one in progress. Derived classes hook in through OnOpened and OnClosed, which a replaced
 * routine never reaches.
 */
#include "gamelogic/ui/SceneObjectAnimatedActivator.h"

#include "engine/scene/SceneObject.h"

namespace shopfloor {

namespace {
const int IsOpenHash = engine::Animator::StringToHash(SceneObjectAnimatedActivator::IsOpenParameter);
}

void SceneObjectAnimatedActivator::Awake() { _body->SetActive(false); }

void SceneObjectAnimatedActivator::Activate() {
    GetSceneObject().SetActive(true);
    // Under an inactive parent nothing can run yet; the body stays hidden.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    StopRoutine(_routine);
    _routine = StartRoutine(Opening());
}

void SceneObjectAnimatedActivator::Deactivate() {
    // An object that is already hidden starts no routine, so OnClosed is not called for it.
    if (!GetSceneObject().ActiveInHierarchy()) return;
    StopRoutine(_routine);
    _routine = StartRoutine(Closing());
}

engine::Routine SceneObjectAnimatedActivator::Opening() {
    co_await engine::WaitForSeconds{_openDelay};
    // Comes before SetIsOpen, which skips animators that are inactive in the hierarchy; those
    // under the body would miss the bool.
    _body->SetActive(true);
    SetIsOpen(true);
    OnOpened();
}

engine::Routine SceneObjectAnimatedActivator::Closing() {
    co_await engine::WaitForSeconds{_closeDelay};
    SetIsOpen(false);
    co_await engine::WaitForSeconds{_closeAnimDuration};
    _body->SetActive(false);
    GetSceneObject().SetActive(false);
    OnClosed();
}

void SceneObjectAnimatedActivator::SetIsOpen(bool isOpen) {
    for (const auto& animator : _animators) {
        if (animator && animator->GetSceneObject().ActiveInHierarchy()) animator->SetBool(IsOpenHash, isOpen);
    }
}

}  // namespace shopfloor
