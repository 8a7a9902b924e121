/*
 * Casts rays at box and sphere colliders and compares each hit with a distance worked out by hand.
 * The first test runs a table of single shapes, the second aims at one box under nested
 * transforms, and the third lets several colliders compete for one ray. Together they pin down
 * what a caller may rely on: distances in world units, a miss from inside a shape, and a hit left
 * alone by a miss. Only the third steps the world, to show that queries do not wait for a step.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Quaternion;
using engine::RaycastHit;
using engine::SceneObject;
using engine::SphereCollider;
using engine::Vector3;
using engine::World;

// Longer than the distance to any shape here, so the range running out never causes a miss.
constexpr float kFar = 1000;

// The position is local to the parent when one is given. The world creates the object, so the
// returned pointer is only borrowed.
BoxCollider* AddBox(World& world, const char* name, Vector3 position, Vector3 size = Vector3::One(),
                    SceneObject* parent = nullptr) {
    SceneObject* object = world.CreateObject(name, parent);
    object->SetLocalPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

SphereCollider* AddSphere(World& world, const char* name, Vector3 position, float radius) {
    SceneObject* object = world.CreateObject(name);
    object->SetPosition(position);
    auto* sphere = object->AddComponent<SphereCollider>();
    sphere->radius = radius;
    return sphere;
}

TEST(Raycast, MeetsTurnedScaledAndOffsetShapesWhereTheirSurfaceIs) {
    // The two lambdas below fill this by position, so adding or moving a field means changing both
    // of them.
    struct Shape {
        bool box = true;
        Vector3 position;
        Vector3 euler;
        Vector3 scale = Vector3::One();
        Vector3 center;
        Vector3 size = Vector3::One();
        float radius = 0.5f;
    };
    struct Case {
        const char* what;
        Shape shape;
        Vector3 origin;
        Vector3 direction;
        float distance;  // negative: a miss
    };
    auto box = [](Vector3 euler = {}, Vector3 scale = Vector3::One(), Vector3 center = {},
                  Vector3 size = Vector3::One()) { return Shape{true, {}, euler, scale, center, size, 0}; };
    auto sphere = [](float radius, Vector3 scale = Vector3::One(), Vector3 center = {}) {
        return Shape{false, {}, {}, scale, center, {}, radius};
    };
    // Half the diagonal of a unit square, about 0.707: how far a unit box turned 45 degrees
    // reaches towards the ray, so its edge is met at 5 - 0.707 = 4.293.
    const float diagonal = std::sqrt(0.5f);
    // Scale 3 on x makes half a unit box 1.5 wide, so from -10 the face is met at 8.5; a centre of
    // 0.5 shifts it by another 1.5, to 10. A sphere takes the largest axis by absolute value, so
    // -2 turns radius 0.5 into 1 and the distance becomes 4.
    const Case cases[] = {
        {"a face head on", box(), {0, 0, -5}, {0, 0, 1}, 4.5f},
        {"from below, direction not unit", box(), {0, -5, 0}, {0, 7, 0}, 4.5f},
        {"a box turned 45 degrees meets the ray with its edge", box({0, 45, 0}), {0, 0, -5}, {0, 0, 1}, 5 - diagonal},
        {"the turned box reaches further out", box({0, 45, 0}), {0.6f, 0, -5}, {0, 0, 1}, 5 - (diagonal - 0.6f)},
        {"the same ray passes the box unturned", box(), {0.6f, 0, -5}, {0, 0, 1}, -1},
        {"a box grows with its object", box({}, {3, 1, 1}), {-10, 0, 0}, {1, 0, 0}, 8.5f},
        {"a box centre is in the object's own scaled units",
         box({}, {3, 1, 1}, {0.5f, 0, 0}),
         {-10, 0, 0},
         {1, 0, 0},
         10},
        {"a long box turned across the ray", box({0, 90, 0}, Vector3::One(), {}, {1, 1, 4}), {-10, 0, 0}, {1, 0, 0}, 8},
        {"its turned-away end is short", box({0, 90, 0}, Vector3::One(), {}, {1, 1, 4}), {0, 0, -10}, {0, 0, 1}, 9.5f},
        {"a flat box (no height) is still met", box({}, Vector3::One(), {}, {2, 0, 2}), {0.5f, 3, 0}, {0, -1, 0}, 3},
        {"a box behind the ray", box(), {0, 0, 5}, {0, 0, 1}, -1},
        {"a ray running beside a face", box(), {0.5001f, 0, -5}, {0, 0, 1}, -1},
        {"a ray from inside a box", box(), {0.1f, 0.2f, 0}, {0, 0, 1}, -1},
        {"a sphere head on", sphere(0.5f), {0, 0, -5}, {0, 0, 1}, 4.5f},
        {"a sphere grows with its largest scale axis", sphere(0.5f, {1, -2, 1}), {0, 0, -5}, {0, 0, 1}, 4},
        {"a sphere nearly grazed", sphere(1), {0.99f, 0, -5}, {0, 0, 1}, 5 - std::sqrt(1 - 0.99f * 0.99f)},
        {"a sphere just missed", sphere(1), {1.01f, 0, -5}, {0, 0, 1}, -1},
        {"a sphere behind the ray", sphere(1), {0, 0, 5}, {0, 0, 1}, -1},
        {"a ray from inside a sphere", sphere(1), {0, 0.5f, 0}, {0, 0, 1}, -1},
        {"a sphere centre offset", sphere(0.5f, Vector3::One(), {0, 0, 2}), {0, 0, -5}, {0, 0, 1}, 6.5f},
    };
    for (const Case& c : cases) {
        World world;
        SceneObject* object = world.CreateObject("Shape");
        object->SetRotation(Quaternion::Euler(c.shape.euler));
        object->SetLocalScale(c.shape.scale);
        Collider* collider = nullptr;
        if (c.shape.box) {
            auto* boxCollider = object->AddComponent<BoxCollider>();
            boxCollider->size = c.shape.size;
            collider = boxCollider;
        } else {
            auto* sphereCollider = object->AddComponent<SphereCollider>();
            sphereCollider->radius = c.shape.radius;
            collider = sphereCollider;
        }
        collider->center = c.shape.center;
        RaycastHit hit;
        const bool met = world.Physics().Raycast(c.origin, c.direction, kFar, hit);
        // Stops at a wrong answer, since the checks below only make sense for a hit that was
        // expected.
        ASSERT_EQ(met, c.distance >= 0) << c.what;
        if (!met) continue;
        EXPECT_EQ(hit.collider, collider) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        // The distance is in world units whatever the direction's length, so the direction is
        // normalized first: {0, 7, 0} from y = -5 with distance 4.5 must give y = -0.5, not 26.5.
        const Vector3 expected = c.origin + c.direction.Normalized() * c.distance;
        EXPECT_NEAR(Vector3::Distance(hit.point, expected), 0, 1e-4f) << c.what;

        // Not within reach: nothing.
        EXPECT_FALSE(world.Physics().Raycast(c.origin, c.direction, c.distance - 0.01f, hit)) << c.what;
    }
}

TEST(Raycast, AnyRayAtAnOddlyPlacedBoxEntersOnItsSurface) {
    // Turned and scaled under a turned parent, with an offset centre: every
    // ray aimed at the box's middle enters where its local coordinates first
    // touch a face.
    World world;
    SceneObject* parent = world.CreateObject("Stand");
    parent->SetPosition({4, 1, -2});
    parent->SetRotation(Quaternion::Euler(10, 30, 0));
    BoxCollider* box = AddBox(world, "Machine", {1, 0, 0}, {2, 1, 0.5f}, parent);
    box->GetSceneObject().SetLocalRotation(Quaternion::Euler(20, -40, 15));
    box->GetSceneObject().SetLocalScale({1.5f, 2, 1});
    box->center = {0.2f, -0.1f, 0.3f};
    const SceneObject& object = box->GetSceneObject();
    const Vector3 middle = object.TransformPoint(box->center);
    const Vector3 half = {1, 0.5f, 0.25f};  // in the object's own units

    for (const Vector3 from : {Vector3{0, 10, 0}, Vector3{-10, 2, -3}, Vector3{12, -4, 8}, Vector3{3, 1, -15}}) {
        RaycastHit hit;
        // The direction is left unnormalized. Each start lies outside the box, since a ray from
        // inside would miss.
        ASSERT_TRUE(world.Physics().Raycast(from, middle - from, kFar, hit));
        const Vector3 local = object.InverseTransformPoint(hit.point) - box->center;
        // How far out the point lies, as a share of the half size, on the axis where that share is
        // largest. It is below 1 inside the box, above 1 outside and 1 on the surface: local {0.4,
        // 0.5, 0.1} gives max(0.4, 1, 0.4) = 1.
        const float reach =
            std::max({std::abs(local.x) / half.x, std::abs(local.y) / half.y, std::abs(local.z) / half.z});
        EXPECT_NEAR(reach, 1, 1e-3f) << "on a face, from " << from.x << "," << from.y << "," << from.z;
        EXPECT_NEAR(hit.distance, Vector3::Distance(from, hit.point), 1e-3f);
    }
}

TEST(Raycast, FindsTheNearestOfTheCollidersThatTakePartNow) {
    World world;
    SphereCollider* zone = AddSphere(world, "Zone", {0, 0, -3}, 0.5f);
    zone->isTrigger = true;
    BoxCollider* front = AddBox(world, "Front", {0, 0, 0});
    SceneObject* shelf = world.CreateObject("Shelf");
    BoxCollider* back = AddBox(world, "Back", {0, 0, 3}, Vector3::One(), shelf);
    const Vector3 from{0, 0, -10};
    const Vector3 ahead{0, 0, 1};
    // Returns null for a miss. Along this ray the zone is met at 6.5, front at 9.5 and back at
    // 12.5, so taking one away reveals the next.
    auto nearest = [&](bool triggers = true) -> Collider* {
        RaycastHit hit;
        return world.Physics().Raycast(from, ahead, kFar, hit, triggers) ? hit.collider : nullptr;
    };

    // Colliders count from the moment they are added, before any step.
    EXPECT_EQ(nearest(), zone) << "triggers count unless left out";
    EXPECT_EQ(nearest(false), front);
    front->SetEnabled(false);
    EXPECT_EQ(nearest(false), back) << "a disabled collider is passed through";
    shelf->SetActive(false);
    EXPECT_EQ(nearest(false), nullptr) << "and so is one of an inactive object";
    shelf->SetActive(true);
    front->SetEnabled(true);
    EXPECT_EQ(nearest(false), front);

    // Where a collider is now counts, not where the last step saw it.
    world.Step(1.0f / 60.0f);
    back->GetSceneObject().SetPosition({0, 0, -6});
    // The near face is now at z = -6.5, 3.5 from the start and ahead of the zone at 6.5, though no
    // step has run since the move.
    EXPECT_EQ(nearest(), back);
    back->GetSceneObject().SetPosition({0, 0, 3});

    // Two faces at the same distance: the older collider.
    BoxCollider* twin = AddBox(world, "Twin", {0, 0.2f, 0});
    // Raising twin by 0.2 leaves its near face at z = -0.5 and still across the ray, so both are
    // met at 9.5.
    EXPECT_EQ(nearest(false), front);
    world.Destroy(&front->GetSceneObject());
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(nearest(false), twin);

    RaycastHit untouched;
    // A value no real hit could leave, so finding it afterwards shows that neither miss wrote the
    // distance.
    untouched.distance = -7;
    EXPECT_FALSE(world.Physics().Raycast(from, {0, 0, -1}, kFar, untouched));
    EXPECT_FALSE(world.Physics().Raycast(from, {0, 0, 0}, kFar, untouched)) << "no direction";
    EXPECT_FLOAT_EQ(untouched.distance, -7) << "a miss leaves the hit alone";
}

}  // namespace
