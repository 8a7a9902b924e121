#pragma once
// A sink for money: each money item that arrives in its collection is turned
// into coins at once (times the earn rate), and one frame later vanishes with
// an optional effect.
#include <string>

#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/IAssetProvider.h"

namespace shopfloor {

class MoneyCollector : public engine::Component {
public:
    static void Describe(engine::Fields<MoneyCollector>& f) {
        f.Field("_itemsCollection", &MoneyCollector::_itemsCollection).Required();
        f.Field("_fxPrefab", &MoneyCollector::_fxPrefab).TemplatePath();
    }

    engine::Ref<ItemsCollection> _itemsCollection;
    // Template of the effect played where a money item vanishes; empty for none.
    std::string _fxPrefab;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnItemAdded(Item* item);
    engine::Routine Collect(engine::Ref<Item> item, int cost);

    IGameVariables* _gameVariables = nullptr;
    IAssetProvider* _assetProvider = nullptr;
};

}  // namespace shopfloor
