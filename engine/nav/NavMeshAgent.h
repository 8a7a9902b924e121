#pragma once
// A character that walks the navigation mesh as a member of the world's crowd.
//
// While enabled (and its object active) the agent is in the crowd: each frame
// its object takes the crowd position, and while it walks to a destination it
// turns towards its velocity by at most `angularSpeed` degrees per second.
// Disabled, it leaves the crowd and its object stays where it is; enabled
// again, it joins where its object is then. An agent placed off the mesh is
// moved to the nearest point of it, with a warning naming its object.
#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;  // metres per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;  // metres per second squared
    float stoppingDistance = 0.0f;  // stops this close to the destination, until given the next one
    float radius = 0.4f;
    float height = 2.0f;
    // 0..99. An agent with a lower number keeps its way; agents with higher
    // numbers give way to it. Equal numbers share the avoiding. What counts
    // is the order among the numbers in use: with more than eight different
    // numbers, neighbouring ones may avoid alike.
    int avoidancePriority = 50;

    static void Describe(Fields<NavMeshAgent>& f) {
        f.Field("speed", &NavMeshAgent::speed)
            .Field("angularSpeed", &NavMeshAgent::angularSpeed)
            .Field("acceleration", &NavMeshAgent::acceleration)
            .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .Field("radius", &NavMeshAgent::radius)
            .Field("height", &NavMeshAgent::height)
            .Field("avoidancePriority", &NavMeshAgent::avoidancePriority);
    }

    // Walks to the mesh point nearest to `target`. Returns false when there is
    // no mesh point to walk to yet (the destination is kept and taken up once
    // the agent is on a mesh).
    bool SetDestination(Vector3 target);
    // The destination on the mesh; the agent's position when it has none.
    Vector3 Destination() const;
    bool HasDestination() const { return _hasDestination; }
    // Forgets the destination; the agent slows down and stands.
    void ResetPath();
    Vector3 Velocity() const;
    // Distance left along the path to the destination (0 without one).
    float RemainingDistance() const;
    // Moves by `offset` at once, sliding along the mesh edges it meets.
    // Does not change the destination.
    void Move(Vector3 offset);
    // Puts the agent at the mesh point nearest to `position` and forgets its
    // destination. False when there is no mesh point (the object still moves).
    bool Warp(Vector3 position);
    // In the crowd: enabled and placed on a mesh.
    bool IsOnNavMesh() const { return _crowdIndex >= 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    // After each crowd step: position, stopping and rotation back to the object.
    void AfterCrowdStep(float deltaTime);

    int _crowdIndex = -1;
    bool _hasDestination = false;
    bool _targetRequested = false;  // the crowd has the destination
    bool _stopped = false;  // within the stopping distance: the crowd target was dropped
    static constexpr float kReturnSlack = 0.1f;  // pushed further than this beyond the stopping distance, it walks back
    Vector3 _requestedDestination;  // as given
    Vector3 _destination;  // on the mesh, once there is one
    // The crowd parameters last applied, to notice changed fields.
    float _appliedSpeed = -1, _appliedAcceleration = -1, _appliedRadius = -1, _appliedHeight = -1;
    int _appliedBand = -1;
    bool _appliedAvoid = true;
};

}  // namespace engine
