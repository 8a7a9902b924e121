/*
 * Switches between two popup layouts by whether a saved level is above zero, once at start and
 * again whenever the variable reports a change.
 */
#include "gamelogic/machines/upgrades/UpgradePopupTabsActivator.h"

namespace shopfloor {

void UpgradePopupTabsActivator::Awake() {
    if (_saveableVariable) _saveableVariable->ValueChangedEvent.Add(this, &UpgradePopupTabsActivator::Refresh);
}

void UpgradePopupTabsActivator::Start() {
    if (!_saveableVariable) return;
    // Initialized before the read, so the first layout does not depend on which component starts
    // first.
    _saveableVariable->Initialize();
    Refresh(_saveableVariable->Value());
}

void UpgradePopupTabsActivator::OnDestroy() {
    if (_saveableVariable) _saveableVariable->ValueChangedEvent.Remove(this, &UpgradePopupTabsActivator::Refresh);
}

void UpgradePopupTabsActivator::Refresh(int level) {
    _isLongActive = level > 0;
    if (_longTab) _longTab->SetActive(_isLongActive);
    if (_shortTab) _shortTab->SetActive(!_isLongActive);
}

}  // namespace shopfloor
