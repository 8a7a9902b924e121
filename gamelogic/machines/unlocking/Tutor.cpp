/*
 * Runs the tutorial as a routine that moves one arrow from goal to goal. The initial machine's
 * event leads to SelectStage, which looks at the three collections and starts Stages at the first
 * empty one. When the last goal is met, Finish stores the key, removes the arrow and schedules the
 * object's own removal.
 */
#include "gamelogic/machines/unlocking/Tutor.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "gamelogic/machines/unlocking/IBorderArrowFactory.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void Tutor::Awake() {
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    _arrowFactory = AllServices::Container().Single<IBorderArrowFactory>();
    if (!_saveLoadService) throw std::logic_error("Tutor needs the save service");
    if (!_arrowFactory) throw std::logic_error("Tutor needs the border arrow factory");
    if (_saveLoadService->LoadBool(IsTutorEndSaveKey, false)) {
        // Set before the object is destroyed, so a machine event that still arrives is ignored by
        // OnInitMachineCreated.
        _tutorComplete = true;
        GetWorld().Destroy(&GetSceneObject());
    }
    _initMachine->CreateMachineEvent.Add(this, &Tutor::OnInitMachineCreated);
}

void Tutor::OnDestroy() {
    if (_initMachine) _initMachine->CreateMachineEvent.Remove(this, &Tutor::OnInitMachineCreated);
    if (_arrow) GetWorld().Destroy(&_arrow->GetSceneObject());
}

void Tutor::OnInitMachineCreated(Machine&) {
    if (_tutorComplete) return;
    // The machine announces itself again on a later start or a second build:
    // one arrow and one stage at a time.
    if (!_arrow) _arrow = _arrowFactory->CreateArrow();
    _arrow->SetTarget(_resourcesPoint.Get());
    // Hidden until a stage shows it, since SelectStage may find no stage to run.
    _arrow->GetSceneObject().SetActive(false);
    SelectStage();
}

void Tutor::SelectStage() {
    // 0 means no collection is empty, and then no routine starts. With items on the player and an
    // empty washer, the result is 2.
    int first = 0;
    if (_playerItemsCollection->IsEmpty()) {
        first = 1;
    } else if (_washerItemsCollection->IsEmpty()) {
        first = 2;
    } else if (_moneyCollection->IsEmpty()) {
        first = 3;
    }
    // A routine left from an earlier event would move the same arrow, so it is stopped first.
    StopRoutine(_stage);
    if (first != 0) _stage = StartRoutine(Stages(first));
}

engine::Routine Tutor::Stages(int first) {
    const Goal goals[] = {{_resourcesPoint.Get(), _playerItemsCollection.Get()},
                          {_washerPoint.Get(), _washerItemsCollection.Get()},
                          {_cashPoint.Get(), _moneyCollection.Get()}};
    for (int stage = first; stage <= 3; ++stage) {
        // Stages count from 1 and the array from 0: stage 2 uses goals[1], the washer.
        const Goal& goal = goals[stage - 1];
        _arrow->SetTarget(goal.target);
        _arrow->GetSceneObject().SetActive(true);
        while (goal.collection->IsEmpty()) co_await engine::WaitForNextFrame{};
    }
    _arrow->GetSceneObject().SetActive(false);
    Finish();
}

void Tutor::Finish() {
    _saveLoadService->SaveBool(IsTutorEndSaveKey, true);
    _tutorComplete = true;
    if (_arrow) GetWorld().Destroy(&_arrow->GetSceneObject());
    // Cleared so that OnDestroy, 10 s later, does not destroy the arrow a second time.
    _arrow = nullptr;
    StartRoutine(DestroyLater());
}

engine::Routine Tutor::DestroyLater() {
    co_await engine::WaitForSeconds{10};
    GetWorld().Destroy(&GetSceneObject());
}

}  // namespace shopfloor
