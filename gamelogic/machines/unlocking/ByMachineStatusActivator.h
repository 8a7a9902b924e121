#pragma once
// Shows an object while its machine is built (or no machine is named) and at
// least one of its variables is below its maximum. The wanted state is
// applied from the first refresh on, whatever the scene had.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class ByMachineStatusActivator : public engine::Component {
public:
    bool IsActive() const { return _isActive; }
    bool WantedState() const;

    static void Describe(engine::Fields<ByMachineStatusActivator>& f) {
        using A = ByMachineStatusActivator;
        f.Field("_machine", &A::_machine);
        f.Field("_activatedObject", &A::_activatedObject).Required();
        f.Field("_saveableVariables", &A::_saveableVariables);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMachineCreated(Machine&) { Refresh(); }
    void OnValueChanged(int) { Refresh(); }
    void Refresh();

    engine::Ref<Machine> _machine;
    engine::Ref<engine::SceneObject> _activatedObject;
    std::vector<engine::Ref<SaveableVariable>> _saveableVariables;
    bool _isActive = false;
    bool _refreshed = false;
    bool _subscribed = false;
};

}  // namespace shopfloor
