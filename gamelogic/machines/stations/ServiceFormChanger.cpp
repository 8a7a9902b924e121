/*
 * Switches on the one form that matches the level and switches the others off.
 */
#include "gamelogic/machines/stations/ServiceFormChanger.h"

#include <algorithm>

#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

void ServiceFormChanger::Apply(int level) {
    if (_forms.empty()) return;
    // With 3 forms, level 5 shows index 2 and level -1 shows index 0.
    const int shown = std::clamp(level, 0, static_cast<int>(_forms.size()) - 1);
    for (size_t i = 0; i < _forms.size(); ++i) {
        if (_forms[i]) _forms[i]->SetActive(static_cast<int>(i) == shown);
    }
}

}  // namespace shopfloor
