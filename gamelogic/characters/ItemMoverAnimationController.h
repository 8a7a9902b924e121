#pragma once
// Feeds a carrying character's animation: "Speed" from its mover every frame,
// "StackIsEmpty" whenever the carried stack changes.
#include "core/items/ItemsCollection.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "gamelogic/characters/AgentMover.h"

namespace shopfloor {

class ItemMoverAnimationController : public engine::Component {
public:
    void SetSpeed(float speed);

    static void Describe(engine::Fields<ItemMoverAnimationController>& f) {
        f.Field("_itemsCollection", &ItemMoverAnimationController::_itemsCollection).Required();
        f.Field("_mover", &ItemMoverAnimationController::_mover);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnChangeItemsCount();

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<AgentMover> _mover;
    engine::Animator* _animator = nullptr;
    bool _subscribed = false;
};

}  // namespace shopfloor
