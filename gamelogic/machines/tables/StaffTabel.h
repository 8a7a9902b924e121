#pragma once
// The staff table's view after its machine is bought (see MachineTable). It
// spawns no staff itself: the assistant spawners do.
#include "gamelogic/machines/tables/MachineTable.h"

namespace shopfloor {

class StaffTabel : public MachineTable {
public:
    static void Describe(engine::Fields<StaffTabel>& f) {
        f.Field("_staffMachine", &StaffTabel::_staffMachine).Required();
        f.Field("_cameraObject", &StaffTabel::_cameraObject).Required();
        f.Field("_initViewDuration", &StaffTabel::_initViewDuration);
    }

protected:
    engine::Ref<Machine>& WatchedMachine() override { return _staffMachine; }

private:
    engine::Ref<Machine> _staffMachine;
};

}  // namespace shopfloor
