#pragma once
// How a model moves with its animation controller's parameters, as data the
// renderer reads: the scene's transforms are never changed, the renderer
// draws the named objects (and their children) with an extra local pose on
// top. The parameters read are the game's standard names:
//   "Speed" (float)          a walking bob of `body`: higher and quicker the faster it goes
//                            (the game feeds a walk's speed in m/s times 0.125)
//   "StackIsEmpty" (bool)    while false (carrying), the `arms` swing forward
//   "IsWashing", "IsGrooming", "IsMassage" (bool)
//                            the service poses of `body`: sitting low and leaning
//                            back, leaning forward, lying on the back
//   `openParameter` (bool, "IsOpen" unless set)
//                            `openTarget` slides by `openOffset`, turns by
//                            `openRotation` and grows from `closedScale` to its
//                            size while true, over `openTime` seconds
// and `skin`'s blend shape 0 (0..100) widens `body` up to 1 + `fullWidth`.
// Each pose eases in and out; a pose whose object is not set is left out.
// The step runs in the frame's late tick on game time, so a paused game holds still.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct LocalPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
    bool IsIdentity() const {
        return position == Vector3{} && rotation == Quaternion::Identity() && scale == Vector3::One();
    }
};

// What drawing `object` with `pose` does to every point of it and of its
// children, in world space: world * pose * world⁻¹, with `world` the object's
// own transform. Empty for an object scaled to nothing on an axis.
std::optional<Matrix4x4> PoseInWorld(const SceneObject& object, const LocalPose& pose);

class PoseFromAnimator : public Component {
public:
    Ref<Animator> animator;  // this object's Animator when not set
    Ref<SceneObject> body;
    std::vector<Ref<SceneObject>> arms;
    Ref<SkinnedMeshRenderer> skin;
    float bobHeight = 0.3f;  // metres of bob per unit of Speed
    float maxBobHeight = 0.12f;  // metres
    float bobRate = 8;  // steps per second per unit of Speed
    float fullWidth = 0.5f;  // extra width at blend shape weight 100
    float carryAngle = 75;  // degrees the arms swing forward
    float easeTime = 0.2f;  // seconds a pose takes to come and go
    Ref<SceneObject> openTarget;
    std::string openParameter = "IsOpen";
    Vector3 openOffset;
    Vector3 openRotation;  // Euler degrees
    float closedScale = 1;
    float openTime = 0.3f;

    // One step of the pose towards the animator's parameters.
    void Advance(float deltaTime);

    LocalPose BodyPose() const;
    LocalPose ArmPose() const;
    LocalPose OpenPose() const;
    // 0 closed .. 1 open, eased.
    float OpenAmount() const;

    // Calls visit(object, pose) for every posed object that is set.
    template <class Visit>
    void ForEachPose(Visit&& visit) const {
        if (SceneObject* b = body.Get()) visit(*b, BodyPose());
        if (_carry > 0) {
            const LocalPose arm = ArmPose();
            for (const auto& a : arms) {
                if (a) visit(*a.Get(), arm);
            }
        }
        if (SceneObject* t = openTarget.Get()) visit(*t, OpenPose());
    }

    static void Describe(Fields<PoseFromAnimator>& f) {
        f.Field("animator", &PoseFromAnimator::animator).Field("body", &PoseFromAnimator::body);
        f.Field("arms", &PoseFromAnimator::arms).Field("skin", &PoseFromAnimator::skin);
        f.Field("bobHeight", &PoseFromAnimator::bobHeight).Field("maxBobHeight", &PoseFromAnimator::maxBobHeight);
        f.Field("bobRate", &PoseFromAnimator::bobRate).Field("fullWidth", &PoseFromAnimator::fullWidth);
        f.Field("carryAngle", &PoseFromAnimator::carryAngle).Field("easeTime", &PoseFromAnimator::easeTime);
        f.Field("openTarget", &PoseFromAnimator::openTarget).Field("openParameter", &PoseFromAnimator::openParameter);
        f.Field("openOffset", &PoseFromAnimator::openOffset).Field("openRotation", &PoseFromAnimator::openRotation);
        f.Field("closedScale", &PoseFromAnimator::closedScale).Field("openTime", &PoseFromAnimator::openTime);
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnEnable() override { EnabledList<PoseFromAnimator>::Add(this, _enabledSlot); }
    void OnDisable() override { EnabledList<PoseFromAnimator>::Remove(this, _enabledSlot); }
    void OnDestroy() override { EnabledList<PoseFromAnimator>::Remove(this, _enabledSlot); }

private:
    friend class EnabledList<PoseFromAnimator>;
    std::size_t _enabledSlot = EnabledList<PoseFromAnimator>::npos;
    Animator* _animator = nullptr;
    std::string _openName;
    int _openId = 0;
    float _speed = 0;
    float _phase = 0;  // of the bob, in steps
    float _carry = 0;
    float _washing = 0, _grooming = 0, _massage = 0;
    float _open = 0;
};

}  // namespace engine
