#pragma once
// The purchase spot's floor trigger. While the player stands on it, coins go
// into the machine's price: after _startSpendDelay seconds of standing, one
// payment of ceil(cost / 6) every _spendMoneyCollDown seconds, limited by the
// coins at hand and the price still missing. Each payment sends a money item
// worth nothing flying into the spot, as a picture of the payment. A player
// without coins is offered the add-money panel once per visit.
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/unlocking/ActivatableZone.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"

namespace shopfloor {

class IGameVariables;
class IItemsFactory;
class ISaveLoadService;
class Player;

class SpendMoneyArea : public engine::Component {
public:
    static constexpr const char* NotEnoughCoinsLog = "==金币不足==";

    // Whether this visit may still ask for the add-money panel.
    bool CanShowPanel = false;

    MachineActivator* Activator() const { return _machineActivator.Get(); }

    static void Describe(engine::Fields<SpendMoneyArea>& f) {
        f.Field("_machineActivator", &SpendMoneyArea::_machineActivator).Required();
        f.Field("_moneyCollection", &SpendMoneyArea::_moneyCollection).Required();
        f.Field("_zone", &SpendMoneyArea::_zone).Required();
        f.Field("_startSpendDelay", &SpendMoneyArea::_startSpendDelay);
        f.Field("_spendMoneyCollDown", &SpendMoneyArea::_spendMoneyCollDown);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Work();
    void ShowPayment();

    engine::Ref<MachineActivator> _machineActivator;
    engine::Ref<ItemsCollection> _moneyCollection;
    engine::Ref<ActivatableZone> _zone;
    float _startSpendDelay = 0.5f;
    float _spendMoneyCollDown = 0.1f;
    float _spendCollDownTimer = 0;
    float _startSpendTimer = 0;
    IGameVariables* _gameVariable = nullptr;
    IItemsFactory* _itemFactory = nullptr;
    ISaveLoadService* _saveLoadService = nullptr;
    engine::Ref<Player> _player;
};

}  // namespace shopfloor
