/*
 * Drives the items playground with three independent timers, one per component, each counted down
 * by the frame's delta time. The shuttle alternates between resting and walking, the dropper
 * creates money and registers it with a pile, and the consumer takes items out of a collection and
 * disposes of them.
 */
#include "app/ItemsPlaygroundDrivers.h"

#include "infrastructure/services/AllServices.h"

namespace shopfloor {

void PlaygroundShuttle::Start() {
    _restTimer = _rest;
    _animation = GetComponent<ItemMoverAnimationController>();
}

void PlaygroundShuttle::Update() {
    // The frame that uses up the rest still returns here, so walking starts one frame later.
    if (_restTimer > 0) {
        _restTimer -= GetTime().deltaTime;
        if (_animation) _animation->SetSpeed(0);
        return;
    }
    if (_animation) _animation->SetSpeed(_speed);
    engine::SceneObject& self = GetSceneObject();
    const engine::Vector3 target = _towardsTo ? _to : _from;
    const engine::Vector3 toTarget = target - self.Position();
    const float distance = toTarget.Magnitude();
    const float step = _speed * GetTime().deltaTime;
    // Snapping to the target avoids overshoot and keeps a zero distance out of the division below.
    if (distance <= step) {
        self.SetPosition(target);
        _towardsTo = !_towardsTo;
        _restTimer = _rest;
    } else {
        // At speed 1, a 0.1 s frame and 4 units to go, the factor is 0.1 / 4 = 0.025, a move of
        // 0.1 units.
        self.SetPosition(self.Position() + toTarget * (step / distance));
        // The height difference is dropped so that the object turns without tilting.
        self.SetRotation(engine::Quaternion::LookRotation({toTarget.x, 0, toTarget.z}));
    }
}

void PlaygroundMoneyDrop::Awake() { _itemsFactory = AllServices::Container().Single<IItemsFactory>(); }

void PlaygroundMoneyDrop::Update() {
    _timer -= GetTime().deltaTime;
    // While the pile is full the timer stays run down, so the next drop comes in the first frame
    // with room.
    if (_timer > 0 || !_itemsFactory || _pile->IsFool()) return;
    _timer = _interval;
    Item* money = _itemsFactory->CreateMoneyItem(GetSceneObject().Position() + engine::Vector3(0, _height, 0), _cost);
    // An item the pile refuses has no other holder here, so it is disposed of at once.
    if (!_pile->TryRegisterItem(money, true)) money->Dispose();
}

void PlaygroundConsumer::Update() {
    _timer -= GetTime().deltaTime;
    if (_timer > 0) return;
    // The timer restarts even if nothing is found, so an empty collection is asked again only
    // after a full interval.
    _timer = _interval;
    if (Item* item = _itemsCollection->GetItem(false)) {
        // The item leaves the collection before it is disposed of, so the collection is not left
        // listing it.
        _itemsCollection->RemoveItem(item);
        item->Dispose();
    }
}

}  // namespace shopfloor
