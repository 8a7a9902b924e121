#pragma once
// Lets a MachineUpgrader raise a saveable upgrade level: the level and its
// maximum are the variable's.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/upgrades/IUpgreadable.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class UpgreadableVariable : public engine::Component, public IUpgreadable {
public:
    int MaxLevel() const override { return _variable ? _variable->MaxValue() : 0; }
    int Level() const override;
    void SetLevel(int level) override;
    engine::Event<int>* LevelChangedEvent() override { return _variable ? &_variable->ValueChangedEvent : nullptr; }
    SaveableVariable* Variable() const { return _variable.Get(); }

    static void Describe(engine::Fields<UpgreadableVariable>& f) {
        f.Field("_variable", &UpgreadableVariable::_variable).Required();
    }

private:
    engine::Ref<SaveableVariable> _variable;
};

}  // namespace shopfloor
