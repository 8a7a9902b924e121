/*
 * Copies the main camera's forward and up directions onto the object, which therefore does not
 * turn towards the camera's position; without a main camera its rotation stays.
 */
#include "gamelogic/ui/ToCameraRotator.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void ToCameraRotator::Face() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::SceneObject& eye = camera->GetSceneObject();
    GetSceneObject().SetRotation(
        engine::Quaternion::LookRotation(eye.Forward(), eye.Rotation() * engine::Vector3::Up()));
}

}  // namespace shopfloor
