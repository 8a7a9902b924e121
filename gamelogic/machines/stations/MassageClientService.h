#pragma once
#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

// The massage station: poses the client while it is served.
class MassageClientService : public CustomClientService {
public:
    static void Describe(engine::Fields<MassageClientService>& f) { DescribeResources(f); }

protected:
    void OnProcessingBegin(Client& client) override;
    void OnProcessingEnd(Client& client) override;
};

}  // namespace shopfloor
