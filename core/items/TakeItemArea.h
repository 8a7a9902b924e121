#pragma once
// Moves items, one at a time, from the givers in a trigger volume into one
// taker. The givers are kept in the order they came into range; the first one
// with an item the taker accepts is used until it has none left. Each take
// waits the taker's cool-down times the giver's multiplier. With
// _takeFromWalkers off, givers on walking characters (objects with a
// navigation agent: the player, assistants) are not taken from: carriers
// hand their stacks to stations, never to each other.
#include <vector>

#include "core/items/IItemGiver.h"
#include "core/items/Item.h"
#include "core/items/ItemTaker.h"
#include "core/items/TriggerObserver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class TakeItemArea : public engine::Component {
public:
    engine::Event<> CollectingStatusChangedEvent;
    engine::Event<> ChangeGiverEvent;

    bool IsCollecting() const { return _isCollecting; }
    IItemGiver* ItemGiver() const { return _currentGiver.Get(); }
    // Choosing another giver restarts the cool-down; the same one changes nothing.
    void SetItemGiver(IItemGiver* value);
    // 0 right after a giver is chosen, 1 when the take is due.
    float TakeProgress() const;

    static void Describe(engine::Fields<TakeItemArea>& f) {
        f.Field("_triggerObserver", &TakeItemArea::_triggerObserver).Required();
        f.Field("_itemTaker", &TakeItemArea::_itemTaker).Required();
        f.Field("_takeFromWalkers", &TakeItemArea::_takeFromWalkers);
    }

    engine::Ref<TriggerObserver> _triggerObserver;
    engine::Ref<ItemTaker> _itemTaker;
    bool _takeFromWalkers = true;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnTriggerEnterHandler(engine::Collider& collider);
    void OnTriggerExitHandler(engine::Collider& collider);
    void UpdateCollectingStatus();
    void UpdateCurrentGiver();
    void SetCollecting(bool value);
    bool InRange(const IItemGiver* giver) const;
    void TakeItem();

    bool _isCollecting = false;
    float _takeCoolDown = 0;
    float _takeTimer = 0;
    std::vector<engine::Ref<IItemGiver>> _itemGivers;
    engine::Ref<IItemGiver> _currentGiver;
    engine::Ref<Item> _desiredItem;
};

}  // namespace shopfloor
