#include "gamelogic/machines/unlocking/SpendMoneyArea.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/items/IItemsFactory.h"
#include "core/items/Item.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gamelogic/characters/Player.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

namespace {
// Frame times do not add up exactly in floats: 0.1 s less six 1/60 s frames
// leaves a few nanoseconds. A timer this close to its end has run out, so that
// 60 Hz pays every 6 frames and not every 7.
constexpr float kTimerSlack = 1e-5f;
}  // namespace

void SpendMoneyArea::Awake() {
    _gameVariable = AllServices::Container().Single<IGameVariables>();
    _itemFactory = AllServices::Container().Single<IItemsFactory>();
    _saveLoadService = AllServices::Container().Single<ISaveLoadService>();
    if (!_saveLoadService) throw std::logic_error("SpendMoneyArea needs the save service");
    if (!_gameVariable) throw std::logic_error("SpendMoneyArea needs the game variables service");
    if (!_itemFactory) throw std::logic_error("SpendMoneyArea needs the items factory service");
}

void SpendMoneyArea::Update() {
    if (_spendCollDownTimer > kTimerSlack) _spendCollDownTimer -= GetTime().deltaTime;
    if (_player) Work();
}

void SpendMoneyArea::Work() {
    if (_machineActivator->IsTargetSumReached() || _spendCollDownTimer > kTimerSlack) return;
    if (_startSpendTimer < _startSpendDelay - kTimerSlack) {
        _startSpendTimer += GetTime().deltaTime;
        return;
    }
    const int cost = _machineActivator->Cost();
    int payment = static_cast<int>(std::ceil(static_cast<float>(cost) / 6.0f));
    payment = std::clamp(payment, 0, std::max(0, _gameVariable->CoinsCount()));
    payment = std::clamp(payment, 0, std::max(0, cost - _machineActivator->CurrentSum()));
    if (payment > 0) {
        // The coins and the sum they pay in (and, at the price, the machine
        // and what it opens) are saved as one.
        SaveTransaction transaction(*_saveLoadService);
        if (_gameVariable->TrySpendCoins(payment)) {
            ShowPayment();
            _spendCollDownTimer = _spendMoneyCollDown;
            _machineActivator->AddMoney(payment);
        } else {
            engine::Log::Info(NotEnoughCoinsLog);
        }
        return;
    }
    if (CanShowPanel) {
        CanShowPanel = false;
        EventManager::Instance().DispatchClientEvent(ClientEventType::OpenAddMoneyPanel);
    }
    engine::Log::Info(NotEnoughCoinsLog);
}

void SpendMoneyArea::ShowPayment() {
    const engine::Vector3 at = _player->GetSceneObject().Position() + engine::Vector3{0, 2, 0};
    Item* item = _itemFactory->CreateMoneyItem(at, 0);
    // A full pile has no slot for the picture; it must not stay lying about.
    if (!_moneyCollection->TryRegisterItem(item, false)) GetWorld().Destroy(&item->GetSceneObject());
}

void SpendMoneyArea::OnTriggerEnter(engine::Collider& other) {
    Player* player = other.GetSceneObject().GetComponent<Player>();
    if (!player) return;
    _player = player;
    _zone->SetIsActive(true);
    CanShowPanel = true;
}

void SpendMoneyArea::OnTriggerExit(engine::Collider& other) {
    if (!other.GetSceneObject().GetComponent<Player>()) return;
    _player = nullptr;
    _startSpendTimer = 0;
    _zone->SetIsActive(false);
    CanShowPanel = false;
}

}  // namespace shopfloor
