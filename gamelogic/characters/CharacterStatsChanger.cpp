/*
 * Looks up the player's stack size and walking speed by level and writes them to the items
 * collection and the navigation agent. Start registers for events and runs both refreshes once;
 * after that each level change runs its own refresh, and the boost events run the speed one alone.
 * OnDestroy takes back what Start registered.
 */
#include "gamelogic/characters/CharacterStatsChanger.h"

#include "core/items/ItemsCollection.h"
#include "infrastructure/events/EventManager.h"

namespace shopfloor {

namespace {
// Start and OnDestroy both loop over this list, so registering and unregistering stay in step. A
// type added here also needs a case in OnClientEventHandler to have an effect.
constexpr ClientEventType kHandledEvents[] = {ClientEventType::OnClickTryProp, ClientEventType::PropEnd,
                                              ClientEventType::UseSpeedProp, ClientEventType::EndSpeedProp};
}

void CharacterStatsChanger::Start() {
    for (ClientEventType type : kHandledEvents) EventManager::Instance().RegisterClientEventListener(type, this);
    _powerSaveableVariable->Initialize();
    _speedSaveableVariable->Initialize();
    _powerSaveableVariable->ValueChangedEvent.Add(this, &CharacterStatsChanger::OnPowerChanged);
    _speedSaveableVariable->ValueChangedEvent.Add(this, &CharacterStatsChanger::OnSpeedChanged);
    _started = true;
    RefreshPower();
    RefreshSpeed();
}

void CharacterStatsChanger::OnDestroy() {
    if (!_started) return;
    for (ClientEventType type : kHandledEvents) EventManager::Instance().UnRegisterClientEventListener(type, this);
    // The levels may outlive the player's object.
    if (_powerSaveableVariable)
        _powerSaveableVariable->ValueChangedEvent.Remove(this, &CharacterStatsChanger::OnPowerChanged);
    if (_speedSaveableVariable)
        _speedSaveableVariable->ValueChangedEvent.Remove(this, &CharacterStatsChanger::OnSpeedChanged);
}

void CharacterStatsChanger::OnPowerChanged(int) { RefreshPower(); }

void CharacterStatsChanger::OnSpeedChanged(int) { RefreshSpeed(); }

// When the lookup fails, the capacity already set stays in force.
void CharacterStatsChanger::RefreshPower() {
    int size = 0;
    if (TryGetByLevel(_powerByLevelValues, _powerSaveableVariable->Value(), size, *this, "_powerByLevelValues")) {
        _itemsCollection->SetSize(size);
    }
}

// Works from the table value, not from the agent's present speed, so boosts do not pile up: with a
// table speed of 4, two UseSpeedProp events in a row both give 8, and EndSpeedProp gives 4 again.
void CharacterStatsChanger::RefreshSpeed(float factor) {
    float speed = 0;
    if (TryGetByLevel(_speedByLevelValues, _speedSaveableVariable->Value(), speed, *this, "_speedByLevelValues")) {
        _agent->speed = speed * factor;
    }
}

void CharacterStatsChanger::OnClientEventHandler(ClientEventType type, const std::vector<std::any>&) {
    switch (type) {
        case ClientEventType::UseSpeedProp: RefreshSpeed(2); break;
        case ClientEventType::EndSpeedProp: RefreshSpeed(); break;
        default: break;  // OnClickTryProp, PropEnd: nothing to change
    }
}

}  // namespace shopfloor
