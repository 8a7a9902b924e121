#pragma once
// Stations: the services clients come for, the cash desk and its cashier
// areas, and the views and changers that follow a station's state and level.
//
// A station that uses up resource boxes: it works while its input stack holds
// a box, serves a client for its processing duration and spends one box at
// the very end, then sends the client to the cash desk.
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

class CustomClientService : public ClientService {
public:
    // The served client's jump back off the station, before the next can come.
    static constexpr float JumpBackWait = 0.81f;
    // Seconds a station spends on one client at its current processing time.
    float CycleSeconds() const { return _processingDuration + JumpBackWait + _nextClientTimer; }

    // No room for another box.
    bool IsResourcesFool() const;
    bool IsResourcesEmpty() const;
    ItemsCollection* InStack() const { return _inStack.Get(); }
    // What a client served here is worth (its Money, handed to the till).
    int Cost() const { return _cost; }

    void SetClient(Client* client) override;
    // Takes the front box out of the stack and disposes of it; nothing when empty.
    void SpendResourceItem();

    static void Describe(engine::Fields<CustomClientService>& f) { DescribeResources(f); }

protected:
    template <class S>
    static void DescribeResources(engine::Fields<S>& f, bool needsLookPoint = false) {
        DescribeService(f, needsLookPoint);
        f.Field("_cost", &CustomClientService::_cost);
        f.Field("_inStack", &CustomClientService::_inStack).Required();
    }

    void Awake() override;
    void OnDestroy() override;

    // The serving of one accepted client, run on the station.
    virtual engine::Routine Processing(engine::Ref<Client> client);
    // Added by the stations that pose the client: right after processing
    // begins, and right before the client is paid out.
    virtual void OnProcessingBegin(Client&) {}
    virtual void OnProcessingEnd(Client&) {}
    void LogMoveToCash() const;

    int _cost = 0;
    engine::Ref<ItemsCollection> _inStack;

private:
    void OnInStackCountChanged();
};

}  // namespace shopfloor
