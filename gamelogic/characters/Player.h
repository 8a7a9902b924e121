#pragma once
// The player's character: steered every frame by the joystick, relative to
// the main camera, and a worker at the cash desk (ten times the desk's own
// pace). Any deflection past the dead zone walks at the agent's full speed.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/characters/ICashWorker.h"

namespace engine {
class Camera;
}

namespace shopfloor {

class IInputService;

class Player : public engine::Component, public ICashWorker {
public:
    float ProcessingCoeff() const override { return 0.1f; }

    static void Describe(engine::Fields<Player>& f) { f.Field("_mover", &Player::_mover).Required(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Vector3 SteeringDirection() const;

    engine::Ref<AgentMover> _mover;
    IInputService* _inputService = nullptr;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace shopfloor
