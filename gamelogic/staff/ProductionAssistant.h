#pragma once
// Staff: the assistants that stock the stations and work the cash desk, and
// the spawner that hires them.
//
// A worker that carries resource boxes from the resource points to the
// stations on its own: it fetches until its stack is full, walks to the first
// station with room, and idles at its wait point when nothing is to be done.
// The boxes change hands through take areas at the points it stands on.
#include <vector>

#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/staff/AssistantState.h"
#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

class AgentMover;
class ClientService;

class ProductionAssistant : public engine::Component {
public:
    const std::vector<engine::Ref<CustomClientService>>& ClientServices() const { return _clientServices; }
    void SetClientServices(std::vector<engine::Ref<CustomClientService>> value) { _clientServices = std::move(value); }
    const std::vector<engine::Ref<engine::SceneObject>>& TakeResourcesPoints() const { return _takeResourcesPoints; }
    void SetTakeResourcesPoints(std::vector<engine::Ref<engine::SceneObject>> value) {
        _takeResourcesPoints = std::move(value);
    }
    engine::SceneObject* WaitPoint() const { return _waitPoint.Get(); }
    void SetWaitPoint(engine::SceneObject* value) { _waitPoint = value; }

    AssistantState State() const { return _state; }
    ItemsCollection* Stack() const { return _itemsCollection.Get(); }
    AgentMover* Mover() const { return _mover; }
    // The pause at a pile or a station before the next errand.
    float WaitTime() const { return _waitTime; }
    // The station being supplied, or none.
    ClientService* SelectedClientService() const { return _selectedClientService.Get(); }
    engine::SceneObject* SelectedTakeResourcesPoint() const { return _selectedTakeResourcesPoint.Get(); }

    static void Describe(engine::Fields<ProductionAssistant>& f) {
        using P = ProductionAssistant;
        f.Field("_itemsCollection", &P::_itemsCollection).Required();
        f.Field("_waitTime", &P::_waitTime).Field("_minMoveTime", &P::_minMoveTime);
        f.Field("_clientServices", &P::_clientServices);
        f.Field("_takeResourcesPoints", &P::_takeResourcesPoints);
        f.Field("_waitPoint", &P::_waitPoint);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ChangeState();
    CustomClientService* ChooseClientService() const;
    engine::SceneObject* ChooseTakeResourcesPoint() const;
    void GoTaking();
    void GoTo(engine::SceneObject* place);

    engine::Ref<ItemsCollection> _itemsCollection;
    float _waitTime = 1;
    float _minMoveTime = 1;
    std::vector<engine::Ref<CustomClientService>> _clientServices;
    std::vector<engine::Ref<engine::SceneObject>> _takeResourcesPoints;
    engine::Ref<engine::SceneObject> _waitPoint;

    AssistantState _state = AssistantState::WAIT;
    AgentMover* _mover = nullptr;
    float _waitTimer = 0;
    float _moveTimer = 0;
    engine::Ref<ClientService> _selectedClientService;
    engine::Ref<engine::SceneObject> _selectedTakeResourcesPoint;
};

}  // namespace shopfloor
