/*
 * Turns trigger events into the cash desk's current worker: entering sets it, leaving clears it.
 */
#include "gamelogic/machines/stations/DetectCashWorkerArea.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "gamelogic/characters/ICashWorker.h"

namespace shopfloor {

void DetectCashWorkerArea::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info("DetectCashWorkerArea - Trigger enter");
    // A worker turned away here is not remembered; once the till is free, it takes another enter
    // event to be taken on.
    if (!_cash || _cash->IsAutomate() || _cash->CashWorker()) return;
    ICashWorker* worker = other.GetSceneObject().GetComponent<ICashWorker>();
    if (!worker) return;
    _cash->SetCashWorker(worker);
    engine::Log::Info("DetectCashWorkerArea - Detect");
}

void DetectCashWorkerArea::OnTriggerExit(engine::Collider& other) {
    engine::Log::Info("DetectCashWorkerArea - Trigger exit");
    // Automated or not: a worker who walked away no longer speeds the desk up.
    if (!_cash || !_cash->CashWorker()) return;
    ICashWorker* worker = other.GetSceneObject().GetComponent<ICashWorker>();
    // Compared by identity, so a second worker passing through the area does not take the first
    // off the till.
    if (!worker || worker != _cash->CashWorker()) return;
    _cash->SetCashWorker(nullptr);
    engine::Log::Info("DetectCashWorkerArea - Remove");
}

}  // namespace shopfloor
