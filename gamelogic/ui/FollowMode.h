#pragma once
// When a follower moves (UpdateMode) and how it closes in (FollowMode), and
// the interpolations they share.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"

namespace shopfloor {

enum class UpdateMode { FIXEDSTEP = 0, FRAME = 1, LATEFRAME = 2 };
enum class FollowMode { LERP = 0, SLERP = 1, SLERPUNCLAMPED = 2, MOVETOWARDS = 3 };

// Spherical interpolation of two positions as seen from the origin: the
// direction turns by angle, the length goes linearly. A zero vector has no
// direction (then the positions blend linearly); opposite vectors turn about
// an axis at right angles to them.
engine::Vector3 SlerpPositionUnclamped(engine::Vector3 a, engine::Vector3 b, float t);
// Spherical interpolation of rotations along the shorter arc, `t` not clamped.
engine::Quaternion SlerpRotationUnclamped(const engine::Quaternion& a, const engine::Quaternion& b, float t);

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::UpdateMode> {
    static constexpr std::pair<shopfloor::UpdateMode, const char*> Table[] = {
        {shopfloor::UpdateMode::FIXEDSTEP, "FIXEDSTEP"},
        {shopfloor::UpdateMode::FRAME, "FRAME"},
        {shopfloor::UpdateMode::LATEFRAME, "LATEFRAME"}};
};
template <>
struct engine::EnumNames<shopfloor::FollowMode> {
    static constexpr std::pair<shopfloor::FollowMode, const char*> Table[] = {
        {shopfloor::FollowMode::LERP, "LERP"},
        {shopfloor::FollowMode::SLERP, "SLERP"},
        {shopfloor::FollowMode::SLERPUNCLAMPED, "SLERPUNCLAMPED"},
        {shopfloor::FollowMode::MOVETOWARDS, "MOVETOWARDS"}};
};
