/*
 * Decides which time servers a run asks and starts the network clock over them. Describe binds the
 * scene's fields together with their checks. Start takes the list from ServersToAsk and either
 * logs why nothing is sent or hands the list to a routine.
 */
#include "utils/clock/CloudClockStartup.h"

#include "engine/assets/FieldCodecs.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/World.h"
#include "utils/clock/CloudClock.h"
#include "utils/clock/CurlWebTransport.h"
#include "utils/clock/DateTimeFormat.h"
#include "utils/routines/RoutineHelper.h"

namespace shopfloor {

CloudClockStartup::RunOptions& CloudClockStartup::Run() {
    return engine::Runtime::Current("CloudClockStartup::Run").Get<RunOptions>();
}

void CloudClockStartup::Describe(engine::Fields<CloudClockStartup>& f) {
    // An empty string means the list passes. The first faulty server ends the check and is named
    // by its position, counted from 0.
    f.Field("_cloudClockList", &CloudClockStartup::_cloudClockList).Check([](const CloudClockStartup& startup) {
        for (size_t i = 0; i < startup._cloudClockList.size(); ++i) {
            const BaseClock& server = startup._cloudClockList[i];
            const std::string which = "server " + std::to_string(i);
            if (server.url.empty()) return which + " has no url";
            if (std::string problem = CurlWebTransport::CheckAddress(server.url); !problem.empty()) {
                return which + ": " + std::move(problem);
            }
            if (std::string problem = DateTimeFormat::Check(server.timeFormat); !problem.empty()) {
                return which + ": " + std::move(problem);
            }
        }
        return std::string();
    });
    f.Field("_maxRetries", &CloudClockStartup::_maxRetries).Check([](const CloudClockStartup& startup) {
        // With 0 tries, each server would be given up without a single request.
        return startup._maxRetries < 1 ? std::string("must be at least 1") : std::string();
    });
}

std::vector<BaseClock> CloudClockStartup::ServersToAsk() const {
    const RunOptions& run = GetWorld().GetRuntime().Get<RunOptions>();
    // Offline overrides a given server list, which in turn overrides the scene's list.
    if (run.offline) return {};
    if (!run.servers.empty()) {
        std::vector<BaseClock> servers;
        // The url doubles as the name, and the date is expected in BaseClock's default form, since
        // the run gives only addresses.
        for (const std::string& url : run.servers) servers.push_back({url, url, BaseClock{}.timeFormat});
        return servers;
    }
    return run.sceneServers ? _cloudClockList : std::vector<BaseClock>{};
}

void CloudClockStartup::Start() {
    std::vector<BaseClock> servers = ServersToAsk();
    if (servers.empty()) {
        engine::Log::Info(GetWorld().GetRuntime().Get<RunOptions>().offline ? "Network clock: offline, not asked"
                                                                            : "Network clock: no time server to ask");
        return;
    }
    // The list moves into the routine, which goes on after Start has returned.
    RoutineHelper::StartRoutine(CloudClock::InitializeCloudClock(std::move(servers), _maxRetries));
}

}  // namespace shopfloor
