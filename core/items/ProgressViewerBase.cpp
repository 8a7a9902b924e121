/*
 * Turns status changes into fades of a canvas group, and copies the progress into the fill each
 * frame while active. OnStatusChanged flips _isActive and starts a fade, whose handle is kept so
 * the next one can stop it.
 */
#include "core/items/ProgressViewerBase.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace shopfloor {

void ProgressViewerBase::Update() {
    if (_isActive && _fill) _fill->SetFillAmount(ReadProgress());
}

void ProgressViewerBase::OnStatusChanged() {
    const bool status = ReadStatus();
    if (status == _isActive) return;
    _isActive = status;
    if (status) {
        Show();
    } else {
        Hide();
    }
}

void ProgressViewerBase::Show() {
    // A fade-out left running would compete for the alpha and finally deactivate the group being
    // shown.
    StopRoutine(_fade);
    _fade = StartRoutine(FadeIn(_viewDuration));
}

void ProgressViewerBase::Hide() {
    StopRoutine(_fade);
    _fade = StartRoutine(FadeOut(_hideDuration));
}

engine::Routine ProgressViewerBase::FadeIn(float duration) {
    if (!_canvasGroup) co_return;
    _canvasGroup->GetSceneObject().SetActive(true);
    float elapsed = 0;
    // A duration of 0 skips the loop, and with it the division, and goes straight to full alpha.
    // With 0.2 and frames of 0.05, the first step gives 0.25.
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        if (!_canvasGroup) co_return;
        _canvasGroup->SetAlpha(std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
}

engine::Routine ProgressViewerBase::FadeOut(float duration) {
    // Always from full: a fade-out that interrupts a fade-in does not start
    // from the alpha reached.
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetTime().deltaTime;
        if (!_canvasGroup) co_return;
        _canvasGroup->SetAlpha(std::clamp(1.0f - elapsed / duration, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
    if (!_canvasGroup) co_return;
    _canvasGroup->SetAlpha(0);
    // Deactivated only once the alpha is 0; FadeIn activates the object again.
    _canvasGroup->GetSceneObject().SetActive(false);
}

}  // namespace shopfloor
