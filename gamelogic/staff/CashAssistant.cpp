#include "gamelogic/staff/CashAssistant.h"

namespace shopfloor {

void CashAssistant::Start() {
    if (!_speedLevel) return;
    _speedLevel->Initialize();
    Apply(_speedLevel->Value());
    _speedLevel->ValueChangedEvent.Add(this, &CashAssistant::Apply);
    _subscribed = true;
}

void CashAssistant::OnDestroy() {
    if (_subscribed && _speedLevel) _speedLevel->ValueChangedEvent.Remove(this, &CashAssistant::Apply);
}

void CashAssistant::Apply(int level) {
    // A level outside the table leaves the time as it is.
    TryGetByLevel(_byeTimeByLevelValues, level, _byeTime, *this, "_byeTimeByLevelValues");
}

}  // namespace shopfloor
