#pragma once
// The first-run hint "drag to move" (with the hand that follows the finger):
// shown on a first run (the start money not yet collected) until the player's
// character has walked `_minDistance` metres; it then goes for good.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class MoveHint : public engine::Component {
public:
    static void Describe(engine::Fields<MoveHint>& f) { f.Field("_minDistance", &MoveHint::_minDistance); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float _minDistance = 0.5f;
    engine::Ref<engine::SceneObject> _player;
    engine::Vector3 _from;
};

}  // namespace shopfloor
