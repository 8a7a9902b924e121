#pragma once
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// A walkable box. Its top face is the walking surface and passes through the
// object's position; the box reaches `size.y` below it (only the top face is
// walked on). The object's rotation and scale apply, so a tilted floor is a
// ramp. Floors that touch at the same height (or within a step) join into one
// walkable area.
class NavFloor : public Component {
public:
    Vector3 size{10, 0.2f, 10};

    static void Describe(Fields<NavFloor>& f) { f.Field("size", &NavFloor::size); }

    // The four corners of the walking surface in world space.
    void TopCorners(Vector3 out[4]) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
