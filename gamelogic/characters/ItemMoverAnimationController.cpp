/*
 * Drives two animator parameters of a carrying character by two routes: the speed is polled from
 * the mover in Update, while the empty-stack flag is pushed by the item collection's change event.
 * Awake must find the animator first, since both routes write through it.
 */
#include "gamelogic/characters/ItemMoverAnimationController.h"

#include "core/items/ItemsCollection.h"
#include "gamelogic/characters/AgentMover.h"

namespace shopfloor {

namespace {
const int kSpeed = engine::Animator::StringToHash("Speed");
const int kStackIsEmpty = engine::Animator::StringToHash("StackIsEmpty");
}  // namespace

void ItemMoverAnimationController::Awake() { _animator = GetComponent<engine::Animator>(); }

void ItemMoverAnimationController::Start() {
    if (!_itemsCollection) return;
    _itemsCollection->ChangeItemsCountEvent.Add(this, &ItemMoverAnimationController::OnChangeItemsCount);
    // Remembered so that OnDestroy removes the handler only if it was really added.
    _subscribed = true;
}

void ItemMoverAnimationController::OnDestroy() {
    if (_subscribed && _itemsCollection) {
        _itemsCollection->ChangeItemsCountEvent.Remove(this, &ItemMoverAnimationController::OnChangeItemsCount);
    }
}

void ItemMoverAnimationController::Update() {
    if (_mover) SetSpeed(_mover->CurrentVelocity().Magnitude());
}

void ItemMoverAnimationController::SetSpeed(float speed) {
    // An eighth of the speed goes to the animator: a mover at 4 units per second sets 0.5.
    if (_animator) _animator->SetFloat(kSpeed, speed * 0.125f);
}

void ItemMoverAnimationController::OnChangeItemsCount() {
    if (_animator) _animator->SetBool(kStackIsEmpty, _itemsCollection->IsEmpty());
}

}  // namespace shopfloor
