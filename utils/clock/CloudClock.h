#pragma once
// The clock: the network clock and its start-up step, the web transport it
// asks through, dates and day stamps, time away and countdowns.
//
// The network clock: asks world-time web services for the date, server after
// server with a bounded number of tries each, and sets the day stamp of the
// daily rewards (RavoTool::TodayTimeStr) from the network date, or from the
// local date when no server answers. Run the routine on a runner:
//
//     RoutineHelper::StartRoutine(CloudClock::InitializeCloudClock(servers, 3));
//
// and read the progress from currentState.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "infrastructure/services/RunState.h"
#include "utils/clock/BaseClock.h"
#include "utils/clock/IWebTransport.h"

namespace shopfloor {

enum class CloudClockState { NotInitialized = 0, Initializing = 1, Initialized = 2, FailedToInitialize = 3 };

// What the network clock holds for one run.
struct CloudClockRun {
    CloudClockState currentState = CloudClockState::NotInitialized;
    std::optional<engine::DateTime> cloudClockDate;
    double cloudClockAnsweredAt = 0;
    std::string errorMessage;
    int connectionRetries = 0;
    engine::LogLevel failureDetail = engine::LogLevel::Warning;
    bool running = false;
    std::shared_ptr<IWebTransport> transport;
};

class CloudClock {
public:
    CloudClock() = delete;

    using State = CloudClockState;

    static constexpr RunField<CloudClockRun, &CloudClockRun::currentState> currentState{};
    // The network date and time after success, in the machine's local time.
    static constexpr RunField<CloudClockRun, &CloudClockRun::cloudClockDate> cloudClockDate{};
    // engine::Clock::MonotonicSeconds() when that answer came, so that the
    // network's time of any later moment can be told (TimeAway::NetworkNow).
    static constexpr RunField<CloudClockRun, &CloudClockRun::cloudClockAnsweredAt> cloudClockAnsweredAt{};
    // Why the last failed request failed.
    static constexpr RunField<CloudClockRun, &CloudClockRun::errorMessage> errorMessage{};
    // Failed requests to the server being asked.
    static constexpr RunField<CloudClockRun, &CloudClockRun::connectionRetries> connectionRetries{};

    // The level of the lines about each failed try and each server that used
    // up its tries. A run that is not verbose logs them as info lines, so that
    // an offline start shows one warning ("network time unavailable, ...").
    static constexpr RunField<CloudClockRun, &CloudClockRun::failureDetail> failureDetail{};
    static constexpr const char* UnavailableWarning = "network time unavailable, using the local clock";

    // A network date is believed from 2020 on and up to a year after the local
    // date; "" when `date` passes, else why it does not.
    static std::string CheckPlausible(const engine::DateTime& date, const engine::DateTime& local);

    // While a run is under way, the routine of a second call sends nothing:
    // it waits for that run to end.
    static engine::Routine InitializeCloudClock(std::vector<BaseClock> cloudClockList, int maxRetries);

    // A run is under way (its routine has started and not ended).
    static bool IsRunning() { return _running; }
    static const char* StateName(State state);

    // The transport the next run sends its requests through; nullptr restores
    // the default (libcurl, the system's CA store).
    static void SetTransport(std::shared_ptr<IWebTransport> transport);

    // Starts this run's clock over: the state, the date and the errors are
    // forgotten, the day stamp is the local date again and failures are
    // warnings. A new run starts so by itself.
    static void Reset();

private:
    static std::shared_ptr<IWebTransport> Transport();

    static constexpr RunField<CloudClockRun, &CloudClockRun::running> _running{};
    static constexpr RunField<CloudClockRun, &CloudClockRun::transport> _transport{};
};

}  // namespace shopfloor
