/*
 * Holds one client at a time: an entering client replaces the held one and turns the shaking on,
 * and only the held client's exit turns it off.
 */
#include "gamelogic/machines/stations/TrainingPipeTrigger.h"

#include "engine/physics/Collider.h"
#include "gamelogic/clients/Client.h"

namespace shopfloor {

namespace {
const int kIsShake = engine::Animator::StringToHash("IsShake");
}

void TrainingPipeTrigger::OnTriggerEnter(engine::Collider& other) {
    Client* client = other.GetSceneObject().GetComponent<Client>();
    if (!client) return;
    _client = client;
    if (_animator) _animator->SetBool(kIsShake, true);
}

void TrainingPipeTrigger::OnTriggerExit(engine::Collider& other) {
    if (!_client) return;
    Client* client = other.GetSceneObject().GetComponent<Client>();
    // If A enters, then B, A's exit changes nothing because B is held.
    if (client != _client.Get()) return;
    _client = nullptr;
    if (_animator) _animator->SetBool(kIsShake, false);
}

}  // namespace shopfloor
