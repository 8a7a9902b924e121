/*
 * Entry remembers the player and lights the zone, Update counts the stay and opens the popup, and
 * Leave undoes all of it on exit or disable.
 */
#include "gamelogic/machines/tables/OpenPopupZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

void OpenPopupZone::OnTriggerEnter(engine::Collider& other) {
    // The first player to enter is kept; later entries change nothing until Leave.
    if (_player) return;
    Player* player = other.GetSceneObject().GetComponent<Player>();
    if (!player) return;
    _player = player;
    if (_zone) _zone->SetIsActive(true);
}

void OpenPopupZone::Update() {
    if (!_player || _isPopupOpen) return;
    _delayTimer += GetTime().deltaTime;
    if (_delayTimer > _openPopupDelay) {
        if (_popup) _popup->OpenPopup();
        // Set even without a popup, so that the counting stops for this visit.
        _isPopupOpen = true;
        _delayTimer = 0;
    }
}

void OpenPopupZone::OnTriggerExit(engine::Collider& other) {
    // Compares scene objects, so other things leaving the zone do not end the visit.
    if (!_player || &other.GetSceneObject() != &_player->GetSceneObject()) return;
    Leave();
}

void OpenPopupZone::OnDisable() {
    // A zone hidden under the player (everything bought) lets the popup go too.
    if (_player) Leave();
}

void OpenPopupZone::Leave() {
    _player = nullptr;
    if (_zone) _zone->SetIsActive(false);
    if (_popup) _popup->ClosePopup();
    _isPopupOpen = false;
    _delayTimer = 0;
}

}  // namespace shopfloor
