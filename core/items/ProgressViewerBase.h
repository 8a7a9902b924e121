#pragma once
// A world-space progress indicator: a group that fades in while its subject
// works and out when it stops, with a fill that shows the subject's progress
// every frame while visible. A subclass names the subject: it hooks the
// subject's status event to OnStatusChanged when created, unhooks it when
// destroyed, and reads the status and the progress.
//
// The group must sit on another object than the viewer (a child will do):
// hiding deactivates the group's object, and the viewer keeps running.
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"

namespace shopfloor {

class ProgressViewerBase : public engine::Component {
public:
    bool IsActive() const { return _isActive; }

    // The shared fields; a subclass adds its subject after them.
    template <class S>
    static void DescribeViewer(engine::Fields<S>& f) {
        f.Field("_canvasGroup", &ProgressViewerBase::_canvasGroup).Required();
        f.Field("_fill", &ProgressViewerBase::_fill).Required();
        f.Field("_viewDuration", &ProgressViewerBase::_viewDuration);
        f.Field("_hideDuration", &ProgressViewerBase::_hideDuration);
    }

protected:
    void Awake() override { Subscribe(); }
    void OnDestroy() override { Unsubscribe(); }
    void Update() override;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // The subject's current status; the status event's own argument is not used.
    virtual bool ReadStatus() const = 0;
    // The subject's progress, 0..1.
    virtual float ReadProgress() const = 0;

    // Shows or hides on a real change of the status; a repeat does nothing.
    void OnStatusChanged();

private:
    void Show();
    void Hide();
    engine::Routine FadeIn(float duration);
    engine::Routine FadeOut(float duration);

    engine::Ref<engine::UiGroup> _canvasGroup;
    engine::Ref<engine::UiImage> _fill;
    float _viewDuration = 0.2f;
    float _hideDuration = 0.2f;
    bool _isActive = false;
    engine::RoutineHandle _fade;
};

}  // namespace shopfloor
