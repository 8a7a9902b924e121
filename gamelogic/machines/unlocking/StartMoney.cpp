/*
 * Fills the start money pile and turns the first removal from it into progress. Awake destroys the
 * object when the saved key says the money was collected. Otherwise Start registers the items and
 * then listens to the pile, and OnItemRemove opens the machine, stores the key and starts the
 * delayed removal.
 */
#include "gamelogic/machines/unlocking/StartMoney.h"

#include <stdexcept>

#include "core/items/ItemProperty.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void StartMoney::Awake() {
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    if (!_saveLoadService) throw std::logic_error("StartMoney needs the save service");
    if (_saveLoadService->LoadBool(IsStartMoneyCollectedSaveKey, false)) GetWorld().Destroy(&GetSceneObject());
}

void StartMoney::Start() {
    if (Item* last = _moneyItems.back().Get()) {
        // Only the last item is given _cost; the others keep the value they came with.
        if (auto* money = last->GetProperty<MoneyProperty>()) money->Cost = _cost;
    }
    for (const auto& item : _moneyItems) {
        if (!item) continue;
        if (_moneyCollection->TryRegisterItem(item.Get(), false)) _moneyCollection->TryAddItem(item.Get());
    }
    // Listening begins after the pile is filled, so nothing that happens during filling can open
    // the machine.
    _moneyCollection->ItemRemoveEvent.Add(this, &StartMoney::OnItemRemove);
    _subscribed = true;
}

void StartMoney::OnDestroy() {
    if (_subscribed && _moneyCollection) _moneyCollection->ItemRemoveEvent.Remove(this, &StartMoney::OnItemRemove);
}

void StartMoney::OnItemRemove(Item*) {
    SaveTransaction transaction(*_saveLoadService);  // the machine opens with the key
    _firstMachine->OpenMachine();
    _saveLoadService->SaveBool(IsStartMoneyCollectedSaveKey, true);
    StartRoutine(DestroyLater());
}

engine::Routine StartMoney::DestroyLater() {
    co_await engine::WaitForSeconds{10};
    GetWorld().Destroy(&GetSceneObject());
}

}  // namespace shopfloor
