/*
 * Serves one client at a time in a routine that starts when SetClient finds the station working
 * and idle. The stack's count event drives the work status, which both admits clients and lets the
 * timer run. After the timer the client is charged and sent off, and the station stays busy until
 * its pauses are over and a box is spent.
 */
#include "gamelogic/machines/stations/CustomClientService.h"

#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/core/Log.h"
#include "gamelogic/clients/Client.h"

namespace shopfloor {

namespace {
// The client's jump back lasts 0.8 s on the agent's side.
constexpr float kJumpBackWait = CustomClientService::JumpBackWait;
}  // namespace

void CustomClientService::Awake() {
    if (_inStack) _inStack->ChangeItemsCountEvent.Add(this, &CustomClientService::OnInStackCountChanged);
    // Sets the work status for the boxes already in the stack, before any change is announced.
    OnInStackCountChanged();
}

void CustomClientService::OnDestroy() {
    if (_inStack) _inStack->ChangeItemsCountEvent.Remove(this, &CustomClientService::OnInStackCountChanged);
}

void CustomClientService::OnInStackCountChanged() { SetIsWork(_inStack && !_inStack->IsEmpty()); }

bool CustomClientService::IsResourcesFool() const { return _inStack && _inStack->IsFool(); }

bool CustomClientService::IsResourcesEmpty() const { return !_inStack || _inStack->IsEmpty(); }

void CustomClientService::SetClient(Client* client) {
    // Read before the base call, so the decision rests on the state the client found on arrival.
    const bool accepted = IsWork() && !IsProcessing();
    ClientService::SetClient(client);
    if (accepted && client) StartRoutine(Processing(client));
}

void CustomClientService::SpendResourceItem() {
    if (!_inStack) return;
    Item* item = _inStack->GetItem(false);
    if (!item) return;
    _inStack->RemoveItem(item);
    item->Dispose();
}

void CustomClientService::LogMoveToCash() const {
    if (!engine::Log::Wants(engine::LogLevel::Info)) return;
    engine::Log::Info("Service: " + GetSceneObject().Name() + " - client instruction - move to cash");
}

engine::Routine CustomClientService::Processing(engine::Ref<Client> client) {
    client->JumpTo(_clientPoint.Get());
    _processingTimer = _processingDuration;
    SetIsProcessing(true);
    OnProcessingBegin(*client);
    // Out of stock pauses the timer; it does not abort the service.
    while (_processingTimer > 0) {
        if (IsWork()) _processingTimer -= GetTime().deltaTime;
        co_await engine::WaitForNextFrame{};
    }
    // The client may be gone after the frames spent waiting; the station still goes through its
    // pauses and spends the box.
    if (client) {
        OnProcessingEnd(*client);
        client->SetMoney(_cost);
        client->JumpBack();
    }
    co_await engine::WaitForSeconds{kJumpBackWait};
    if (client) client->MoveToCash(1);
    LogMoveToCash();
    co_await engine::WaitForSeconds{_nextClientTimer};
    // The box goes while the processing flag is still set, so SetClient cannot start another
    // routine before the stack has been reduced.
    SpendResourceItem();
    SetIsProcessing(false);
}

}  // namespace shopfloor
