/*
 * Drives one navigation agent in two ways, by direct steps in Move and by destination in
 * MoveToPos. JumpTo switches the agent off; Move, MoveToPos or the end of the JumpBack wait
 * switches it on again. Awake caches the agent and object the other methods use, and
 * _moveToDirStage tells CurrentVelocity whose velocity to report.
 */
#include "gamelogic/characters/AgentMover.h"

#include <stdexcept>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavRotation.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void AgentMover::Awake() {
    _transform = &GetSceneObject();
    _agent = GetComponent<engine::NavMeshAgent>();
    if (!_agent) throw std::logic_error("AgentMover needs a NavMeshAgent on the same object");
}

void AgentMover::Start() {
    if (_agent) _agent->SetEnabled(true);
}

// After every frame tick: the steering velocity fades out over two frames.
void AgentMover::LateUpdate() {
    if (_moveToDirStage > 0) --_moveToDirStage;
}

float AgentMover::MaxSpeed() const { return _agent ? _agent->speed : 0.0f; }

void AgentMover::SetMaxSpeed(float value) {
    if (_agent) _agent->speed = value;
}

int AgentMover::Priority() const { return _agent ? _agent->avoidancePriority : 0; }

void AgentMover::SetPriority(int value) {
    if (_agent) _agent->avoidancePriority = value;
}

engine::Vector3 AgentMover::CurrentVelocity() const {
    if (!_agent || !_agent->Enabled()) return engine::Vector3::Zero();
    return _moveToDirStage > 0 ? _dirVelocity : _agent->Velocity();
}

bool AgentMover::IsMoveEnd() const {
    // With a stopping distance of 0.5 this turns true below 0.7; a disabled agent never counts as
    // arrived.
    return _agent && _agent->Enabled() && _agent->RemainingDistance() < _agent->stoppingDistance + 0.2f;
}

void AgentMover::Move(engine::Vector3 direction) {
    if (!_agent || direction == engine::Vector3::Zero()) return;
    const float deltaTime = GetTime().deltaTime;
    _transform->SetRotation(
        engine::TurnTowardsDirection(_transform->Rotation(), direction, _agent->angularSpeed * deltaTime));
    // The length of the direction counts: 0.5 at a speed of 4 gives 2.
    _dirVelocity = direction * _agent->speed;
    if (!_agent->Enabled()) _agent->SetEnabled(true);
    _agent->Move(_dirVelocity * deltaTime);
    // Two, because LateUpdate already lowers it to 1 in this same frame; the steering velocity
    // then still holds through the next.
    _moveToDirStage = 2;
}

void AgentMover::MoveToPos(engine::Vector3 targetPosition) {
    if (!_agent) return;
    if (!_agent->Enabled()) _agent->SetEnabled(true);
    _agent->SetDestination(targetPosition);
}

void AgentMover::StopMove() {
    if (!_agent || !_agent->Enabled()) return;
    _agent->SetDestination(_transform->Position());
}

void AgentMover::JumpTo(engine::SceneObject* pos) {
    // Must come before the agent is disabled, as StopMove does nothing on a disabled one.
    StopMove();
    if (_agent) _agent->SetEnabled(false);
    JumpToEvent.Raise(pos);
}

void AgentMover::JumpBack() { StartRoutine(JumpBackRoutine()); }

engine::Routine AgentMover::JumpBackRoutine() {
    JumpBackEvent.Raise();
    co_await engine::WaitForSeconds{0.8f};
    if (_agent) _agent->SetEnabled(true);
}

}  // namespace shopfloor
