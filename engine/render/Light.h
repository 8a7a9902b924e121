#pragma once
// A directional light (the sun of the shop): it shines along its object's
// forward axis. `ambient` lights what the sun does not reach.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Light : public Component {
public:
    Color color{1.0f, 0.95f, 0.85f, 1};
    float intensity = 1;
    bool shadows = true;
    Color ambient{0.58f, 0.54f, 0.52f, 1};

    Vector3 Direction() const { return GetSceneObject().Forward(); }

    static void Describe(Fields<Light>& f) {
        f.Field("color", &Light::color).Field("intensity", &Light::intensity).Field("shadows", &Light::shadows);
        f.Field("ambient", &Light::ambient);
    }

protected:
    void OnEnable() override { EnabledList<Light>::Add(this, _enabledSlot); }
    void OnDisable() override { EnabledList<Light>::Remove(this, _enabledSlot); }
    void OnDestroy() override { EnabledList<Light>::Remove(this, _enabledSlot); }

private:
    friend class EnabledList<Light>;
    std::size_t _enabledSlot = EnabledList<Light>::npos;
};

}  // namespace engine
