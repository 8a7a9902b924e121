#pragma once
#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

// The washing station: poses the client while it is served.
class WashingClientService : public CustomClientService {
public:
    static void Describe(engine::Fields<WashingClientService>& f) { DescribeResources(f); }

protected:
    void OnProcessingBegin(Client& client) override;
    void OnProcessingEnd(Client& client) override;
};

}  // namespace shopfloor
