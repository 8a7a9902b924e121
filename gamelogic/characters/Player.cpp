#include "gamelogic/characters/Player.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/Constants.h"
#include "infrastructure/services/input/IInputService.h"

namespace shopfloor {

void Player::Awake() {
    _inputService = AllServices::Container().Single<IInputService>();
    if (!_inputService) throw std::logic_error("Player needs the input service");
}

void Player::Start() {
    _camera = engine::Camera::Main();
    if (!_camera) {
        engine::Log::Error(GetSceneObject().Path() +
                           ": Player: no main camera; the joystick steers along the world axes");
    }
}

void Player::Update() { _mover->Move(SteeringDirection()); }

engine::Vector3 Player::SteeringDirection() const {
    const engine::Vector2 axis = _inputService->Axis();
    if (axis.x * axis.x + axis.y * axis.y <= Constants::Epsilon) return engine::Vector3::Zero();
    engine::Vector3 direction;
    if (const engine::Camera* camera = _camera.Get()) {
        // The stick's up is the camera's up, laid flat on the floor. The
        // camera's own pose (where the follow rig keeps it), not the view: a
        // purchase preview or a shake must not turn the stick under the thumb.
        direction = camera->GetSceneObject().Rotation() * engine::Vector3{axis.x, axis.y, 0};
    } else {
        // Without a camera (or once it is gone) the stick's up is world forward.
        direction = {axis.x, 0, axis.y};
    }
    direction.y = 0;
    return direction.Normalized();
}

}  // namespace shopfloor
