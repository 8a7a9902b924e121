#pragma once
// Raises the level number when its machine is built, by one step per build
// event and never beyond _toLevel, so the repeated event of a built machine
// at every start leaves the level alone.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/unlocking/Machine.h"

namespace shopfloor {

class IGameVariables;

class LevelUper : public engine::Component {
public:
    int ToLevel() const { return _toLevel; }
    static void Describe(engine::Fields<LevelUper>& f) {
        f.Field("_machine", &LevelUper::_machine).Required();
        f.Field("_toLevel", &LevelUper::_toLevel);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCreateMachine(Machine& machine);

    engine::Ref<Machine> _machine;
    int _toLevel = 0;
    IGameVariables* _gameVariables = nullptr;
};

}  // namespace shopfloor
