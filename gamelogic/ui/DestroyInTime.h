#pragma once
// Removes its object once `lifeTime` seconds of game time have passed.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class DestroyInTime : public engine::Component {
public:
    float lifeTime = 2;

    static void Describe(engine::Fields<DestroyInTime>& f) { f.Field("lifeTime", &DestroyInTime::lifeTime); }

protected:
    void Update() override;

private:
    float _lifeTimer = 0;
};

}  // namespace shopfloor
