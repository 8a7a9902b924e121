#pragma once
// The base of every service station: its points, its processing time, the
// client being served and two status flags with change events. Whether the
// station works is decided by each kind of station; whether it is processing
// by its processing routine.
#include "core/items/IProcessingProgress.h"
#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace shopfloor {

class Client;

class ClientService : public engine::Component, public IProcessingProgress {
public:
    engine::Event<bool> WorkStatusChangeEvent;
    engine::Event<bool> ProcessingStatusChangeEvent;

    bool IsWork() const { return _isWork; }
    bool IsProcessing() const override { return _isProcessing; }
    // The share of the base duration still to run: 1 at the start of a
    // full-length processing, falling to 0.
    float ProcessingProgress() const override { return _processingTimer / _processingDuration; }
    engine::Event<bool>& ProcessingStatusChanged() override { return ProcessingStatusChangeEvent; }
    float ProcessingDuration() const { return _processingDuration; }
    // The pause after a client before the station takes the next one.
    float NextClientPause() const { return _nextClientTimer; }
    void SetProcessingDuration(float value) { _processingDuration = value; }
    engine::SceneObject* AssistantConnectionPoint() const { return _assistantConnectionPoint.Get(); }
    // The client being served or walking up to be served, if any.
    Client* CurrentClient() const { return _client.Get(); }

    // Takes the client when the station works and is not processing; refuses
    // it with a log line otherwise. Stations start serving from here.
    virtual void SetClient(Client* client);

protected:
    ClientService() = default;

    void SetIsWork(bool value);
    void SetIsProcessing(bool value);

    // The fields every station reads from the scene. Stations that walk the
    // client in need the look point too.
    template <class S>
    static void DescribeService(engine::Fields<S>& f, bool needsLookPoint = false) {
        f.Field("_assistantConnectionPoint", &ClientService::_assistantConnectionPoint);
        f.Field("_clientPoint", &ClientService::_clientPoint).Required();
        f.Field("_clientLookPoint", &ClientService::_clientLookPoint);
        if (needsLookPoint) f.Required();
        f.Field("_processingDuration", &ClientService::_processingDuration);
        f.Field("_nextClientTimer", &ClientService::_nextClientTimer);
    }

    engine::Ref<engine::SceneObject> _assistantConnectionPoint;
    engine::Ref<engine::SceneObject> _clientPoint;
    engine::Ref<engine::SceneObject> _clientLookPoint;
    float _processingDuration = 1;
    float _processingTimer = 0;
    float _nextClientTimer = 0;
    engine::Ref<Client> _client;

private:
    bool _isWork = false;
    bool _isProcessing = false;
};

}  // namespace shopfloor
