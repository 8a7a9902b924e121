/*
 * Adds a random turn to the model's current local rotation on every enable, so turns accumulate
 * when an object is reused.
 */
#include "core/items/ItemModelRotator.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void ItemModelRotator::OnEnable() {
    engine::SceneObject& model = GetSceneObject();
    model.SetLocalRotation(model.LocalRotation() *
                           engine::Quaternion::AngleAxis(engine::Random::Range(0.0f, 360.0f), engine::Vector3::Up()));
}

}  // namespace shopfloor
