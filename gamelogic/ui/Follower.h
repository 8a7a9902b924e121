#pragma once
// Follows another object's position and rotation, every physics step, frame
// or late frame, closing in by one of four interpolations.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/ui/FollowMode.h"

namespace shopfloor {

class Follower : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _followTarget;
    UpdateMode _updateMode = UpdateMode::FIXEDSTEP;
    FollowMode _followMode = FollowMode::LERP;
    bool _isMove = true;
    bool _isRotate = false;
    float _speed = 1;
    float _maxDeltaPos = 1;
    float _maxDeltaRot = 90;

    // One follow step over `dt` seconds.
    void Follow(float dt);

    static void Describe(engine::Fields<Follower>& f) {
        f.Field("_followTarget", &Follower::_followTarget).Required();
        f.Field("_updateMode", &Follower::_updateMode).Field("_followMode", &Follower::_followMode);
        f.Field("_isMove", &Follower::_isMove)
            .Field("_isRotate", &Follower::_isRotate)
            .Field("_speed", &Follower::_speed);
        f.Field("_maxDeltaPos", &Follower::_maxDeltaPos).Field("_maxDeltaRot", &Follower::_maxDeltaRot);
    }

protected:
    void Awake() override { _transform = &GetSceneObject(); }
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::SceneObject* _transform = nullptr;
};

}  // namespace shopfloor
