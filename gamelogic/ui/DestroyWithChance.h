#pragma once
// On its first frame its object stays with the chance `chanceOfStaying`
// (0..1) and is removed otherwise: variety among decorations.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class DestroyWithChance : public engine::Component {
public:
    float chanceOfStaying = 0.5f;

    static void Describe(engine::Fields<DestroyWithChance>& f) {
        f.Field("chanceOfStaying", &DestroyWithChance::chanceOfStaying);
    }

protected:
    void Start() override;
};

}  // namespace shopfloor
