/*
 * Sells levels of the upgradeable object for coins and keeps the price and the can-pay look
 * current. Awake takes the services and listens to the coins; Start subscribes to the level and,
 * below the maximum, to the previous machine. A tap runs from OnPointerDown through OnPointerUp to
 * Upgrade, and the level change then leads to OnLevelChanged. Two flags are kept apart: _isOn says
 * whether the upgrader is unlocked, _isActive whether the next level can be paid for.
 */
#include "gamelogic/machines/upgrades/MachineUpgrader.h"

#include <stdexcept>

#include "engine/platform/Haptics.h"
#include "utils/AbbrevationUtility.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

// The field holds a plain component, so the cast gives nullptr when it is unset or has no level.
IUpgreadable* MachineUpgrader::Upgreadable() const { return dynamic_cast<IUpgreadable*>(_upgreadableObject.Get()); }

void MachineUpgrader::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    if (!_gameVariables) throw std::logic_error("MachineUpgrader needs the game variables service");
    if (!_saveLoadService) throw std::logic_error("MachineUpgrader needs the save service");
    _gameVariables->ChangeCoinsCountEvent.Add(this, &MachineUpgrader::OnCoinsChanged);
}

void MachineUpgrader::Start() {
    IUpgreadable* target = Upgreadable();
    if (engine::Event<int>* changed = target ? target->LevelChangedEvent() : nullptr) {
        changed->Add(this, &MachineUpgrader::OnLevelChanged);
        // Also tells Upgrade that OnLevelChanged will be called by the event and need not be
        // called by hand.
        _listensToLevel = true;
    }
    if (target && target->Level() >= target->MaxLevel()) {
        // Nothing left to buy: the upgrader stays out of the way.
        GetSceneObject().SetActive(false);
        return;
    }
    RefreshActiveState();
    ShowPrice();
    // Without a previous machine the upgrader is on from the start; otherwise it waits unless that
    // machine is already created.
    SetIsOn(!_previousMachine || _previousMachine->IsCreated());
    if (_previousMachine) {
        _previousMachine->CreateMachineEvent.Add(this, &MachineUpgrader::OnPreviousMachineCreated);
        _listensToMachine = true;
    }
}

void MachineUpgrader::OnDestroy() {
    if (_gameVariables) _gameVariables->ChangeCoinsCountEvent.Remove(this, &MachineUpgrader::OnCoinsChanged);
    // The level's owner may be gone first, and its event with it.
    IUpgreadable* target = _listensToLevel ? Upgreadable() : nullptr;
    if (engine::Event<int>* changed = target ? target->LevelChangedEvent() : nullptr) {
        changed->Remove(this, &MachineUpgrader::OnLevelChanged);
    }
    if (_listensToMachine && _previousMachine) {
        _previousMachine->CreateMachineEvent.Remove(this, &MachineUpgrader::OnPreviousMachineCreated);
    }
}

void MachineUpgrader::SetIsOn(bool on) {
    _isOn = on;
    if (_body) _body->SetActive(on);
}

void MachineUpgrader::OnPreviousMachineCreated(Machine&) { SetIsOn(true); }

void MachineUpgrader::OnCoinsChanged(int) { RefreshActiveState(); }

// The level is read again from the target rather than taken from the argument, so a call by hand
// and one by the event act alike.
void MachineUpgrader::OnLevelChanged(int) {
    const IUpgreadable* target = Upgreadable();
    if (target && target->Level() >= target->MaxLevel()) {
        GetSceneObject().SetActive(false);
        return;
    }
    ShowPrice();
    RefreshActiveState();
}

// -1 stands for "nothing to sell": no target, the maximum reached, or no table entry for this
// level. Callers test for it because 0 is a valid price.
int MachineUpgrader::CurrentPrice() const {
    const IUpgreadable* target = Upgreadable();
    if (!target || target->Level() >= target->MaxLevel()) return -1;
    return PriceAt(_cost, target->Level());
}

void MachineUpgrader::RefreshActiveState() {
    const int price = CurrentPrice();
    // Coins equal to the price are enough: 100 coins can pay a price of 100.
    _isActive = price >= 0 && _gameVariables->CoinsCount() >= price;
    if (_activeState) _activeState->SetActive(_isActive);
    if (_deactiveState) _deactiveState->SetActive(!_isActive);
}

void MachineUpgrader::ShowPrice() {
    const int price = CurrentPrice();
    // With no price to show, the text keeps its last value.
    if (_costTextField && price >= 0)
        _costTextField->text = AbbrevationUtility::AbbreviateNumber(static_cast<float>(price));
}

void MachineUpgrader::OnPointerDown() {
    if (!_isOn) return;
    _isClicked = true;
    mouseDownTimeCode = GetTime().unscaledTime;
}

void MachineUpgrader::OnPointerUp() {
    // A release counts only after a press that began while the upgrader was on.
    if (!_isOn || !_isClicked) return;
    _isClicked = false;
    // Pressed at 10.0 s and released at 10.5 s still buys; at 10.6 s the press is dropped without
    // a haptic.
    if (GetTime().unscaledTime - mouseDownTimeCode > LongPressSeconds) return;
    const int price = CurrentPrice();
    if (!_isActive || price < 0) {
        engine::Haptics::Play(engine::HapticKind::Failure);
        return;
    }
    // The coins spent and the level they bought are saved as one.
    SaveTransaction transaction(*_saveLoadService);
    if (_gameVariables->TrySpendCoins(price)) {
        Upgrade();
    } else {
        engine::Haptics::Play(engine::HapticKind::Failure);
    }
}

void MachineUpgrader::Upgrade() {
    engine::Haptics::Play(engine::HapticKind::Success);
    IUpgreadable* target = Upgreadable();
    // Going from level 2 to 3 makes _cost[3] the next price, unless 3 is the maximum.
    target->SetLevel(target->Level() + 1);
    // A level that tells its changes has been followed already.
    if (!_listensToLevel) OnLevelChanged(target->Level());
}

}  // namespace shopfloor
