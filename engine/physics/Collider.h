#pragma once
// Colliders and trigger volumes. Once a frame, after the fixed steps, the
// world's PhysicsSystem reports every pair that began or stopped overlapping
// where at least one side is a trigger: OnTriggerEnter / OnTriggerExit run on
// the components of both objects, each side told about the other collider.
// A collider that is disabled, deactivated or destroyed while overlapping is
// reported as leaving, so nothing keeps a dead collider in its lists.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

struct Bounds {
    Vector3 min;
    Vector3 max;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vector3 center;  // local offset from the object's position

    // World-space axis-aligned bounds (rotation is taken into account).
    virtual Bounds WorldBounds() const = 0;
    // Exact overlap test between two colliders' world shapes.
    static bool Overlaps(const Collider& a, const Collider& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// An oriented box: `size` in local units, scaled and rotated with the object.
class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::One();
    Bounds WorldBounds() const override;
    static void Describe(Fields<BoxCollider>& f) {
        f.Field("isTrigger", &BoxCollider::isTrigger).Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
    }
};

// A sphere: `radius` scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    Bounds WorldBounds() const override;
    static void Describe(Fields<SphereCollider>& f) {
        f.Field("isTrigger", &SphereCollider::isTrigger).Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
    }
};

}  // namespace engine
