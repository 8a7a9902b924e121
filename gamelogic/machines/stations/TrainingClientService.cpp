/*
 * Runs one client's training as a routine: a frame loop counts the time down and sends the client
 * from point to point, then the client pays and the station pauses before it is free again.
 */
#include "gamelogic/machines/stations/TrainingClientService.h"

#include "gamelogic/clients/Client.h"

namespace shopfloor {

engine::Routine TrainingClientService::Processing(engine::Ref<Client> client) {
    client->MoveToPos(_clientPoint->Position(), _clientLookPoint->Position());
    _wayPointId = 0;
    _processingTimer = _processingDuration;
    client->SetIsRun(true);
    SetIsProcessing(true);
    const int lastWayPoint = static_cast<int>(_wayPoints.size()) - 1;
    while (_processingTimer > 0) {
        // A client that is gone ends the loop early, but the pause, the resource spending and the
        // flag reset below still run.
        if (!client) break;
        // While the station cannot work, the timer and the shrinking stand still, though the
        // client may go on to its next point.
        if (IsWork()) {
            _processingTimer -= GetTime().deltaTime;
            client->SetSize(_processingTimer / _processingDuration);
        }
        // The last way point is only looked at: the client stays at the one
        // before it until the time is up.
        if (client->IsWait() && _wayPointId < lastWayPoint) {
            // With three way points, the client goes to 0 facing 1, then to 1 facing 2, and stays
            // there.
            const size_t id = static_cast<size_t>(_wayPointId);
            client->MoveToPos(_wayPoints[id]->Position(), _wayPoints[id + 1]->Position());
            ++_wayPointId;
        }
        co_await engine::WaitForNextFrame{};
    }
    if (client) {
        client->SetIsRun(false);
        client->SetMoney(_cost);
        client->MoveToCash(1);
    }
    LogMoveToCash();
    co_await engine::WaitForSeconds{_nextClientTimer};
    SpendResourceItem();
    SetIsProcessing(false);
}

}  // namespace shopfloor
