#pragma once
// The player table's view after its machine is bought (see MachineTable).
#include "gamelogic/machines/tables/MachineTable.h"

namespace shopfloor {

class PlayerTabel : public MachineTable {
public:
    static void Describe(engine::Fields<PlayerTabel>& f) {
        f.Field("_machine", &PlayerTabel::_machine).Required();
        f.Field("_cameraObject", &PlayerTabel::_cameraObject).Required();
        f.Field("_initViewDuration", &PlayerTabel::_initViewDuration);
    }

protected:
    engine::Ref<Machine>& WatchedMachine() override { return _machine; }

private:
    engine::Ref<Machine> _machine;
};

}  // namespace shopfloor
