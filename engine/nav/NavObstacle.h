#pragma once
#include <utility>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

enum class NavObstacleShape { Box, Cylinder };

template <>
struct EnumNames<NavObstacleShape> {
    static constexpr std::pair<NavObstacleShape, const char*> Table[] = {
        {NavObstacleShape::Box, "Box"},
        {NavObstacleShape::Cylinder, "Cylinder"},
    };
};

// A box or an upright cylinder cut out of the walkable area (walls, desks,
// machines). It blocks the floor under it when it reaches down to less than
// the agents' height above that floor. `center` is in the object's local space;
// a box follows the object's rotation and scale, a cylinder stays upright and
// takes the larger horizontal scale for its radius.
class NavObstacle : public Component {
public:
    NavObstacleShape shape = NavObstacleShape::Box;
    Vector3 center;
    Vector3 size = Vector3::One();  // box
    float radius = 0.5f;  // cylinder
    float height = 1.0f;  // cylinder

    static void Describe(Fields<NavObstacle>& f) {
        f.Field("shape", &NavObstacle::shape)
            .Field("center", &NavObstacle::center)
            .Field("size", &NavObstacle::size)
            .Field("radius", &NavObstacle::radius)
            .Field("height", &NavObstacle::height);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
