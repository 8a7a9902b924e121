/*
 * Shows or hides one existing assistant by a saved count. Any count above zero activates the same
 * object, so 1 and 3 look alike here.
 */
#include "gamelogic/characters/AssistantSpawner.h"

namespace shopfloor {

void AssistantSpawner::Start() {
    if (!_assistantCountSaveableVariable || !_assistant) return;
    _assistantCountSaveableVariable->Initialize();
    _assistantCountSaveableVariable->ValueChangedEvent.Add(this, &AssistantSpawner::Refresh);
    _subscribed = true;
    _assistant->SetClientServices(_clientServices);
    _assistant->SetTakeResourcesPoints(_takeResourcesPoints);
    _assistant->SetWaitPoint(_waitPoint.Get());
    // Runs last, so the assistant has its services and points before this call can activate it.
    Refresh(_assistantCountSaveableVariable->Value());
}

void AssistantSpawner::OnDestroy() {
    // Start may have returned before subscribing.
    if (_subscribed && _assistantCountSaveableVariable) {
        _assistantCountSaveableVariable->ValueChangedEvent.Remove(this, &AssistantSpawner::Refresh);
    }
}

void AssistantSpawner::Refresh(int level) {
    _assistantsCount = level;
    if (_assistant) _assistant->GetSceneObject().SetActive(_assistantsCount > 0);
}

}  // namespace shopfloor
