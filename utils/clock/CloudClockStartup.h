#pragma once
// The start-up step of the network clock: on its first frame it runs
// CloudClock::InitializeCloudClock on the routine runner over the scene's
// server list, or over the servers the run was given instead, unless the run
// is offline or asks no server. It sits in the boot scene, so the clock is
// under way before any daily reward is looked at; until it answers the day
// stamp is the local date.
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "utils/clock/BaseClock.h"

namespace shopfloor {

class CloudClockStartup final : public engine::Component {
public:
    // What the run asks of the clock: the current engine runtime's; the game
    // session sets it when it starts, and a new runtime starts from the defaults.
    struct RunOptions {
        bool offline = false;  // no network at all: the clock is skipped
        std::vector<std::string> servers;  // asked instead of the scene's list
        bool sceneServers = false;  // without `servers`: ask the scene's list, else skip
    };
    static RunOptions& Run();

    static void Describe(engine::Fields<CloudClockStartup>& f);

    // The servers this run asks (empty: the clock is skipped).
    std::vector<BaseClock> ServersToAsk() const;

protected:
    void Start() override;

private:
    std::vector<BaseClock> _cloudClockList;
    int _maxRetries = 3;
};

}  // namespace shopfloor
