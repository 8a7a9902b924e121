#include "gamelogic/machines/upgrades/UpgreadableVariable.h"

namespace shopfloor {

int UpgreadableVariable::Level() const {
    if (!_variable) return 0;
    // The upgrader may read the level before the variable's own first frame.
    _variable->Initialize();
    return _variable->Value();
}

void UpgreadableVariable::SetLevel(int level) {
    if (!_variable) return;
    _variable->Initialize();
    _variable->SetValue(level);
}

}  // namespace shopfloor
