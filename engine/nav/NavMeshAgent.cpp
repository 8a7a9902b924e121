/*
 * Lets an object walk the navigation mesh by steering its entry in the Detour crowd that
 * NavigationSystem owns. `_crowdIndex` links the two: while it is negative the agent is out of the
 * crowd, and calls fall back to stored values or leave the crowd alone. Destinations go to the
 * crowd through RequestTarget, the crowd's step moves the agent, and AfterCrowdStep copies the
 * result back to the object. `_hasDestination` outlives a rebuilt crowd, whereas
 * `_targetRequested` speaks for the present one only.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "engine/nav/NavRotation.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
Vector3 VectorOf(const float* a) { return {a[0], a[1], a[2]}; }
}  // namespace

void NavMeshAgent::OnEnable() { GetWorld().Navigation().AddAgent(this); }

void NavMeshAgent::OnDisable() {
    // RemoveAgent clears the crowd index and `_targetRequested`. The destination is dropped here,
    // so an agent enabled again stands until it gets a new one.
    GetWorld().Navigation().RemoveAgent(this);
    _hasDestination = false;
    _stopped = false;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    _hasDestination = true;
    _stopped = false;
    _requestedDestination = target;
    // Holds the raw target until RequestTarget replaces it with the mesh point; out of the crowd
    // it stays raw, and AttachAgent requests it on joining.
    _destination = target;
    if (_crowdIndex < 0) return false;
    GetWorld().Navigation().RequestTarget(this);
    return _targetRequested;
}

Vector3 NavMeshAgent::Destination() const { return _hasDestination ? _destination : GetSceneObject().Position(); }

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _stopped = false;
    _targetRequested = false;
    if (_crowdIndex >= 0) GetWorld().Navigation()._crowd->resetMoveTarget(_crowdIndex);
}

Vector3 NavMeshAgent::Velocity() const {
    if (_crowdIndex < 0) return Vector3::Zero();
    return VectorOf(GetWorld().Navigation()._crowd->getAgent(_crowdIndex)->vel);
}

float NavMeshAgent::RemainingDistance() const {
    if (!_hasDestination) return 0;
    if (_crowdIndex < 0) return Vector3::Distance(GetSceneObject().Position(), _destination);
    const dtCrowdAgent* ag = GetWorld().Navigation()._crowd->getAgent(_crowdIndex);
    const Vector3 position = VectorOf(ag->npos);
    if (!_targetRequested || ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        return Vector3::Distance(position, _destination);  // stopped short, or the path is not there yet
    }
    // Along the corners the crowd steers by; past the last one the rest is
    // estimated in a straight line to the end of the path.
    const Vector3 pathEnd = VectorOf(ag->corridor.getTarget());
    // With corners 3 m away and 2 m beyond that, the last not flagged as the end, the result is 5
    // m plus the straight line from there to the path's end.
    float distance = 0;
    Vector3 from = position;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vector3 corner = VectorOf(&ag->cornerVerts[static_cast<std::ptrdiff_t>(i) * 3]);
        distance += Vector3::Distance(from, corner);
        from = corner;
    }
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END)) {
        distance += Vector3::Distance(from, pathEnd);
    }
    return distance;
}

void NavMeshAgent::Move(Vector3 offset) {
    if (_crowdIndex < 0) return;
    NavigationSystem& navigation = GetWorld().Navigation();
    dtCrowdAgent* ag = navigation._crowd->getEditableAgent(_crowdIndex);
    if (ag->state != DT_CROWDAGENT_STATE_WALKING) return;
    const float target[3] = {ag->npos[0] + offset.x, ag->npos[1] + offset.y, ag->npos[2] + offset.z};
    // The corridor keeps the move on the mesh. Its resulting position must go back into `npos`, or
    // the crowd would step on from a place its corridor has left.
    ag->corridor.movePosition(target, navigation._query, navigation._filter.get());
    dtVcopy(ag->npos, ag->corridor.getPos());
    GetSceneObject().SetPosition(VectorOf(ag->npos));
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavigationSystem& navigation = GetWorld().Navigation();
    _hasDestination = false;
    _stopped = false;
    GetSceneObject().SetPosition(position);
    if (!IsActiveAndEnabled()) {
        Vector3 onMesh;
        return navigation.SamplePosition(position, onMesh);
    }
    // AttachAgent returns at once for an agent that still has an index, so it has to leave the
    // crowd before it can be placed anew.
    navigation.DetachAgent(this);
    return navigation.AttachAgent(this, position, false);
}

void NavMeshAgent::AfterCrowdStep(float deltaTime) {
    NavigationSystem& navigation = GetWorld().Navigation();
    const dtCrowdAgent* ag = navigation._crowd->getAgent(_crowdIndex);
    SceneObject& object = GetSceneObject();
    object.SetPosition(VectorOf(ag->npos));
    if (!_hasDestination) return;

    if (_targetRequested && stoppingDistance > 0 && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
        RemainingDistance() <= stoppingDistance) {
        navigation._crowd->resetMoveTarget(_crowdIndex);
        _targetRequested = false;
        _stopped = true;
    } else if (_stopped) {
        // Pushed off its spot by others walking past: it walks back.
        const float dx = ag->npos[0] - _destination.x;
        // Height is left out. With a stopping distance of 1 m the agent walks back once it is more
        // than 1.1 m away; RequestTarget clears `_stopped`.
        const float dz = ag->npos[2] - _destination.z;
        if (dx * dx + dz * dz > (stoppingDistance + kReturnSlack) * (stoppingDistance + kReturnSlack))
            navigation.RequestTarget(this);
    }

    // Below 0.01 m/s (1e-4 squared) the direction is mostly noise, so the object keeps its
    // rotation.
    const Vector3 flat{ag->vel[0], 0, ag->vel[2]};
    if (flat.SqrMagnitude() > 1e-4f) {
        object.SetRotation(TurnTowardsDirection(object.Rotation(), flat, angularSpeed * deltaTime));
    }
}

}  // namespace engine
