#pragma once
// Hands the production assistant its stations and points, and shows it once
// the assistant-count upgrade reaches `_fromCount` (1 unless set: a room
// with two or three assistants has a spawner for each, the second from 2).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/staff/ProductionAssistant.h"
#include "gamelogic/machines/stations/CustomClientService.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

class AssistantSpawner : public engine::Component {
public:
    int AssistantsCount() const { return _assistantsCount; }
    ProductionAssistant* Assistant() const { return _assistant.Get(); }

    static void Describe(engine::Fields<AssistantSpawner>& f) {
        using S = AssistantSpawner;
        f.Field("_assistantCountSaveableVariable", &S::_assistantCountSaveableVariable).Required();
        f.Field("_assistant", &S::_assistant).Required();
        f.Field("_clientServices", &S::_clientServices);
        // Without a point to fetch from the assistant cannot work.
        f.Field("_takeResourcesPoints", &S::_takeResourcesPoints).Required();
        f.Field("_waitPoint", &S::_waitPoint).Required();
        f.Field("_fromCount", &S::_fromCount).Check([](const S& s) {
            return s._fromCount >= 1 ? std::string() : "must be 1 or more, not " + std::to_string(s._fromCount);
        });
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh(int level);

    engine::Ref<SaveableVariable> _assistantCountSaveableVariable;
    engine::Ref<ProductionAssistant> _assistant;
    std::vector<engine::Ref<CustomClientService>> _clientServices;
    std::vector<engine::Ref<engine::SceneObject>> _takeResourcesPoints;
    engine::Ref<engine::SceneObject> _waitPoint;
    int _assistantsCount = 0;
    int _fromCount = 1;
    bool _subscribed = false;
};

// For the scene checks: "" when every production assistant of the scene has
// resource points of its own or a spawner that hands it some; else one line
// naming the first assistant that has none.
std::string FindAssistantsWithoutResourcePoints(const std::vector<std::unique_ptr<engine::SceneObject>>& roots);

}  // namespace shopfloor
