#pragma once
#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

// The grooming station: poses the client while it is served.
class GroomingClientService : public CustomClientService {
public:
    static void Describe(engine::Fields<GroomingClientService>& f) { DescribeResources(f); }

protected:
    void OnProcessingBegin(Client& client) override;
    void OnProcessingEnd(Client& client) override;
};

}  // namespace shopfloor
