/*
 * Implements the quaternion operations that need trigonometry or branching, taking and returning
 * degrees and computing in radians. Euler composes three AngleAxis turns, and EulerAngles undoes
 * exactly that order, so the two must change together. Lerp and Slerp clamp t before handing on to
 * unclamped versions, and RotateTowards feeds the spherical one a fraction derived from Angle. The
 * blends and LookRotation end with Normalized, which keeps rounding errors from growing into a
 * scale.
 */
#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;
}  // namespace

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about Up gives (0, 0.7071, 0, 0.7071).
    const float half = deg * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): q = Ry * Rx * Rz.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey, ez;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and can't
    // be told apart. The other branch then gives the whole turn to yaw and sets roll to 0.
    if (std::abs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0;
    }
    // Moves negative angles up a full turn, so -30 comes back as 330.
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q count as the same rotation; the cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::min(std::abs(Dot(a, b)), 1.0f);
    // Angles below roughly 0.16 degrees are reported as exactly 0, which RotateTowards relies on
    // to finish.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quaternion Quaternion::Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    // Too short to hold a direction: dividing would blow up the noise.
    if (m < 1e-6f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // q and -q are the same rotation: blend towards the one on a's side.
    const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    const float s = 1.0f - t;
    const float u = t * sign;
    return Quaternion(a.x * s + b.x * u, a.y * s + b.y * u, a.z * s + b.z * u, a.w * s + b.w * u).Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

namespace {
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float d = Quaternion::Dot(a, b);
    Quaternion to = b;
    if (d < 0) {
        d = -d;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    if (d > 0.9995f) return Quaternion::LerpUnclamped(a, to, t);  // nearly equal: the chord is the arc
    const float theta = std::acos(std::min(d, 1.0f));
    const float sinTheta = std::sin(theta);
    // theta is half the rotation angle. For rotations 90 degrees apart it is 45 degrees, and t =
    // 0.5 gives both weights 0.541.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion(a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb)
        .Normalized();
}
}  // namespace

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    // The order matters: up × forward is right, while the reverse would mirror the axes.
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r == Vector3::Zero()) {
        // Looking along `up`: keep the world's right (or forward) as level as it goes.
        const Vector3 hint = std::abs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward();
        // Removes the part of the hint along f, leaving a vector square to it. The 0.9 test picks
        // a hint that isn't nearly parallel to f, so the rest is long enough to normalise.
        r = (hint - f * Vector3::Dot(hint, f)).Normalized();
    }
    const Vector3 u = Vector3::Cross(f, r);

    // The rotation whose matrix has the columns r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch derives first a component known to be large enough to divide by. A half turn
    // about Up has the diagonal -1, 1, -1 and trace -1, so the m11 branch runs with s = 4 and y =
    // 1.
    if (trace > 0) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. Only the upper end is limited, so a
    // negative maxDegrees turns away from `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
