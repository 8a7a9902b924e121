/*
 * Declares a component with two parts: three pose flags, read directly and changed through
 * setters, and a jump there and back built from routines. Both directions share one _jump handle
 * and one _startJumpPos, so there is room for the state of a single jump. The fields listed in
 * Describe come from the scene; the animator pointer, the jump state and the flags are not among
 * them and start from the defaults below.
 */
#pragma once
// Animates a client's body: the walking speed, the jump into a station and
// back out of it, and the service poses.
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/characters/AgentMover.h"

namespace shopfloor {

class ClientAnimationController : public engine::Component {
public:
    bool IsWashing() const { return _isWashing; }
    void SetIsWashing(bool value);
    bool IsGrooming() const { return _isGrooming; }
    void SetIsGrooming(bool value);
    bool IsMassage() const { return _isMassage; }
    void SetIsMassage(bool value);
    void SetSpeed(float speed);

    static void Describe(engine::Fields<ClientAnimationController>& f) {
        f.Field("_mover", &ClientAnimationController::_mover);
        f.Field("_moveCurve", &ClientAnimationController::_moveCurve);
        f.Field("_high", &ClientAnimationController::_high);
        f.Field("_hightCurve", &ClientAnimationController::_hightCurve);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnJumpTo(engine::SceneObject* target);
    void OnJumpBack();
    void StartJump(engine::Routine routine);
    engine::Routine JumpToRoutine(engine::Ref<engine::SceneObject> target);
    engine::Routine JumpBackRoutine();
    // Turns the body towards `point` over `duration` seconds, ending exactly on it.
    engine::Routine Turn(engine::Vector3 point, float duration);

    engine::Ref<AgentMover> _mover;
    // The default is a straight line from (0, 0) to (1, 1), so an input of 0.25 gives 0.25 unless
    // the scene supplies another curve.
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _high = 1;
    engine::AnimationCurve _hightCurve;
    engine::Animator* _animator = nullptr;
    engine::RoutineHandle _jump;
    engine::Vector3 _startJumpPos;
    bool _isWashing = false;
    bool _isGrooming = false;
    bool _isMassage = false;
};

}  // namespace shopfloor
