/*
 * Gathers the child arrows that sit on the border, spreads their points in one pass and moves each
 * arrow to its new point.
 */
#include "gamelogic/machines/unlocking/ArrowsContainer.h"

#include <algorithm>

#include "gamelogic/machines/unlocking/BorderArrow.h"

namespace shopfloor {

void ArrowsContainer::LateUpdate() {
    // Both lists are rebuilt on every pass, so no arrow pointer is used beyond it. Entry i of one
    // belongs to entry i of the other.
    _onBorder.clear();
    _points.clear();
    float gap = 0;
    for (size_t i = 0; i < GetSceneObject().ChildCount(); ++i) {
        engine::SceneObject* child = GetSceneObject().Child(i);
        auto* arrow = child->ActiveInHierarchy() ? child->GetComponent<BorderArrow>() : nullptr;
        if (!arrow || !arrow->Enabled() || arrow->IsDestroying() || !arrow->OnBorder()) continue;
        _onBorder.push_back(arrow);
        _points.push_back(arrow->BorderPoint());
        gap = std::max(gap, arrow->Footprint());
    }
    if (_onBorder.size() < 2) return;
    // The largest footprint plus a tenth sets the spacing: 80 gives 88. The first arrow's half
    // size serves for all of them.
    BorderArrow::SpreadAlongBorder(_points, _onBorder.front()->HalfSize(), gap * 1.1f);
    for (size_t i = 0; i < _onBorder.size(); ++i) _onBorder[i]->MoveAlongBorder(_points[i]);
}

}  // namespace shopfloor
