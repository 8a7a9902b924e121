#pragma once
// Colliders and trigger volumes. After every fixed step the world's
// PhysicsSystem reports every pair that began or stopped overlapping where at
// least one side is a trigger: OnTriggerEnter / OnTriggerExit run on the
// components of both objects, each side told about the other collider.
// An object and its children form one body: their colliders never pair.
// A collider that is disabled, deactivated or destroyed while overlapping is
// reported as leaving at once, so nothing keeps a dead collider in its lists.
#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

struct Bounds {
    Vector3 min;
    Vector3 max;

    bool Intersects(const Bounds& o) const {
        // Non-short-circuit: one branch instead of six in the broad phase.
        return (min.x <= o.max.x) & (o.min.x <= max.x) & (min.y <= o.max.y) & (o.min.y <= max.y) & (min.z <= o.max.z) &
               (o.min.z <= max.z);
    }
};

// A collider's shape placed in the world: an oriented box or a sphere.
struct WorldShape {
    enum class Kind : std::uint8_t { Box, Sphere };
    Kind kind = Kind::Sphere;
    Vector3 center;
    Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};  // box: unit axes
    Vector3 halfSize;  // box: half extents along the axes
    float radius = 0;  // sphere

    Bounds WorldBounds() const;
    bool operator==(const WorldShape&) const = default;
    // Exact test; shapes that only touch overlap.
    static bool Overlaps(const WorldShape& a, const WorldShape& b);
    // Where a ray from `origin` along the unit `direction` enters the shape:
    // the distance along it, or false when it misses. A ray that starts inside
    // the shape does not hit it.
    bool Raycast(Vector3 origin, Vector3 direction, float& distance) const;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center;  // local offset from the object's position

    // The shape as the object's transform places it now.
    virtual WorldShape GetWorldShape() const = 0;
    // World-space axis-aligned bounds (rotation is taken into account).
    Bounds WorldBounds() const { return GetWorldShape().WorldBounds(); }
    // Exact overlap test between two colliders' world shapes.
    static bool Overlaps(const Collider& a, const Collider& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem;
    std::int32_t _physicsSlot = -1;  // entry in the world's PhysicsSystem while registered
};

// An oriented box: `size` in local units, scaled and rotated with the object.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::One();
    WorldShape GetWorldShape() const override;
    static void Describe(Fields<BoxCollider>& f) {
        f.Field("isTrigger", &BoxCollider::isTrigger)
            .Field("center", &BoxCollider::center)
            .Field("size", &BoxCollider::size);
    }
};

// A sphere: `radius` scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    WorldShape GetWorldShape() const override;
    static void Describe(Fields<SphereCollider>& f) {
        f.Field("isTrigger", &SphereCollider::isTrigger)
            .Field("center", &SphereCollider::center)
            .Field("radius", &SphereCollider::radius);
    }
};

}  // namespace engine
