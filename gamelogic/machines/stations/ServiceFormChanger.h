#pragma once
// Shows the station's look for its upgrade level: one form per level, the
// last form for every level beyond.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/levels/LevelDrivenChanger.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

// The level is not loaded at Start: its own loading announces it again.
class ServiceFormChanger : public LevelDrivenChanger {
public:
    ServiceFormChanger() : LevelDrivenChanger(false) {}

    static void Describe(engine::Fields<ServiceFormChanger>& f) {
        f.Field("_levelSaveableVariable", &ServiceFormChanger::_levelSaveableVariable).Required();
        f.Field("_forms", &ServiceFormChanger::_forms).Required();
    }

protected:
    SaveableVariable* Level() const override { return _levelSaveableVariable.Get(); }
    void Apply(int level) override;

private:
    engine::Ref<SaveableVariable> _levelSaveableVariable;
    std::vector<engine::Ref<engine::SceneObject>> _forms;
};

}  // namespace shopfloor
