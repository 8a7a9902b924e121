/*
 * Guards the hand-over of a client to a station and raises an event when either status flag really
 * changes.
 */
#include "gamelogic/clients/ClientService.h"

#include "engine/core/Log.h"
#include "gamelogic/clients/Client.h"

namespace shopfloor {

void ClientService::SetClient(Client* client) {
    const std::string& name = GetSceneObject().Name();
    const bool logged = engine::Log::Wants(engine::LogLevel::Info);
    if (!IsWork() || IsProcessing()) {
        if (logged) engine::Log::Info(name + ": Client no added. Service is not work or is processing");
        return;
    }
    if (logged) engine::Log::Info("SetClient to " + name);
    _client = client;
}

void ClientService::SetIsWork(bool value) {
    if (_isWork == value) return;
    // The flag is stored before the event is raised because ClientsQueue ignores the event's
    // argument and reads both flags again inside its handler.
    _isWork = value;
    WorkStatusChangeEvent.Raise(value);
}

void ClientService::SetIsProcessing(bool value) {
    if (_isProcessing == value) return;
    _isProcessing = value;
    ProcessingStatusChangeEvent.Raise(value);
}

}  // namespace shopfloor
