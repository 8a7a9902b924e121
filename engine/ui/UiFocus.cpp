/*
 * Chooses which button of the topmost usable canvas has the focus, and clicks it on request. Move,
 * Press and Back each start with Refresh, which gathers the candidates anew from the given layout
 * and re-aims the focus when its canvas or button has dropped out. The candidates are pointers to
 * the layout's hit targets, so they are used only against the layout just collected.
 */
#include "engine/ui/UiFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"

namespace engine {

namespace {
// A button over this share of the screen is a backdrop, not a choice.
constexpr float kBackdropShare = 0.8f;

UiCanvas* CanvasOf(UiButton& button) {
    for (SceneObject* object = &button.GetSceneObject(); object; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<UiCanvas>()) return canvas;
    }
    return nullptr;
}
}  // namespace

// The first pass finds the highest canvas order among workable buttons and the second keeps that
// canvas's buttons. A canvas with only disabled buttons or a backdrop therefore leaves the focus
// to the one below.
void UiFocus::Collect(const UiLayout& layout) {
    _candidates.clear();
    const float screenArea = static_cast<float>(layout.ScreenWidth()) * static_cast<float>(layout.ScreenHeight());
    std::size_t top = 0;
    bool any = false;
    auto workable = [&](const UiHitTarget& target) {
        const Vector2 size = target.rect.Size();
        // A panel put away off the screen (the closed message box) is not there.
        const Vector2 centre = target.rect.Center();
        const bool onScreen = centre.x >= 0 && centre.y >= 0 && centre.x <= static_cast<float>(layout.ScreenWidth()) &&
                              centre.y <= static_cast<float>(layout.ScreenHeight());
        // On a 1280x720 screen the limit is 737,280 square pixels: a full-screen button (921,600)
        // is out, one of 1000x700 is in.
        return target.button && target.interactable && target.screenSpace && onScreen && size.x > 0 && size.y > 0 &&
               size.x * size.y < screenArea * kBackdropShare;
    };
    for (const UiHitTarget& target : layout.HitTargets()) {
        if (!workable(target)) continue;
        if (!any || target.canvasOrder > top) top = target.canvasOrder;
        any = true;
    }
    if (!any) return;
    for (const UiHitTarget& target : layout.HitTargets()) {
        if (workable(target) && target.canvasOrder == top) _candidates.push_back(&target);
    }
}

const UiHitTarget* UiFocus::Find(const UiButton* button) const {
    if (!button) return nullptr;
    for (const UiHitTarget* target : _candidates) {
        if (target->button == button) return target;
    }
    return nullptr;
}

void UiFocus::Refresh(const UiLayout& layout) {
    Collect(layout);
    if (_candidates.empty()) {
        _focused = nullptr;
        _canvas = nullptr;
        return;
    }
    UiCanvas* top = CanvasOf(*_candidates.front()->button);
    // A change of top canvas restarts at its first candidate; on the same canvas the focus stays
    // put while its button is still workable.
    if (top != _canvas.Get() || !Find(_focused.Get())) {
        _focused = _candidates.front()->button;
        _canvas = top;
    }
}

void UiFocus::Move(Direction direction, const UiLayout& layout) {
    Refresh(layout);
    const UiHitTarget* from = Find(_focused.Get());
    if (!from) return;
    // While the focus is hidden, a move only reveals it where it stands.
    if (!_shown) {
        _shown = true;
        return;
    }
    const Vector2 at = from->rect.Center();
    Vector2 way;
    switch (direction) {
        case Direction::Up: way = {0, 1}; break;  // the layout's y points up
        case Direction::Down: way = {0, -1}; break;
        case Direction::Left: way = {-1, 0}; break;
        case Direction::Right: way = {1, 0}; break;
    }
    const UiHitTarget* best = nullptr;
    float bestScore = 0;
    for (const UiHitTarget* target : _candidates) {
        if (target == from) continue;
        const Vector2 d = target->rect.Center() - at;
        const float along = d.x * way.x + d.y * way.y;
        // Skips buttons behind or level with the focus, so Up never slides along a row.
        if (along <= 1.0f) continue;
        const float across = std::abs(d.x * way.y - d.y * way.x);
        // Straight ahead first: a button off to the side counts as farther.
        const float score = along + across * 2.0f;
        if (!best || score < bestScore) {
            best = target;
            bestScore = score;
        }
    }
    // With nothing ahead the focus stays; it does not wrap round.
    if (best) _focused = best->button;
}

bool UiFocus::Press(const UiLayout& layout) {
    Refresh(layout);
    UiButton* button = _focused.Get();
    if (!button) return false;
    if (!_shown) {
        // The first press shows where the focus is rather than clicking blind.
        _shown = true;
        return false;
    }
    return button->Click();
}

// Works with the focus hidden too, and leaves it where it is: the first candidate whose object
// name is in closeNames gets the click.
bool UiFocus::Back(const UiLayout& layout) {
    Refresh(layout);
    for (const UiHitTarget* target : _candidates) {
        const std::string& name = target->button->GetSceneObject().Name();
        if (std::find(closeNames.begin(), closeNames.end(), name) != closeNames.end()) return target->button->Click();
    }
    return false;
}

std::optional<UiScreenRect> UiFocus::ShownRect(const UiLayout& layout) const {
    if (!_shown) return std::nullopt;
    const UiButton* focused = _focused.Get();
    if (!focused) return std::nullopt;
    for (const UiHitTarget& target : layout.HitTargets()) {
        if (target.button == focused) return target.rect;
    }
    return std::nullopt;
}

}  // namespace engine
