#pragma once
// Chains purchases: when the previous machine is opened or created (the
// trigger action), the activated machine is opened or created (the result
// action), unless it already is.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActionType.h"

namespace shopfloor {

class ByPreviousMachineActivator : public engine::Component {
public:
    static void Describe(engine::Fields<ByPreviousMachineActivator>& f) {
        f.Field("_previousMachine", &ByPreviousMachineActivator::_previousMachine).Required();
        f.Field("_triggerAction", &ByPreviousMachineActivator::_triggerAction);
        f.Field("_activatedMachine", &ByPreviousMachineActivator::_activatedMachine).Required();
        f.Field("_resultAction", &ByPreviousMachineActivator::_resultAction);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Event<Machine&>* TriggerEvent() const;
    void OnPreviousMachine(Machine& machine);

    engine::Ref<Machine> _previousMachine;
    MachineActionType _triggerAction = MachineActionType::NONE;
    engine::Ref<Machine> _activatedMachine;
    MachineActionType _resultAction = MachineActionType::NONE;
};

}  // namespace shopfloor
