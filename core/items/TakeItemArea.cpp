/*
 * Trigger events keep the list of givers in range, and each update picks a giver and an item from
 * it, runs the cool-down and makes the transfer. The choice is checked again every frame while the
 * taker has room, because a giver can leave or lose its item during the wait. Clearing the giver
 * after a take is what starts the next wait.
 */
#include "core/items/TakeItemArea.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void TakeItemArea::Awake() {
    if (!_triggerObserver || !_itemTaker) {
        throw std::logic_error("TakeItemArea on \"" + GetSceneObject().Path() +
                               "\" needs a trigger observer and an item taker");
    }
    _itemGivers.clear();
    _triggerObserver->TriggerEnterEvent.Add(this, &TakeItemArea::OnTriggerEnterHandler);
    _triggerObserver->TriggerExitEvent.Add(this, &TakeItemArea::OnTriggerExitHandler);
}

void TakeItemArea::OnDestroy() {
    if (!_triggerObserver) return;
    _triggerObserver->TriggerEnterEvent.Remove(this, &TakeItemArea::OnTriggerEnterHandler);
    _triggerObserver->TriggerExitEvent.Remove(this, &TakeItemArea::OnTriggerExitHandler);
}

bool TakeItemArea::InRange(const IItemGiver* giver) const {
    return std::any_of(_itemGivers.begin(), _itemGivers.end(), [giver](const auto& g) { return g.Get() == giver; });
}

void TakeItemArea::OnTriggerEnterHandler(engine::Collider& collider) {
    IItemGiver* giver = collider.GetSceneObject().GetComponent<IItemGiver>();
    // A giver already listed is not added twice, so one exit removes it completely.
    if (!giver || InRange(giver)) return;
    if (!_takeFromWalkers && collider.GetSceneObject().GetComponent<engine::NavMeshAgent>()) return;
    engine::Log::Info("Add Item Giver");
    _itemGivers.emplace_back(giver);
}

void TakeItemArea::OnTriggerExitHandler(engine::Collider& collider) {
    // Givers destroyed while in range read as empty: forget them here too.
    std::erase_if(_itemGivers, [](const auto& g) { return !g; });
    IItemGiver* giver = collider.GetSceneObject().GetComponent<IItemGiver>();
    if (!giver || !InRange(giver)) return;
    engine::Log::Info("Remove Item Giver");
    // The current giver stays set; the next status update notices it left.
    std::erase_if(_itemGivers, [giver](const auto& g) { return g.Get() == giver; });
}

// A giver with multiplier 0.5 and a taker cool-down of 2 give a wait of 1. Without a giver the
// multiplier is 1. The timer is set before the event is raised, so listeners read the new
// progress.
void TakeItemArea::SetItemGiver(IItemGiver* value) {
    if (_currentGiver.Get() == value) return;
    _currentGiver = value;
    _takeCoolDown = (value ? value->TakeCoolDownCoeff() : 1.0f) * _itemTaker->TakeItemCoolDown();
    _takeTimer = _takeCoolDown;
    ChangeGiverEvent.Raise();
}

float TakeItemArea::TakeProgress() const {
    // A zero cool-down takes at once: always due.
    if (_takeCoolDown <= 0) return 1;
    // With a cool-down of 2 and 0.5 left on the timer, progress is 0.75.
    return 1 - _takeTimer / _takeCoolDown;
}

void TakeItemArea::SetCollecting(bool value) {
    if (_isCollecting == value) return;
    _isCollecting = value;
    CollectingStatusChangedEvent.Raise();
}

// Status comes first, so the timer runs only for a giver confirmed in this frame. With a zero
// cool-down the item is taken in the same frame the giver is chosen.
void TakeItemArea::Update() {
    if (!_itemTaker) return;  // refused when created (see Awake)
    UpdateCollectingStatus();
    if (!_isCollecting) return;
    if (_takeTimer > 0) {
        _takeTimer -= GetTime().deltaTime;
        if (_takeTimer > 0) return;
    }
    TakeItem();
}

void TakeItemArea::UpdateCollectingStatus() {
    if (_itemTaker->IsFool()) {
        // Giver and desired item stay; the timer holds until there is room again.
        SetCollecting(false);
        return;
    }
    UpdateCurrentGiver();
    SetCollecting(_currentGiver.Get() != nullptr);
}

// Keeps the current giver while it is in range and has an acceptable item, even if the desired one
// is gone. Otherwise the list is searched from its start, and finding nothing clears both the
// giver and the item.
void TakeItemArea::UpdateCurrentGiver() {
    IItemGiver* current = _currentGiver.Get();
    if (current && InRange(current)) {
        if (_desiredItem && current->HasItem(_desiredItem.Get())) return;
        if (Item* item = current->GetItem(_itemTaker->Filter())) {
            _desiredItem = item;  // same giver: the timer runs on
            return;
        }
    }
    IItemGiver* found = nullptr;
    Item* foundItem = nullptr;
    for (const auto& ref : _itemGivers) {
        IItemGiver* giver = ref.Get();
        if (!giver) continue;
        if (Item* item = giver->GetItem(_itemTaker->Filter())) {
            found = giver;
            foundItem = item;
            break;
        }
    }
    _desiredItem = foundItem;
    SetItemGiver(found);
}

// Reached only while collecting, which UpdateCollectingStatus sets from a giver that is present.
void TakeItemArea::TakeItem() {
    IItemGiver* giver = _currentGiver.Get();
    Item* item = _desiredItem.Get();
    giver->RemoveItem(item);
    const bool taken = _itemTaker->TryTakeItem(item);
    engine::Log::Info(taken ? "TakeItem true" : "TakeItem false");
    _desiredItem = nullptr;
    // SetItemGiver ignores an unchanged giver, so without this reset a second take from the same
    // one would not wait for a new cool-down.
    SetItemGiver(nullptr);
}

}  // namespace shopfloor
