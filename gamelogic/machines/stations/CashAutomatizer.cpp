#include "gamelogic/machines/stations/CashAutomatizer.h"

namespace shopfloor {

void CashAutomatizer::Start() {
    if (!_saveableVariable) return;
    _saveableVariable->Initialize();
    _saveableVariable->ValueChangedEvent.Add(this, &CashAutomatizer::Refresh);
    _subscribed = true;
    Refresh(_saveableVariable->Value());
}

void CashAutomatizer::OnDestroy() {
    // The level may outlive the desk's object.
    if (_subscribed && _saveableVariable) _saveableVariable->ValueChangedEvent.Remove(this, &CashAutomatizer::Refresh);
}

void CashAutomatizer::Refresh(int level) {
    const bool automated = level > 0;
    // The desk recomputes its work status as the flag is set.
    if (_service) _service->SetIsAutomate(automated);
    if (_cashier) _cashier->SetActive(automated);
}

}  // namespace shopfloor
