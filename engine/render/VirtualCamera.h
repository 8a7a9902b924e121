#pragma once
// A camera view that takes over the main camera while it is active: the view
// sits at its object (or at `follow` + `offset` when it follows something) and
// looks along its object's rotation. Among several active ones the highest
// `priority` wins; on a tie the one activated last.
#include <cstdint>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<SceneObject> follow;
    Vector3 offset;

    Vector3 ViewPosition() const;
    Quaternion ViewRotation() const { return GetSceneObject().Rotation(); }

    // The winning active virtual camera of `world`, or nullptr.
    static VirtualCamera* Choose(const World& world);

    static void Describe(Fields<VirtualCamera>& f) {
        f.Field("priority", &VirtualCamera::priority).Field("follow", &VirtualCamera::follow);
        f.Field("offset", &VirtualCamera::offset);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t _activatedAt = 0;
};

}  // namespace engine
