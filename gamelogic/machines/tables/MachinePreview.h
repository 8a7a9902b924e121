#pragma once
// Shows a machine for a moment through a view (a virtual camera object) after
// it is offered or built. Events in the first InitDelay seconds after the
// scene starts are the start-up re-announcements of saved machines and show
// nothing. Overlapping previews keep the view on until the last one ends.
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActionType.h"

namespace shopfloor {

class MachinePreview : public engine::Component {
public:
    static constexpr float InitDelay = 3.0f;

    // Runs one preview with these times, settled or not.
    void Preview(float delay, float duration);
    bool IsWaitingForAction() const { return _waitAction; }

    static void Describe(engine::Fields<MachinePreview>& f) {
        using P = MachinePreview;
        f.Field("_machine", &P::_machine).Required();
        f.Field("_camera", &P::_camera).Required();
        f.Field("_previewAction", &P::_previewAction);
        f.Field("_previewDelay", &P::_previewDelay);
        f.Field("_previewDuration", &P::_previewDuration);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Event<Machine&>* WatchedEvent() const;
    void OnMachineAction(Machine&);
    engine::Routine Settle();
    engine::Routine PreviewRoutine(float delay, float duration);

    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _camera;
    MachineActionType _previewAction = MachineActionType::NONE;
    float _previewDelay = 1.0f;
    float _previewDuration = 1.5f;
    bool _waitAction = false;
    int _viewsOn = 0;
};

}  // namespace shopfloor
