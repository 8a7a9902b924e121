#pragma once
// The training station: the client walks in (no jump) and runs the course of
// way points while it is trained, shrinking as the time runs out.
#include <vector>

#include "gamelogic/machines/stations/CustomClientService.h"

namespace shopfloor {

class TrainingClientService : public CustomClientService {
public:
    int WayPointId() const { return _wayPointId; }

    static void Describe(engine::Fields<TrainingClientService>& f) {
        DescribeResources(f, true);
        f.Field("_wayPoints", &TrainingClientService::_wayPoints);
    }

protected:
    engine::Routine Processing(engine::Ref<Client> client) override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _wayPoints;
    int _wayPointId = 0;
};

}  // namespace shopfloor
