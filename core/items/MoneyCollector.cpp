/*
 * Credits coins for money arriving in a collection, then removes the item a frame later. Awake
 * looks up the services and subscribes; OnItemAdded ignores items without a MoneyProperty and
 * starts a Collect routine for the others.
 */
#include "core/items/MoneyCollector.h"

#include <stdexcept>

#include "core/items/ItemProperty.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void MoneyCollector::Awake() {
    Debuger::Log("物品名称：" + GetSceneObject().Name());
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("MoneyCollector: IGameVariables is not registered");
    // A missing provider is accepted here, since it is needed only when an effect is set; Collect
    // checks it at that point.
    _assetProvider = AllServices::Container().Single<IAssetProvider>();
    _itemsCollection->ItemAddedEvent.Add(this, &MoneyCollector::OnItemAdded);
}

void MoneyCollector::OnDestroy() {
    if (_itemsCollection) _itemsCollection->ItemAddedEvent.Remove(this, &MoneyCollector::OnItemAdded);
}

void MoneyCollector::OnItemAdded(Item* item) {
    // The property component itself, not the item's dictionary: that is what marks money.
    auto* money = item->GetSceneObject().GetComponent<MoneyProperty>();
    if (!money) return;
    StartRoutine(Collect(item, money->Cost));
}

engine::Routine MoneyCollector::Collect(engine::Ref<Item> item, int cost) {
    // Credited before the wait, so the coins count even if the item is destroyed before the next
    // frame.
    if (cost != 0) _gameVariables->AddCoins(cost);
    co_await engine::WaitForNextFrame{};
    if (!item) co_return;
    if (!_fxPrefab.empty()) {
        if (!_assetProvider) throw std::logic_error("MoneyCollector: IAssetProvider is not registered");
        engine::SceneObject& at = item->GetSceneObject();
        engine::SceneObject* fx = _assetProvider->Instantiate(_fxPrefab, at.Position());
        fx->SetRotation(at.Rotation());
    }
    // Removing before disposing raises ItemRemoveEvent, which destruction alone would not do.
    if (_itemsCollection) _itemsCollection->RemoveItem(item.Get());
    item->Dispose();
}

}  // namespace shopfloor
