#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ShadowFit.h"

namespace engine {
namespace {

// The follow camera of the shop: 18 m from the player, 50 degrees down.
ShadowView ShopView(Vector3 player, float aspect = 16.0f / 9.0f) {
    const Quaternion rotation = Quaternion::Euler(50, 0, 0);
    return {player - rotation * Vector3::Forward() * 18.0f, rotation, 50, aspect};
}

const Quaternion kSun = Quaternion::Euler(50, -30, 0);
constexpr int kTexels = 2048;

bool InsideMap(const Matrix4x4& m, Vector3 world) {
    const Vector3 p = m.MultiplyPoint(world);
    return std::abs(p.x) <= 1 && std::abs(p.y) <= 1 && std::abs(p.z) <= 1;
}

// Where the screen's corner (x, y in -1..1) meets the floor.
Vector3 FloorAt(const ShadowView& view, float x, float y) {
    const float t = std::tan(view.fieldOfView * 3.14159265f / 360.0f);
    const Vector3 ray = view.rotation * Vector3{x * t * view.aspect, y * t, 1};
    return view.eye + ray * (-view.eye.y / ray.y);
}

TEST(ShadowFit, TheMapCoversTheSeenFloorAndWhatStandsOnIt) {
    for (float aspect : {16.0f / 9.0f, 4.0f / 3.0f, 9.0f / 16.0f}) {
        const ShadowView view = ShopView({3, 0, 2}, aspect);
        const Matrix4x4 map = FitShadowMap(view, kSun, kTexels);
        for (float x : {-1.0f, 0.0f, 1.0f}) {
            for (float y : {-1.0f, 0.0f, 1.0f}) {
                const Vector3 floor = FloorAt(view, x, y);
                EXPECT_TRUE(InsideMap(map, floor)) << aspect << " " << x << " " << y;
                // What shades that spot: 3 m up towards the sun (a wall's top).
                const Vector3 sun = kSun * Vector3::Forward();
                EXPECT_TRUE(InsideMap(map, floor - sun * (3 / -sun.y))) << "its caster at " << x << " " << y;
            }
        }
        // The map is spent on the view: the seen floor fills most of it.
        const Vector3 a = map.MultiplyPoint(FloorAt(view, -1, -1)), b = map.MultiplyPoint(FloorAt(view, 1, 1));
        EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 1.0f) << aspect;
    }
}

TEST(ShadowFit, FollowingThePlayerMovesTheMapInWholeTexels) {
    const Matrix4x4 first = FitShadowMap(ShopView({0, 0, 0}), kSun, kTexels);
    const Vector3 mark{1.234f, 0, 5.678f};
    const Vector3 at = first.MultiplyPoint(mark);
    for (Vector3 step : {Vector3{0.013f, 0, 0}, Vector3{-2.71f, 0, 1.3f}, Vector3{7.77f, 0, -3.05f}}) {
        const Matrix4x4 moved = FitShadowMap(ShopView(step), kSun, kTexels);
        const Vector3 now = moved.MultiplyPoint(mark);
        // Clip space spans 2 over the map's texels.
        const float dx = (now.x - at.x) * kTexels / 2, dy = (now.y - at.y) * kTexels / 2;
        EXPECT_NEAR(dx, std::round(dx), 0.02f) << step.x;
        EXPECT_NEAR(dy, std::round(dy), 0.02f) << step.x;
        // The same size: a texel covers as much floor as before.
        EXPECT_FLOAT_EQ(moved.At(0, 0), first.At(0, 0));
        EXPECT_FLOAT_EQ(moved.At(1, 1), first.At(1, 1));
    }
}

}  // namespace
}  // namespace engine
