/*
 * Fits the sun's orthographic box round the seen part of the floor. Rays through the four picture
 * corners are cut at the floor and at caster height, the eight points are bounded in the sun's
 * space, and the box is snapped to whole texels.
 */
#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

Matrix4x4 FitShadowMap(const ShadowView& view, const Quaternion& sunRotation, int texels) {
    const Vector3 sunDirection = sunRotation * Vector3::Forward();
    const float tanHalf = std::tan(view.fieldOfView * 3.14159265f / 360.0f);
    // The sun's space about the world's origin: the grid the bounds snap to.
    const Matrix4x4 lightView = Matrix4x4::View(Vector3{} - sunDirection * 200.0f, sunRotation);
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    auto add = [&](Vector3 world) {
        const Vector3 p = lightView.MultiplyPoint(world);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    };
    for (int corner = 0; corner < 4; ++corner) {
        const float x = (corner & 1) ? 1.0f : -1.0f;
        const float y = (corner & 2) ? 1.0f : -1.0f;
        const Vector3 ray = (view.rotation * Vector3{x * tanHalf * view.aspect, y * tanHalf, 1.0f}).Normalized();
        for (float level : {0.0f, kShadowCasterHeight}) {
            // Where the corner's ray meets this height, or its farthest point short of it.
            float distance = kShadowDistance;
            // The division needs a ray that clearly falls; others keep the full distance. From an
            // eye at height 14 with ray.y -0.7 the floor is 14 / 0.7 = 20 metres off.
            if (ray.y < -1e-4f && view.eye.y > level) distance = std::min(distance, (level - view.eye.y) / ray.y);
            add(view.eye + ray * distance);
        }
    }
    const float count = static_cast<float>(std::max(texels, 1));
    // The added metre covers the shift down to the grid while a texel is smaller than that. An
    // extent of 30.2 gives 32, or 1/64 metre per texel at 2048.
    const float sizeX = std::ceil(high.x - low.x + 1.0f);
    const float sizeY = std::ceil(high.y - low.y + 1.0f);
    const float stepX = sizeX / count, stepY = sizeY / count;
    const float left = std::floor(low.x / stepX) * stepX;
    const float bottom = std::floor(low.y / stepY) * stepY;
    // The near side is pulled towards the sun for casters that stand outside the seen box.
    return Matrix4x4::Orthographic(left, left + sizeX, bottom, bottom + sizeY, low.z - kShadowCasterReach,
                                   high.z + 1.0f) *
           lightView;
}

}  // namespace engine
