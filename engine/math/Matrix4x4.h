#pragma once
// A 4×4 matrix for transforms and projections, stored column by column (the
// layout OpenGL reads). The world is left-handed: +X right, +Y up, +Z forward,
// and view space looks down +Z.
#include <array>

#include "engine/math/Vector.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
};

struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4x4 Identity() { return {}; }
    float& At(int row, int column) { return m[static_cast<size_t>(column) * 4 + static_cast<size_t>(row)]; }
    float At(int row, int column) const { return m[static_cast<size_t>(column) * 4 + static_cast<size_t>(row)]; }
    const float* Data() const { return m.data(); }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    // Point with perspective divide (w = 1 in, divided by the resulting w).
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;

    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 t) { return TRS(t, Quaternion::Identity(), Vector3::One()); }
    static Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::Zero(), Quaternion::Identity(), s); }
    // World to view space for an eye at `position` turned by `rotation`.
    static Matrix4x4 View(Vector3 position, const Quaternion& rotation);
    // View space (+Z ahead) to clip space: depth near..far becomes -1..1.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);
};

}  // namespace engine
