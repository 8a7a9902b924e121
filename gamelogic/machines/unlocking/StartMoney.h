#pragma once
// The pile of money a fresh install begins with. Picking up any of it opens
// the first machine for purchase and marks the start money as collected, so
// it never shows again; the component's object goes 10 s later.
#include <string>
#include <vector>

#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "gamelogic/machines/unlocking/Machine.h"

namespace shopfloor {

class ISaveLoadService;

class StartMoney : public engine::Component {
public:
    // Shared with the tutorial: collecting the start money also ends it.
    static constexpr const char* IsStartMoneyCollectedSaveKey = "IsStartMoneyCollected";

    static void Describe(engine::Fields<StartMoney>& f) {
        f.Field("_cost", &StartMoney::_cost);
        f.Field("_firstMachine", &StartMoney::_firstMachine).Required();
        f.Field("_moneyCollection", &StartMoney::_moneyCollection).Required();
        f.Field("_moneyItems", &StartMoney::_moneyItems).Required();
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemRemove(Item* item);
    engine::Routine DestroyLater();

    int _cost = 0;
    engine::Ref<Machine> _firstMachine;
    engine::Ref<ItemsCollection> _moneyCollection;
    std::vector<engine::Ref<Item>> _moneyItems;
    ISaveLoadService* _saveLoadService = nullptr;
    bool _subscribed = false;
};

}  // namespace shopfloor
