#pragma once
// The cash desk: serves a client while someone works the till (a cash worker
// standing in its worker area, or the bought automation) and its money pile
// has room. Each payment leaves one money item on the pile. A worker shortens
// the processing by its coefficient; the automation runs at the base time.
#include <cstdint>

#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "gamelogic/characters/ICashWorker.h"
#include "gamelogic/clients/ClientService.h"

namespace shopfloor {

class IItemsFactory;

class CashClientService : public ClientService {
public:
    // A client has paid; raised right after its money item is put on the pile
    // (a payment whose money found no room on the pile is not one).
    engine::Event<Client*> ClientPaidEvent;

    // A client pays what its station charged (`Client::Money`, the station's
    // `_cost`); one that was charged nothing pays this.
    static constexpr int MoneyCost = 2;
    // What a client whose service was worth `clientMoney` pays here: the one
    // place that says it, for the payments and for the shop's income estimate.
    static int PaymentFor(int clientMoney) { return clientMoney > 0 ? clientMoney : MoneyCost; }

    ICashWorker* CashWorker() const { return _cashWorker.Get(); }
    void SetCashWorker(ICashWorker* worker);
    bool IsAutomate() const { return _isAutomate; }
    void SetIsAutomate(bool value);
    ItemsCollection* OutStack() const { return _outStack.Get(); }

    void SetClient(Client* client) override;

    // Payments that left money, made at every cash desk of this run (the
    // current engine runtime; the headless summary reads it).
    static std::int64_t PaymentsCount();

    static void Describe(engine::Fields<CashClientService>& f) {
        DescribeService(f, true);
        f.Field("_outStack", &CashClientService::_outStack).Required();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateWorkStatus();
    float CurrentProcessingDuration() const;
    engine::Routine Processing(engine::Ref<Client> client);
    void Pay(Client& client);

    engine::Ref<ItemsCollection> _outStack;
    bool _isAutomate = false;
    IItemsFactory* _itemFactory = nullptr;
    engine::Ref<ICashWorker> _cashWorker;
};

}  // namespace shopfloor
