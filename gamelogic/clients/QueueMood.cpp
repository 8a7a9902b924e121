/*
 * Works out each frame whether the client is standing in a queue, counts the time at that slot and
 * switches the mood objects to match.
 */
#include "gamelogic/clients/QueueMood.h"

#include "engine/anim/Animator.h"

namespace shopfloor {

namespace {
const int kBubbleIsActive = engine::Animator::StringToHash("IsActive");
}

bool QueueMood::Queued() const {
    const Client* client = _client.Get();
    if (!client || client->QueueSlot() < 0 || !client->IsWait() || client->IsRun()) return false;
    // The speech bubble says something else: let it speak.
    if (_bubble) {
        if (const auto* animator = _bubble->GetComponent<engine::Animator>();
            animator && animator->GetBool(kBubbleIsActive))
            return false;
    }
    return true;
}

void QueueMood::Update() {
    const bool queued = Queued();
    const int slot = _client ? _client->QueueSlot() : -1;
    // The count grows only while the slot stays the same. Moving from slot 2 to slot 1 resets it
    // to 0, and so does leaving the queued state, because _slot then becomes -1.
    _waited = queued && slot == _slot ? _waited + GetTime().deltaTime : 0;
    _slot = queued ? slot : -1;
    _shown = queued;
    const bool impatient = _waited >= _impatientAfter;
    if (_view && _view->ActiveSelf() != queued) _view->SetActive(queued);
    if (_happy && _happy->ActiveSelf() == impatient) _happy->SetActive(!impatient);
    if (_sad && _sad->ActiveSelf() != impatient) _sad->SetActive(impatient);
}

}  // namespace shopfloor
