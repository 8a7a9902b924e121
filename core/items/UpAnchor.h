#pragma once
// The lagging point a dynamic stack leans to. It leaves its parent on its
// first frame and then chases its target: the farther it lags, the faster it
// follows (up to `_maxSpeed` at a squared lag of `_maxSpeedSqrDeviation`), and
// its velocity eases in by `_inertia`, so the tower sways when the carrier
// starts, stops or turns.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class UpAnchor : public engine::Component {
public:
    static void Describe(engine::Fields<UpAnchor>& f) {
        f.Field("_target", &UpAnchor::_target).Required();
        f.Field("_inertia", &UpAnchor::_inertia);
        f.Field("_maxSpeedSqrDeviation", &UpAnchor::_maxSpeedSqrDeviation);
        f.Field("_maxSpeed", &UpAnchor::_maxSpeed);
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> _target;
    float _inertia = 5;
    float _maxSpeedSqrDeviation = 1;
    float _maxSpeed = 10;

    engine::Vector3 _targetVelocity;
    engine::Vector3 _currentVelocity;
    engine::Vector3 _heading;
    engine::Vector3 _direction;
    float _sqrDistance = 0;
};

}  // namespace shopfloor
