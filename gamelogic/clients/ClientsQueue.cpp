/*
 * Keeps waiting clients in order, with an index in _clients matching the same index in
 * _waitPoints. Station events refresh the cached _isServiceFree, and Update uses it to pass the
 * front client on once that client is waiting. Awake subscribes to the station and OnDestroy
 * undoes it.
 */
#include "gamelogic/clients/ClientsQueue.h"

#include <stdexcept>
#include <string>

#include "gamelogic/clients/Client.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

void ClientsQueue::Awake() {
    _clients.clear();
    if (_clientService) {
        _clientService->WorkStatusChangeEvent.Add(this, &ClientsQueue::OnServiceStatusChanged);
        _clientService->ProcessingStatusChangeEvent.Add(this, &ClientsQueue::OnServiceStatusChanged);
    }
    // The events report changes only, so a station that is already working needs this first
    // reading.
    RefreshServiceFree();
}

void ClientsQueue::OnDestroy() {
    // The station may outlive its queue; it must not call a queue that is gone.
    if (_clientService) {
        _clientService->WorkStatusChangeEvent.Remove(this, &ClientsQueue::OnServiceStatusChanged);
        _clientService->ProcessingStatusChangeEvent.Remove(this, &ClientsQueue::OnServiceStatusChanged);
    }
}

void ClientsQueue::OnServiceStatusChanged(bool) { RefreshServiceFree(); }

void ClientsQueue::RefreshServiceFree() {
    _isServiceFree = _clientService && _clientService->IsWork() && !_clientService->IsProcessing();
}

void ClientsQueue::Update() {
    if (!_isServiceFree || !HasClient()) return;
    // Cleared before the hand-over, so a status event raised during SetClient can set it again
    // without being overwritten. After that, another client goes only once a status event has
    // found the station free.
    _isServiceFree = false;
    if (_clientService->IsWork() && !_clientService->IsProcessing()) {
        Client* client = SpendClient();
        _clientService->SetClient(client);
    }
}

bool ClientsQueue::HasClient() const { return !_clients.empty() && _clients.front() && _clients.front()->IsWait(); }

Client* ClientsQueue::SpendClient() {
    if (!HasClient()) return nullptr;
    Client* client = _clients.front().Get();
    _clients.erase(_clients.begin());
    client->SetQueueSlot(-1);
    // With A, B and C queued, A leaves, B moves to point 0 facing the look point, and C moves to
    // point 1 facing point 0.
    for (size_t i = 0; i < _clients.size(); ++i) {
        engine::SceneObject* lookPoint = i == 0 ? _clientsLookPoint.Get() : _waitPoints[i - 1].Get();
        if (!_clients[i]) continue;
        _clients[i]->MoveToPos(_waitPoints[i]->Position(), lookPoint->Position());
        _clients[i]->SetQueueSlot(static_cast<int>(i));
    }
    return client;
}

void ClientsQueue::AddClient(Client* client) {
    if (FreeSlotsCount() <= 0) {
        throw std::logic_error("ClientsQueue on \"" + GetSceneObject().Path() + "\" is full (" +
                               std::to_string(_waitPoints.size()) + " wait points)");
    }
    client->MoveToPos(_waitPoints[_clients.size()]->Position(), _clientsLookPoint->Position());
    // The size is read before the client is appended: with two clients waiting, the new one gets
    // point 2 and slot 2.
    client->SetQueueSlot(static_cast<int>(_clients.size()));
    _clients.emplace_back(client);
}

}  // namespace shopfloor
