#pragma once
// The characters' room: how the people of the shop walk, animate and grow
// (movers, speed and stats changers, animation controllers) and the player.
// Clients are in gamelogic/clients/, assistants in gamelogic/staff/.
//
// Moves a character through its navigation agent: steering by a direction
// (the player's joystick) or walking to a destination (clients, assistants),
// and the jump into a service station and back, during which the agent is off.
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class NavMeshAgent;
class SceneObject;
}  // namespace engine

namespace shopfloor {

class AgentMover : public engine::Component {
public:
    // A jump into a station begins; the argument is the station's target point.
    engine::Event<engine::SceneObject*> JumpToEvent;
    // The jump back out of a station begins.
    engine::Event<> JumpBackEvent;

    float MaxSpeed() const;
    void SetMaxSpeed(float value);
    int Priority() const;
    void SetPriority(int value);
    // Zero while the agent is off; the steering velocity during the frame of a
    // Move and the next one; otherwise the agent's own velocity.
    engine::Vector3 CurrentVelocity() const;
    // The agent is on and closer to its destination than its stopping distance plus 0.2.
    bool IsMoveEnd() const;

    // Steers along `direction` for this frame (call once per frame).
    void Move(engine::Vector3 direction);
    void MoveToPos(engine::Vector3 targetPosition);
    void StopMove();
    void JumpTo(engine::SceneObject* pos);
    void JumpBack();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine JumpBackRoutine();

    engine::NavMeshAgent* _agent = nullptr;
    engine::SceneObject* _transform = nullptr;
    engine::Vector3 _dirVelocity;
    int _moveToDirStage = 0;
};

}  // namespace shopfloor
