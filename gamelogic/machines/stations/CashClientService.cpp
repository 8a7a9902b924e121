#include "gamelogic/machines/stations/CashClientService.h"

#include <stdexcept>

#include "core/items/IItemsFactory.h"
#include "core/items/Item.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/World.h"
#include "gamelogic/clients/Client.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

namespace {
struct PaymentTally {
    std::int64_t count = 0;
};
}  // namespace

std::int64_t CashClientService::PaymentsCount() {
    return engine::Runtime::Current("CashClientService::PaymentsCount").Get<PaymentTally>().count;
}

namespace {
// Money items are made this far above the paying client and fly down onto the pile.
constexpr float kMoneyHeight = 2;
}  // namespace

void CashClientService::Awake() {
    _itemFactory = AllServices::Container().Single<IItemsFactory>();
    if (!_itemFactory) throw std::logic_error("CashClientService: IItemsFactory is not registered");
    if (_outStack) _outStack->ChangeItemsCountEvent.Add(this, &CashClientService::UpdateWorkStatus);
    UpdateWorkStatus();
}

void CashClientService::OnDestroy() {
    if (_outStack) _outStack->ChangeItemsCountEvent.Remove(this, &CashClientService::UpdateWorkStatus);
}

void CashClientService::SetCashWorker(ICashWorker* worker) {
    engine::Log::Info("SET WORKER");
    _cashWorker = worker;
    UpdateWorkStatus();
}

void CashClientService::SetIsAutomate(bool value) {
    _isAutomate = value;
    UpdateWorkStatus();
}

void CashClientService::UpdateWorkStatus() {
    if (!_outStack || _outStack->IsFool()) {
        engine::Log::Info("1");
        SetIsWork(false);
    } else if (_isAutomate) {
        engine::Log::Info("2");
        SetIsWork(true);
    } else if (_cashWorker) {
        engine::Log::Info("3");
        SetIsWork(true);
    } else {
        engine::Log::Info("4");
        SetIsWork(false);
    }
}

float CashClientService::CurrentProcessingDuration() const {
    return _cashWorker ? _processingDuration * _cashWorker->ProcessingCoeff() : _processingDuration;
}

void CashClientService::SetClient(Client* client) {
    const bool accepted = IsWork() && !IsProcessing();
    ClientService::SetClient(client);
    if (accepted && client) StartRoutine(Processing(client));
}

engine::Routine CashClientService::Processing(engine::Ref<Client> client) {
    // The timer runs while the client is still walking up to the desk.
    client->MoveToPos(_clientPoint->Position(), _clientLookPoint->Position());
    _processingTimer = CurrentProcessingDuration();
    SetIsProcessing(true);
    // A worker walking away, or a full pile, pauses the desk.
    while (_processingTimer > 0) {
        if (IsWork()) _processingTimer -= GetTime().deltaTime;
        co_await engine::WaitForNextFrame{};
    }
    if (client) {
        Pay(*client);
        if (client->DesirableBubble) client->DesirableBubble->ViewHappyBubble();
        client->MoveToExit();
    }
    float pause = _nextClientTimer;
    while (pause > 0) {
        co_await engine::WaitForNextFrame{};
        pause -= GetTime().deltaTime;
    }
    SetIsProcessing(false);
}

void CashClientService::Pay(Client& client) {
    Item* item = _itemFactory->CreateMoneyItem(client.GetSceneObject().Position() + engine::Vector3{0, kMoneyHeight, 0},
                                               PaymentFor(client.Money()));
    Debuger::Log("创建金钱");
    if (!_outStack->TryRegisterItem(item, true)) {
        // Only another party filling the pile since the timer ran out can refuse it:
        // the coin would float forever, so it goes.
        // Not counted as paid: nothing reached the pile.
        engine::Log::Warning("CashClientService on \"" + GetSceneObject().Path() +
                             "\": the money pile is full, the payment is lost");
        item->Dispose();
        return;
    }
    ++GetWorld().GetRuntime().Get<PaymentTally>().count;
    ClientPaidEvent.Raise(&client);
}

}  // namespace shopfloor
