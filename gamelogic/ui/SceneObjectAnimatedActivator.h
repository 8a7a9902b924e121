#pragma once
// Shows and hides a body object with delays, driving the "IsOpen" bool of its
// animation controllers. The last request wins: each one stops the running
// routine first.
//   Activate:   own object on; after _openDelay the body shows and "IsOpen" turns true.
//   Deactivate: after _closeDelay "IsOpen" turns false; after _closeAnimDuration
//               the body and then the own object are hidden.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class SceneObjectAnimatedActivator : public engine::Component {
public:
    static constexpr const char* IsOpenParameter = "IsOpen";

    void Activate();
    void Deactivate();

    engine::SceneObject* Body() const { return _body.Get(); }

    static void Describe(engine::Fields<SceneObjectAnimatedActivator>& f) { DescribeFields(f); }

protected:
    // The fields, for this class and for those built on it (Popup).
    template <class S>
    static void DescribeFields(engine::Fields<S>& f) {
        f.Field("_body", &SceneObjectAnimatedActivator::_body).Required();
        f.Field("_openDelay", &SceneObjectAnimatedActivator::_openDelay);
        f.Field("_closeDelay", &SceneObjectAnimatedActivator::_closeDelay);
        f.Field("_closeAnimDuration", &SceneObjectAnimatedActivator::_closeAnimDuration);
        f.Field("_animators", &SceneObjectAnimatedActivator::_animators);
    }

    void Awake() override;
    // The end of the opening routine (after the animation bools) and of the
    // closing routine (after the own object went off).
    virtual void OnOpened() {}
    virtual void OnClosed() {}

private:
    engine::Routine Opening();
    engine::Routine Closing();
    void SetIsOpen(bool isOpen);

    engine::Ref<engine::SceneObject> _body;
    float _openDelay = 0;
    float _closeDelay = 0;
    float _closeAnimDuration = 0;
    std::vector<engine::Ref<engine::Animator>> _animators;
    engine::RoutineHandle _routine;
};

}  // namespace shopfloor
