#pragma once
#include "engine/math/Vector.h"

namespace engine {

// `from` turned towards the rotation that looks along `direction` (up kept
// upright), by at most `maxDegrees`. A zero direction leaves `from` as it is.
Quaternion TurnTowardsDirection(const Quaternion& from, Vector3 direction, float maxDegrees);

}  // namespace engine
