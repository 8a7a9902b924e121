/*
 * Passes the stations, resource points and wait point to one assistant, then lets the saved
 * upgrade level decide whether its object is active. Start does this once, and later level changes
 * arrive through Refresh. The free function checks a loaded scene for assistants left without
 * points.
 */
#include "gamelogic/staff/AssistantSpawner.h"

#include <algorithm>

namespace shopfloor {

void AssistantSpawner::Start() {
    if (!_assistantCountSaveableVariable || !_assistant) return;
    _assistantCountSaveableVariable->Initialize();
    _assistantCountSaveableVariable->ValueChangedEvent.Add(this, &AssistantSpawner::Refresh);
    _subscribed = true;
    _assistant->SetClientServices(_clientServices);
    _assistant->SetTakeResourcesPoints(_takeResourcesPoints);
    _assistant->SetWaitPoint(_waitPoint.Get());
    // The event reports only later changes, so the current level is applied by hand, after the
    // assistant has its stations and points.
    Refresh(_assistantCountSaveableVariable->Value());
}

void AssistantSpawner::OnDestroy() {
    if (_subscribed && _assistantCountSaveableVariable) {
        _assistantCountSaveableVariable->ValueChangedEvent.Remove(this, &AssistantSpawner::Refresh);
    }
}

void AssistantSpawner::Refresh(int level) {
    _assistantsCount = level;
    // With `_fromCount` 2, level 1 keeps the assistant inactive and level 2 activates it.
    if (_assistant) _assistant->GetSceneObject().SetActive(_assistantsCount >= _fromCount);
}

std::string FindAssistantsWithoutResourcePoints(const std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
    std::vector<ProductionAssistant*> assistants;
    std::vector<AssistantSpawner*> spawners;
    for (const auto& root : roots) {
        root->GetComponentsInChildren(assistants, true);
        root->GetComponentsInChildren(spawners, true);
    }
    // Runs after all roots are gathered, since an assistant and its spawner may sit under
    // different ones.
    for (const ProductionAssistant* assistant : assistants) {
        if (!assistant->TakeResourcesPoints().empty()) continue;
        const bool handed = std::any_of(spawners.begin(), spawners.end(), [&](const AssistantSpawner* spawner) {
            return spawner->Assistant() == assistant;
        });
        if (!handed) {
            return "object \"" + assistant->GetSceneObject().Path() +
                   "\", component ProductionAssistant, field \"_takeResourcesPoints\": empty, and no AssistantSpawner "
                   "hands it resource points; an assistant needs at least one to fetch from";
        }
    }
    return {};
}

}  // namespace shopfloor
