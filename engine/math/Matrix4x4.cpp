/*
 * Builds and applies transforms for column vectors, with m filled column by column, so a
 * translation sits in its last four entries. In a product the right-hand matrix acts first, which
 * makes the usual chain projection * view * model. View space looks along positive z, and both
 * projections map the near plane to depth -1 and the far plane to 1.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, column);
            r.At(row, column) = sum;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z + At(0, 3) * v.w,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z + At(1, 3) * v.w,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z + At(2, 3) * v.w,
            At(3, 0) * v.x + At(3, 1) * v.y + At(3, 2) * v.z + At(3, 3) * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1};
    // Keeps the division finite for points whose w is about zero, such as those level with a
    // perspective camera.
    const float w = std::abs(r.w) > 1e-12f ? r.w : 1e-12f;
    return {r.x / w, r.y / w, r.z / w};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w at 0 the translation column drops out, as it should for directions.
    const Vector4 r = *this * Vector4{v.x, v.y, v.z, 0};
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    // Each column is where a unit axis ends up, so points are scaled first, then rotated, then
    // moved.
    const Vector3 right = rotation * Vector3::Right() * scale.x;
    const Vector3 up = rotation * Vector3::Up() * scale.y;
    const Vector3 forward = rotation * Vector3::Forward() * scale.z;
    Matrix4x4 r;
    r.m = {right.x,   right.y,   right.z,   0, up.x,       up.y,       up.z,       0,
           forward.x, forward.y, forward.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::View(Vector3 position, const Quaternion& rotation) {
    // The inverse of a rotation and translation: the axes become the rows.
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 forward = rotation * Vector3::Forward();
    Matrix4x4 r;
    // The last column moves the camera to the origin: a camera 10 units behind the world origin
    // along its forward axis sees that origin at depth 10.
    r.m = {right.x,
           up.x,
           forward.x,
           0,
           right.y,
           up.y,
           forward.y,
           0,
           right.z,
           up.z,
           forward.z,
           0,
           -Vector3::Dot(right, position),
           -Vector3::Dot(up, position),
           -Vector3::Dot(forward, position),
           1};
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 instead of 180 also halves the angle: 90 degrees gives tan(45) and f = 1.
    const float f = 1.0f / std::tan(fovYDegrees * 3.14159265358979323846f / 360.0f);
    Matrix4x4 r;
    r.m.fill(0);
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // With near 1 and far 3 these two entries are 2 and -3: depth 1 gives -1 / 1 = -1, and depth 3
    // gives 3 / 3 = 1.
    r.At(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    r.At(2, 3) = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies view depth into w, so the later division shrinks distant things.
    r.At(3, 2) = 1;
    return r;
}

Matrix4x4 Matrix4x4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    // The entries not set below, including the 1 at (3, 3), come from the default-constructed
    // matrix. For left 0 and right 800, x = 800 maps to 2 - 1 = 1.
    Matrix4x4 r;
    r.At(0, 0) = 2.0f / (right - left);
    r.At(1, 1) = 2.0f / (top - bottom);
    r.At(2, 2) = 2.0f / (farPlane - nearPlane);
    r.At(0, 3) = -(right + left) / (right - left);
    r.At(1, 3) = -(top + bottom) / (top - bottom);
    r.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

}  // namespace engine
