/*
 * Turns a rotation towards a direction by a limited angle: the direction becomes a yaw and pitch
 * without roll, and a spherical blend covers the allowed share of the angle between.
 */
#include "engine/nav/NavRotation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

Quaternion LookAlong(Vector3 direction) {
    const Vector3 d = direction.Normalized();
    const float yaw = std::atan2(d.x, d.z) * kRadToDeg;
    // Rounding can push d.y just past 1, where asin gives NaN; straight up comes out as pitch -90.
    const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * kRadToDeg;
    return Quaternion::Euler(pitch, yaw, 0);
}

Quaternion SlerpTowards(Quaternion a, Quaternion b, float t) {
    float cosTheta = Quaternion::Dot(a, b);
    if (cosTheta < 0) {  // the shorter way round
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // Near-equal rotations are blended linearly, since sin(theta) nears zero and the divisions
    // below lose precision.
    if (cosTheta > 0.9995f) {
        return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1 - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).Normalized();
}
}  // namespace

Quaternion TurnTowardsDirection(const Quaternion& from, Vector3 direction, float maxDegrees) {
    if (direction.SqrMagnitude() < 1e-12f) return from;
    const Quaternion to = LookAlong(direction);
    const float angle = Quaternion::Angle(from, to);
    if (angle <= maxDegrees || angle < 1e-4f) return to;
    if (maxDegrees <= 0) return from;
    // With 90 degrees to go and 30 allowed, t is 1/3.
    return SlerpTowards(from, to, maxDegrees / angle);
}

}  // namespace engine
