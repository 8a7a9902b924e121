/*
 * Turns box and sphere colliders into shapes placed in the world and answers questions about them:
 * whether two overlap, which axis-aligned bounds enclose one, and where a ray enters one.
 * GetWorldShape reads the object's transform at the call and returns a plain value, and the tests
 * work on such values alone. The lifecycle hooks connect a collider to the world's PhysicsSystem,
 * where unregistering a second time does nothing.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

bool SphereSphere(const WorldShape& a, const WorldShape& b) {
    const float r = a.radius + b.radius;
    // Comparing squares spares the root. Radii 1 and 2 with centres 3 apart give 9 <= 9, so
    // touching counts as overlap.
    return (b.center - a.center).SqrMagnitude() <= r * r;
}

bool BoxSphere(const WorldShape& box, const WorldShape& sphere) {
    // Distance from the sphere's centre to the nearest point of the box, in the box's frame.
    const Vector3 d = sphere.center - box.center;
    float sqr = 0;
    for (int i = 0; i < 3; ++i) {
        const float local = Vector3::Dot(d, box.axes[i]);
        const float half = Axis(box.halfSize, i);
        const float outside = std::abs(local) - half;
        // An axis along which the centre lies within the box adds nothing, so a centre inside
        // overlaps at any radius. Half sizes of 1 and a local centre of (3, 2, 0) give 4 + 1 = 5,
        // which a radius of 2 misses.
        if (outside > 0) sqr += outside * outside;
    }
    return sqr <= sphere.radius * sphere.radius;
}

// Separating axis test over the 15 candidate axes of two oriented boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    // Keeps near-parallel edge pairs from producing a false separating axis.
    constexpr float kEpsilon = 1e-6f;
    const float ea[3] = {a.halfSize.x, a.halfSize.y, a.halfSize.z};
    const float eb[3] = {b.halfSize.x, b.halfSize.y, b.halfSize.z};
    float r[3][3];
    float absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::abs(r[i][j]) + kEpsilon;
        }
    }
    const Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};

    for (int i = 0; i < 3; ++i) {
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        const float dist = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(dist) > ra + eb[j]) return false;
    }
    // The cross products of the edge directions are not brought to unit length: both sides of the
    // comparison scale alike. The component of a's axis i along itself drops out, which leaves
    // terms in i1 and i2.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(dist) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace

Bounds WorldShape::WorldBounds() const {
    Vector3 extent;
    if (kind == Kind::Sphere) {
        extent = {radius, radius, radius};
    } else {
        for (int j = 0; j < 3; ++j) {
            const float h = Axis(halfSize, j);
            // Absolute values pick the corner that reaches farthest along each world axis. A box
            // with half sizes of 1 turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along
            // x.
            extent += Vector3{std::abs(axes[j].x), std::abs(axes[j].y), std::abs(axes[j].z)} * h;
        }
    }
    return {center - extent, center + extent};
}

bool WorldShape::Overlaps(const WorldShape& a, const WorldShape& b) {
    if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) return SphereSphere(a, b);
    if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b);
    return a.kind == Kind::Box ? BoxSphere(a, b) : BoxSphere(b, a);
}

bool WorldShape::Raycast(Vector3 origin, Vector3 direction, float& distance) const {
    const Vector3 d = origin - center;
    if (kind == Kind::Sphere) {
        const float along = Vector3::Dot(d, direction);
        const float outside = d.SqrMagnitude() - radius * radius;
        if (outside <= 0 || along > 0) return false;  // inside, or pointing away
        const float discriminant = along * along - outside;
        if (discriminant < 0) return false;
        // The nearer root, right only for a unit direction since the quadratic's leading factor is
        // left out. From 5 in front of the centre with radius 1, along is -5, outside 24, the
        // discriminant 1 and the distance 4.
        distance = -along - std::sqrt(discriminant);
        return true;
    }
    // Slabs of the box along its own axes: the ray is inside all three
    // between the latest entry and the earliest exit.
    float enter = 0;
    float exit = std::numeric_limits<float>::infinity();
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        const float start = Vector3::Dot(d, axes[i]);
        const float step = Vector3::Dot(direction, axes[i]);
        const float half = Axis(halfSize, i);
        if (std::abs(start) > half) inside = false;
        if (step == 0) {
            if (std::abs(start) > half) return false;  // runs beside the slab
            continue;
        }
        float near = (-half - start) / step;
        float far = (half - start) / step;
        if (near > far) std::swap(near, far);
        // enter starts at 0, so a box behind the origin has its exit below that and misses. With
        // start -5, half 1 and step 1 the slab runs from 4 to 6.
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return false;
    }
    // A start exactly on a face counts as inside, as it does for the sphere. A miss leaves
    // distance untouched.
    if (inside) return false;
    distance = enter;
    return true;
}

bool Collider::Overlaps(const Collider& a, const Collider& b) {
    return WorldShape::Overlaps(a.GetWorldShape(), b.GetWorldShape());
}

void Collider::OnEnable() { GetWorld().Physics().Register(*this); }

void Collider::OnDisable() { GetWorld().Physics().Unregister(*this); }

void Collider::OnDestroy() { GetWorld().Physics().Unregister(*this); }

WorldShape BoxCollider::GetWorldShape() const {
    const SceneObject& object = GetSceneObject();
    const Quaternion rotation = object.Rotation();
    const Vector3 scale = object.LossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = object.TransformPoint(center);
    // The columns of the rotation matrix: the box's axes in the world.
    const Quaternion& q = rotation;
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    // The axes have unit length only if the quaternion has. A quarter turn about y has w = y =
    // 0.7071, so yy = wy = 0.5 and the first axis becomes (0, 0, -1).
    shape.axes[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy)};
    shape.axes[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx)};
    shape.axes[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy)};
    shape.halfSize = {std::abs(scale.x * size.x) * 0.5f, std::abs(scale.y * size.y) * 0.5f,
                      std::abs(scale.z * size.z) * 0.5f};
    return shape;
}

WorldShape SphereCollider::GetWorldShape() const {
    const SceneObject& object = GetSceneObject();
    const Vector3 scale = object.LossyScale();
    WorldShape shape;
    shape.kind = WorldShape::Kind::Sphere;
    shape.center = object.TransformPoint(center);
    // A sphere stays a sphere under uneven scale: radius 0.5 with scale (1, -2, 3) gives 1.5.
    shape.radius = std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return shape;
}

}  // namespace engine
