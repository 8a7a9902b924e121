#include "engine/nav/NavRotation.h"

namespace engine {

Quaternion TurnTowardsDirection(const Quaternion& from, Vector3 direction, float maxDegrees) {
    if (direction.SqrMagnitude() < 1e-12f) return from;
    return Quaternion::RotateTowards(from, Quaternion::LookRotation(direction), maxDegrees);
}

}  // namespace engine
