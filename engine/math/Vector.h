/*
 * Provides plain values that are copied freely and hold no shared state. Simple arithmetic is
 * inline and mostly constexpr, while the quaternion functions with more involved maths are defined
 * in Vector.cpp. Vector3 supplies the products and the normalising that the quaternion code is
 * built on. Rotations are expected to be unit quaternions: Inverse and the product with a vector
 * both depend on it.
 */
#pragma once
// Small value types for the scene: vectors, quaternions and colours.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2&) const = default;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // Compares the components exactly, without tolerance. Testing against Zero() still works after
    // Normalized(), which returns that very value for short vectors.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        const float m = Magnitude();
        // A vector no longer than 1e-5 has no usable direction and becomes exactly zero instead of
        // being divided by almost nothing.
        return m > 1e-5f ? *this / m : Zero();
    }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Swapping the arguments flips the sign. Cross(Right, Up) is Forward and Cross(Up, Forward) is
    // Right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // t is not clamped here, unlike in Quaternion::Lerp: 1.5 goes half the distance past b.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 d = target - current;
        const float dist = d.Magnitude();
        // Returns the target itself, so repeated calls arrive exactly and don't overshoot. The
        // second test keeps the division below away from zero when maxDelta is negative.
        if (dist <= maxDelta || dist < 1e-6f) return target;
        return current + d / dist * maxDelta;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A rotation: x, y, z hold the axis times the sine of half the angle, w the cosine of that half.
// The default is no rotation.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Rotation about Z, then X, then Y (degrees): yaw-pitch-roll as level designers think of it.
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    Vector3 EulerAngles() const;

    // Composes two rotations: in a * b, b acts first and a second. The order can't be swapped in
    // general.
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Inline: the hot path of every transform walk.
    Vector3 operator*(Vector3 v) const {
        // Gives the same result as q * v * inverse(q) with two cross products, for unit
        // quaternions only. Turning Forward by 90 degrees about Up: t = (1.414, 0, 0), t * w = (1,
        // 0, 0), the last cross is (0, 0, -1), and the sum is Right.
        const Vector3 u{x, y, z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }  // unit quaternions
    // Component by component, so q and -q differ here although they are the same rotation; Angle()
    // treats them as equal.
    constexpr bool operator==(const Quaternion&) const = default;

    // For unit quaternions this is the cosine of half the angle between them; below zero, the two
    // lie on opposite sides and the blends flip one.
    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(const Quaternion& a, const Quaternion& b);
    Quaternion Normalized() const;

    // Normalised component-wise blend along the shorter way, t clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Values of t outside 0..1 carry on past the ends; the result is still normalised.
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns at an even rate as t grows, which Lerp doesn't; t is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // The rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Turns `from` towards `to` by at most `maxDegrees`.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
