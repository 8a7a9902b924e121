#pragma once
// Shows the station's look for its upgrade level: one form per level, the
// last form for every level beyond.
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/SaveableVariable.h"

namespace shopfloor {

class ServiceFormChanger : public engine::Component {
public:
    static void Describe(engine::Fields<ServiceFormChanger>& f) {
        f.Field("_levelSaveableVariable", &ServiceFormChanger::_levelSaveableVariable).Required();
        f.Field("_forms", &ServiceFormChanger::_forms).Required();
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Apply(int level);

    engine::Ref<SaveableVariable> _levelSaveableVariable;
    std::vector<engine::Ref<engine::SceneObject>> _forms;
    bool _subscribed = false;
};

}  // namespace shopfloor
