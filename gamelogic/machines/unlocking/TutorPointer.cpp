/*
 * Chooses a target anew each LateUpdate and places this object above it. PickTarget returns the
 * first candidate that qualifies, or nullptr, which switches the model off and leaves the position
 * alone. TopOf measures the target's active meshes, so the height follows models that appear, grow
 * or vanish.
 */
#include "gamelogic/machines/unlocking/TutorPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"

namespace shopfloor {

namespace {
void Highest(const engine::SceneObject& object, float& top) {
    // An inactive object ends the descent here, so its children are not measured either.
    if (!object.ActiveInHierarchy()) return;
    if (const auto* mesh = object.GetComponent<engine::MeshRenderer>(); mesh && mesh->Enabled()) {
        const engine::Vector3 scale = object.LossyScale();
        // The mesh's upper edge, with rotation ignored: at height 1, offset 0.5, size 2 and scale
        // 2 it is 1 + (0.5 + 1) * 2 = 4.
        top = std::max(top, object.Position().y + (mesh->offset.y + mesh->size.y * 0.5f) * scale.y);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Highest(*object.Child(i), top);
}
}  // namespace

float TutorPointer::TopOf(const engine::SceneObject& object) {
    float top = object.Position().y;
    Highest(object, top);
    return top;
}

engine::SceneObject* TutorPointer::PickTarget() const {
    if (const Tutor* tutor = _tutor.Get()) {
        const BorderArrow* arrow = tutor->Arrow();
        if (arrow && arrow->GetSceneObject().ActiveInHierarchy() && arrow->Target()) return arrow->Target();
    }
    if (_startMoney && _startMoney->GetSceneObject().ActiveInHierarchy() && !_startMoney->IsEmpty()) {
        return &_startMoney->GetSceneObject();
    }
    if (_tutor && !_tutor->TutorComplete() && _firstSpot && _firstSpot->ActiveInHierarchy()) return _firstSpot.Get();
    return nullptr;
}

void TutorPointer::LateUpdate() {
    engine::SceneObject* target = PickTarget();
    _shown = target;
    if (_model) _model->SetActive(target != nullptr);
    if (!target) return;
    const double phase = GetTime().time * _bobRate * 2 * 3.14159265358979;
    // The sine is shifted to run from 0 to _bobHeight, so the arrow never sinks below _gap.
    const float bob = _bobHeight * 0.5f * (1.0f + static_cast<float>(std::sin(phase)));
    engine::Vector3 at = target->Position();
    at.y = TopOf(*target) + _gap + bob;
    GetSceneObject().SetPosition(at);
}

}  // namespace shopfloor
