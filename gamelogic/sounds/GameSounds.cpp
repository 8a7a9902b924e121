/*
 * Turns shop events into one-shot effects and switches the music's mute. Awake subscribes to
 * coins, levels, clicks and client events, while Start adds the player's stack and the machines in
 * the scene. The handlers pick a clip name and leave it to Play to decide whether it is heard.
 * OnDestroy takes the subscriptions back in the same two groups.
 */
#include "gamelogic/sounds/GameSounds.h"

#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void GameSounds::Awake() {
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (_gameVariables) {
        // Read before subscribing, so the first change is compared with the real balance: from 50
        // to 40 plays "Pay", where a start of 0 would give "Coin".
        _coins = _gameVariables->CoinsCount();
        _gameVariables->ChangeCoinsCountEvent.Add(this, &GameSounds::OnCoins);
        _gameVariables->ChangeLevelNumberEvent.Add(this, &GameSounds::OnLevel);
    }
    engine::UiButton::AnyClickEvent(GetWorld()).Add(this, &GameSounds::OnClick);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::OnClickTryProp, this);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::TurnOffMusic, this);
    EventManager::Instance().RegisterClientEventListener(ClientEventType::TurnOnMusic, this);
}

void GameSounds::Start() {
    _started = true;
    _startedAt = GetTime().unscaledTime;
    if (_music && !RavoTool::IsSound()) _music->mute = true;
    if (_playerStack) {
        _playerStack->ItemAddedEvent.Add(this, &GameSounds::OnItemAdded);
        _playerStack->ItemRemoveEvent.Add(this, &GameSounds::OnItemRemoved);
    }
    for (Machine* machine : GetWorld().FindObjectsOfType<Machine>(true)) {
        machine->CreateMachineEvent.Add(this, &GameSounds::OnMachineCreated);
        // Kept so that OnDestroy can unsubscribe from exactly these machines; the list is filled
        // only here.
        _machines.emplace_back(machine);
    }
}

void GameSounds::OnDestroy() {
    if (_gameVariables) {
        _gameVariables->ChangeCoinsCountEvent.Remove(this, &GameSounds::OnCoins);
        _gameVariables->ChangeLevelNumberEvent.Remove(this, &GameSounds::OnLevel);
    }
    engine::UiButton::AnyClickEvent(GetWorld()).Remove(this, &GameSounds::OnClick);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::OnClickTryProp, this);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::TurnOffMusic, this);
    EventManager::Instance().UnRegisterClientEventListener(ClientEventType::TurnOnMusic, this);
    // The stack and machine subscriptions exist only once Start has run.
    if (!_started) return;
    if (_playerStack) {
        _playerStack->ItemAddedEvent.Remove(this, &GameSounds::OnItemAdded);
        _playerStack->ItemRemoveEvent.Remove(this, &GameSounds::OnItemRemoved);
    }
    for (const auto& machine : _machines) {
        if (machine) machine->CreateMachineEvent.Remove(this, &GameSounds::OnMachineCreated);
    }
}

void GameSounds::Play(const std::string& clip) {
    if (!_audio || !RavoTool::IsVertial()) return;
    const double now = GetTime().unscaledTime;
    for (auto& [name, at] : _lastPlayed) {
        if (name != clip) continue;
        // A dropped play leaves its time untouched, so the gap counts from the last one let
        // through: after a play at 0.00 s, 0.04 s is dropped and 0.07 s sounds.
        if (now - at < kMinGap) return;
        at = now;
        _audio->PlayOneShot(clip);
        return;
    }
    // First play of this clip: nothing to wait for, and its entry starts here.
    _lastPlayed.emplace_back(clip, now);
    _audio->PlayOneShot(clip);
}

// Only the direction of the change matters; an unchanged balance is silent.
void GameSounds::OnCoins(int coins) {
    const int before = _coins;
    _coins = coins;
    if (coins > before) Play("Coin");
    if (coins < before) Play("Pay");
}

void GameSounds::OnLevel(int) { Play("LevelUp"); }

void GameSounds::OnMachineCreated(Machine&) {
    // With a settle time of 1.5, a machine raising its event 1.0 s after Start is silent, one at
    // 1.5 s is heard.
    if (GetTime().unscaledTime - _startedAt >= _settleTime) Play("Build");
}

void GameSounds::OnItemAdded(Item*) { Play("PickUp"); }
void GameSounds::OnItemRemoved(Item*) { Play("Drop"); }
void GameSounds::OnClick() { Play("Click"); }

void GameSounds::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    if (type == ClientEventType::OnClickTryProp) Play("Boost");
    if (type == ClientEventType::TurnOffMusic && _music) _music->mute = true;
    if (type == ClientEventType::TurnOnMusic && _music) _music->mute = false;
}

}  // namespace shopfloor
