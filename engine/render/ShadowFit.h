#pragma once
// Where the sun's shadow map lies: an orthographic view along the sun that
// covers what the camera sees, so that its texels are spent on the picture.
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"

namespace engine {

// The camera's pose and lens.
struct ShadowView {
    Vector3 eye;
    Quaternion rotation;
    float fieldOfView = 50;  // vertical, degrees
    float aspect = 16.0f / 9.0f;
};

// The map covers the floor (y = 0) the camera sees up to kShadowDistance
// metres away, and kShadowCasterHeight above it; casters up to
// kShadowCasterReach metres nearer the sun still throw their shadows in.
inline constexpr float kShadowDistance = 70;
inline constexpr float kShadowCasterHeight = 4;
inline constexpr float kShadowCasterReach = 40;

// The sun's view and projection for a map of `texels` x `texels`: the bounds
// of the seen floor in the sun's space, grown to whole metres and moved in
// whole texels of a grid fixed in the world, so that while the camera
// follows the player the texels stay put and the shadows' edges do not crawl.
Matrix4x4 FitShadowMap(const ShadowView& view, const Quaternion& sunRotation, int texels);

}  // namespace engine
