#pragma once
// Keeps a UI element over a world object on screen: the element's position
// (its object's local x, y on a screen-space canvas, anchored at the bottom
// left) closes in on the object's screen point as the main camera sees it.
// The interpolating modes take a fixed share per update; MOVETOWARDS moves at
// most `_maxDeltaPos` screen pixels a second. Late-frame updates are not
// supported: such a follower stays where it is.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/ui/FollowMode.h"

namespace engine {
class Camera;
}

namespace shopfloor {

class UiSpaceFollower : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _target;
    UpdateMode _updateMode = UpdateMode::FRAME;
    FollowMode _followMode = FollowMode::LERP;
    bool _isMove = true;
    float _smoothnes = 0.5f;
    float _maxDeltaPos = 1000;
    // Screen pixels above the target's screen point.
    engine::Vector2 _screenOffset;

    engine::SceneObject* Target() const { return _target.Get(); }
    void SetTarget(engine::SceneObject* target) { _target = target; }
    // The element's position in screen pixels.
    engine::Vector2 ScreenPosition() const;

    static void Describe(engine::Fields<UiSpaceFollower>& f) {
        f.Field("_target", &UiSpaceFollower::_target).Field("_updateMode", &UiSpaceFollower::_updateMode);
        f.Field("_followMode", &UiSpaceFollower::_followMode).Field("_isMove", &UiSpaceFollower::_isMove);
        f.Field("_smoothnes", &UiSpaceFollower::_smoothnes).Field("_maxDeltaPos", &UiSpaceFollower::_maxDeltaPos);
        f.Field("_screenOffset", &UiSpaceFollower::_screenOffset);
    }

protected:
    // Its rectangle moves with the world: the HUD's free area leaves it out.
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Follow(float dt);
    float CanvasScale() const;
};

}  // namespace shopfloor
