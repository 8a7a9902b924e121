/*
 * Turns a floor's size into world-space corners and registers the floor with the world's
 * navigation only while it is enabled.
 */
#include "engine/nav/NavFloor.h"

#include "engine/nav/NavigationSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void NavFloor::TopCorners(Vector3 out[4]) const {
    const SceneObject& object = GetSceneObject();
    const float hx = size.x * 0.5f;
    const float hz = size.z * 0.5f;
    // The corners run round the edge, so triangles 0-1-2 and 0-2-3 cover the face.
    out[0] = object.TransformPoint({-hx, 0, -hz});
    out[1] = object.TransformPoint({-hx, 0, hz});
    out[2] = object.TransformPoint({hx, 0, hz});
    out[3] = object.TransformPoint({hx, 0, -hz});
}

void NavFloor::OnEnable() { GetWorld().Navigation().AddFloor(this); }
void NavFloor::OnDisable() { GetWorld().Navigation().RemoveFloor(this); }

}  // namespace engine
