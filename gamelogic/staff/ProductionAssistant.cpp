/*
 * Runs the assistant as a state machine: Update watches for the end of the current state, and
 * ChangeState picks the next errand. The usual round is WAIT with an empty stack, TAKE_ITEMS until
 * it is full, MOVE to a station, then WAIT again while the boxes are handed over. GoTaking and
 * GoTo start the walks and set the state.
 */
#include "gamelogic/staff/ProductionAssistant.h"

#include <stdexcept>

#include "gamelogic/characters/AgentMover.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

void ProductionAssistant::Awake() {
    _mover = GetComponent<AgentMover>();
    if (!_mover) {
        throw std::logic_error("ProductionAssistant on \"" + GetSceneObject().Path() +
                               "\" has no AgentMover on its object");
    }
}

// The first decision comes after one wait.
void ProductionAssistant::Start() { _waitTimer = _waitTime; }

void ProductionAssistant::Update() {
    const float delta = GetTime().deltaTime;
    switch (_state) {
        case AssistantState::WAIT:
            _waitTimer -= delta;
            if (_waitTimer < 0) ChangeState();
            break;
        case AssistantState::MOVE:
            _moveTimer -= delta;
            // Both must hold: the minimum time keeps a walk from ending in its first moments, even
            // if the mover already reports its end.
            if (_moveTimer < 0 && _mover->IsMoveEnd()) ChangeState();
            break;
        case AssistantState::TAKE_ITEMS:
            // A stack that never fills keeps the assistant at the resource point.
            if (_itemsCollection && _itemsCollection->IsFool()) ChangeState();
            break;
    }
}

void ProductionAssistant::ChangeState() {
    switch (_state) {
        case AssistantState::WAIT: {
            if (_itemsCollection->IsEmpty()) {
                GoTaking();
                return;
            }
            if (CustomClientService* station = ChooseClientService()) {
                _selectedClientService = station;
                GoTo(station->AssistantConnectionPoint());
                return;
            }
            _selectedClientService = nullptr;
            // No station has room: a stack with 3 of 5 boxes is topped up, a full one goes to the
            // wait point.
            if (!_itemsCollection->IsFool()) {
                GoTaking();
            } else {
                GoTo(_waitPoint.Get());
            }
            return;
        }
        case AssistantState::MOVE:
            _state = AssistantState::WAIT;
            _waitTimer = _waitTime;
            return;
        case AssistantState::TAKE_ITEMS: {
            // Chosen only now, because stations may have filled up or opened while the boxes were
            // gathered.
            CustomClientService* station = ChooseClientService();
            _selectedClientService = station;
            GoTo(station ? station->AssistantConnectionPoint() : _waitPoint.Get());
            return;
        }
    }
}

CustomClientService* ProductionAssistant::ChooseClientService() const {
    // List order is priority: the first active station with room wins, however far away.
    for (const auto& station : _clientServices) {
        if (station && station->GetSceneObject().ActiveInHierarchy() && !station->IsResourcesFool())
            return station.Get();
    }
    return nullptr;
}

engine::SceneObject* ProductionAssistant::ChooseTakeResourcesPoint() const {
    const engine::Vector3 here = GetSceneObject().Position();
    engine::SceneObject* best = nullptr;
    float bestDistance = 0;
    for (const auto& point : _takeResourcesPoints) {
        if (!point || !point->ActiveInHierarchy()) continue;
        // Squared lengths order the same as real ones, 9 before 16 for 3 and 4, and need no root.
        const float distance = (point->Position() - here).SqrMagnitude();
        // On equal distances the later point wins.
        if (!best || distance <= bestDistance) {
            best = point.Get();
            bestDistance = distance;
        }
    }
    // With no active point, the first in the list serves as the target.
    if (!best && !_takeResourcesPoints.empty()) best = _takeResourcesPoints.front().Get();
    return best;
}

void ProductionAssistant::GoTaking() {
    _selectedTakeResourcesPoint = ChooseTakeResourcesPoint();
    _moveTimer = _minMoveTime;
    if (_selectedTakeResourcesPoint) _mover->MoveToPos(_selectedTakeResourcesPoint->Position());
    // Set as the walk begins, so a stack that fills on the way ends the errand early.
    _state = AssistantState::TAKE_ITEMS;
}

// Without a place no walk is ordered, but the state still passes through MOVE back to WAIT.
void ProductionAssistant::GoTo(engine::SceneObject* place) {
    _moveTimer = _minMoveTime;
    if (place) _mover->MoveToPos(place->Position());
    _state = AssistantState::MOVE;
}

}  // namespace shopfloor
