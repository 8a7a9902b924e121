/*
 * Pins down the blending, aiming and stepping functions of the quaternion type against rotations
 * built from Euler angles in degrees. The tests share an identity and a quarter turn about y as
 * end points, and compare by the angle between rotations or, for directions, by components.
 */
#include <gtest/gtest.h>

#include "engine/math/Vector.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    EXPECT_LT(Quaternion::Angle(actual, expected), 0.05f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w << ")";
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

const Quaternion kIdentity = Quaternion::Identity();
const Quaternion kYaw90 = Quaternion::Euler(0, 90, 0);

TEST(QuaternionTest, LerpBlendsComponentsClampsAndTakesTheShortWay) {
    // A normalised blend, not an arc: a quarter of the way is not 22.5 degrees.
    const Quaternion quarter = Quaternion::Lerp(kIdentity, kYaw90, 0.25f);
    const Quaternion byHand =
        Quaternion(0.75f * 0 + 0.25f * kYaw90.x, 0.25f * kYaw90.y, 0.25f * kYaw90.z, 0.75f + 0.25f * kYaw90.w)
            .Normalized();
    EXPECT_NEAR(quarter.y, byHand.y, 1e-6f);
    EXPECT_NEAR(quarter.w, byHand.w, 1e-6f);
    // The quarter turn has y = w = 0.7071, so the blend has y 0.1768 and w 0.9268 and turns 2 *
    // atan(0.1768 / 0.9268), about 21.6 degrees, less than the 22.5 of an even arc.
    EXPECT_LT(Quaternion::Angle(kIdentity, quarter), 22.4f);
    ExpectSameRotation(Quaternion::Lerp(kIdentity, kYaw90, 0.5f), Quaternion::Euler(0, 45, 0));

    ExpectSameRotation(Quaternion::Lerp(kIdentity, kYaw90, 3), kYaw90);
    ExpectSameRotation(Quaternion::Lerp(kIdentity, kYaw90, -1), kIdentity);
    const Quaternion beyond = Quaternion::LerpUnclamped(kIdentity, kYaw90, 2);
    // Unclamped at 2 the sum is y 1.4142 and w 0.4142, a turn of about 147 degrees.
    EXPECT_GT(Quaternion::Angle(kIdentity, beyond), 120.0f) << "unclamped blends run on past the end";
    EXPECT_NEAR((beyond * Vector3::Forward()).y, 0, 1e-5f) << "and stay on the same axis";

    // -q is the same rotation as q; the blend must not swing the long way round.
    const Quaternion negated{-kYaw90.x, -kYaw90.y, -kYaw90.z, -kYaw90.w};
    // Blended without flipping the sign, these two would give a turn of 135 degrees the other way
    // instead of 45.
    ExpectSameRotation(Quaternion::Lerp(kIdentity, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    const Quaternion tiny = Quaternion::Lerp(kIdentity, negated, 0.01f);
    EXPECT_LT(Quaternion::Angle(kIdentity, tiny), 2.0f);
}

TEST(QuaternionTest, SlerpFollowsTheArc) {
    ExpectSameRotation(Quaternion::Slerp(kIdentity, kYaw90, 0.25f), Quaternion::Euler(0, 22.5f, 0));
    ExpectSameRotation(Quaternion::Slerp(kIdentity, kYaw90, 2), kYaw90);
    // Equal ends have no angle between them, so the plain arc formula would divide by sin 0; the
    // input must come back.
    ExpectSameRotation(Quaternion::Slerp(kYaw90, kYaw90, 0.5f), kYaw90);
}

TEST(QuaternionTest, LookRotationPointsForwardAndKeepsUp) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Forward()), kIdentity);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Right()), kYaw90);
    ExpectSameRotation(Quaternion::LookRotation(-Vector3::Forward()), Quaternion::Euler(0, 180, 0));
    const Quaternion turned = Quaternion::Euler(20, 30, 0);
    // The length of 5 must not matter, and the turn comes back whole because it has no roll.
    ExpectSameRotation(Quaternion::LookRotation(turned * Vector3::Forward() * 5), turned);

    const Vector3 direction = Vector3(1, 2, -3).Normalized();
    const Quaternion look = Quaternion::LookRotation(direction);
    ExpectNear(look * Vector3::Forward(), direction);
    EXPECT_NEAR((look * Vector3::Right()).y, 0, 1e-5f) << "the right side stays level";

    // Straight up leaves no sideways direction to derive from the up vector, so only the forward
    // axis is checked.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    ExpectSameRotation(Quaternion::LookRotation(Vector3::Zero()), kIdentity);
}

TEST(QuaternionTest, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion step = Quaternion::RotateTowards(kIdentity, kYaw90, 30);
    ExpectSameRotation(step, Quaternion::Euler(0, 30, 0));
    ExpectSameRotation(Quaternion::RotateTowards(kIdentity, kYaw90, 200), kYaw90);
    ExpectSameRotation(Quaternion::RotateTowards(kYaw90, kYaw90, 10), kYaw90);
}

}  // namespace
