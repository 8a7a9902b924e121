/*
 * Blends positions and rotations by angle, leaving t unclamped so that callers may overshoot. Both
 * functions weight their inputs by sines, and switch to another formula where the sine nears zero
 * and dividing by it would be unstable.
 */
#include "gamelogic/ui/FollowMode.h"

#include <algorithm>
#include <cmath>

namespace shopfloor {

namespace {
constexpr float Epsilon = 1e-5f;
constexpr float Pi = 3.14159265358979f;
}  // namespace

engine::Vector3 SlerpPositionUnclamped(engine::Vector3 a, engine::Vector3 b, float t) {
    const float la = a.Magnitude();
    const float lb = b.Magnitude();
    if (la < Epsilon || lb < Epsilon) return engine::Vector3::Lerp(a, b, t);
    const engine::Vector3 da = a / la;
    const engine::Vector3 db = b / lb;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    const float angle = std::acos(std::clamp(engine::Vector3::Dot(da, db), -1.0f, 1.0f));
    // Length is handled apart from direction: going from length 2 to 4, t = 0.5 gives 3 and t =
    // 1.5 gives 5.
    const float length = la + (lb - la) * t;
    engine::Vector3 direction;
    if (angle < Epsilon) {
        direction = da;
    } else if (Pi - angle < 1e-3f) {
        // Opposite: any axis at right angles will do; take one that is not parallel.
        engine::Vector3 axis = engine::Vector3::Cross(da, engine::Vector3::Up());
        // If da points along the up vector, the first cross product vanishes and gives no usable
        // axis.
        if (axis.SqrMagnitude() < Epsilon) axis = engine::Vector3::Cross(da, engine::Vector3::Right());
        direction = engine::Quaternion::AngleAxis(angle * t * 180.0f / Pi, axis.Normalized()) * da;
    } else {
        const float s = std::sin(angle);
        direction = (da * std::sin((1 - t) * angle) + db * std::sin(t * angle)) / s;
    }
    return direction.Normalized() * length;
}

engine::Quaternion SlerpRotationUnclamped(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    engine::Quaternion to = b;
    float dot = engine::Quaternion::Dot(a, b);
    // A quaternion and its negation describe the same rotation, so flipping the sign on a negative
    // dot selects the shorter arc.
    if (dot < 0) {
        to = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Above this dot the quaternions are less than about 1.8 degrees apart, so a normalized linear
    // blend is close enough.
    if (dot > 0.9995f) return engine::Quaternion::LerpUnclamped(a, to, t).Normalized();
    const float angle = std::acos(std::clamp(dot, -1.0f, 1.0f));
    const float s = std::sin(angle);
    const float wa = std::sin((1 - t) * angle) / s;
    const float wb = std::sin(t * angle) / s;
    return engine::Quaternion{a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb}
        .Normalized();
}

}  // namespace shopfloor
