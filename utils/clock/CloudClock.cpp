/*
 * Asks a list of time servers one after the other for the date and turns the first believable
 * answer into the day stamp. The routine sends a request, yields frame by frame until it is done,
 * and hands a good body to ReadAnswer, which reads the JSON, parses the date, converts it to local
 * time and checks it against the machine's clock. Progress is kept in the run's CloudClockRun,
 * reached through the RunField members. A server that uses up its tries leaves the local date as
 * the day stamp, and the next one is asked.
 */
#include "utils/clock/CloudClock.h"

#include <fmt/format.h>

#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/Log.h"
#include "infrastructure/saveload/RavoTool.h"
#include "utils/clock/CloudClockResult.h"
#include "utils/clock/CurlWebTransport.h"
#include "utils/clock/DateTimeFormat.h"

namespace shopfloor {

namespace {

std::string DateText(const engine::DateTime& d) {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute, d.second);
}

void Failure(std::string_view text) { engine::Log::Write(CloudClock::failureDetail, text); }

// The date a successful answer carries; nothing, with a line naming the
// server and the problem, when the answer is of no use.
std::optional<engine::DateTime> ReadAnswer(const BaseClock& server, const std::string& body, std::string& problem) {
    CloudClockResult result;
    if (CloudClockResult::Read(body, result, problem)) {
        // currentDateTime wins when an answer carries both fields.
        const std::string& text = result.currentDateTime.empty() ? result.datetime : result.currentDateTime;
        ParsedDateTime parsed;
        if (text.empty()) {
            problem = "the answer has no \"currentDateTime\" or \"datetime\"";
        } else if (DateTimeFormat::Parse(text, server.timeFormat, parsed, problem)) {
            const engine::DateTime date = DateTimeFormat::ToLocal(parsed);
            problem = CloudClock::CheckPlausible(date, engine::Clock::Now());
            if (problem.empty()) return date;
        }
    }
    // Bad JSON, a missing date, a date that does not parse and an implausible one all fall through
    // to here.
    Failure("Time server " + server.url + ": " + problem);
    return std::nullopt;
}

// Compares field by field from the year down, so 2025/01/01 sorts after 2024/12/31. The tuple
// holds references, so d must outlive the comparison.
auto Order(const engine::DateTime& d) { return std::tie(d.year, d.month, d.day, d.hour, d.minute, d.second); }

}  // namespace

// Marks a run under way for as long as its routine lives. A routine stopped
// before it finished leaves no run half done behind.
struct CloudClockRunMark {
    bool& running;
    CloudClock::State& state;
    explicit CloudClockRunMark(bool& runningFlag, CloudClock::State& clockState)
        : running(runningFlag), state(clockState) {
        running = true;
    }
    // Also runs when the routine is destroyed at a co_await; without it the flag would stay set
    // and later calls would wait without end. A state other than Initializing is a result and is
    // kept.
    ~CloudClockRunMark() {
        running = false;
        if (state == CloudClock::State::Initializing) state = CloudClock::State::NotInitialized;
    }
    CloudClockRunMark(const CloudClockRunMark&) = delete;
    CloudClockRunMark& operator=(const CloudClockRunMark&) = delete;
};

// The list is taken by value because the routine lives on over many frames, when a caller's list
// may be gone.
engine::Routine CloudClock::InitializeCloudClock(std::vector<BaseClock> cloudClockList, int maxRetries) {
    if (_running) {
        engine::Log::Info("Network clock: already asking the time servers; waiting for that run");
        while (_running) co_await engine::WaitForNextFrame{};
        co_return;
    }
    CloudClockRunMark mark(_running, currentState);
    // This shared_ptr keeps the transport alive until the run ends, even if SetTransport replaces
    // it meanwhile.
    const std::shared_ptr<IWebTransport> transport = Transport();
    currentState = State::Initializing;
    for (const BaseClock& server : cloudClockList) {
        // Only success ends the loop. After FailedToInitialize the next server is still asked and
        // can turn the state to Initialized.
        if (currentState == State::Initialized) break;
        connectionRetries = 0;
        std::optional<engine::DateTime> answer;
        // The first request counts as a try: with maxRetries 3, a server that keeps failing gets
        // three requests, not four.
        while (connectionRetries < maxRetries) {
            std::string failure;
            {
                // The request lives only in this block, so it is gone before the next one is sent.
                // The response is a reference into it and must not be used outside.
                std::unique_ptr<IWebRequest> request = transport->Get(server.url);
                while (!request->Poll()) co_await engine::WaitForNextFrame{};
                const WebResponse& response = request->Response();
                if (response.ok) {
                    // An answer that arrives but cannot be used leaves `answer` empty and costs a
                    // try, just like a network error.
                    answer = ReadAnswer(server, response.body, failure);
                } else {
                    failure = response.error;
                }
            }
            if (answer) break;
            ++connectionRetries;
            Failure("获取网络时间错误： " + server.url + ". 重新链接： " + std::to_string(connectionRetries));
            errorMessage = failure;
        }
        if (!answer) {
            const engine::DateTime local = engine::Clock::Now();
            // A handled case: the day follows the local date.
            Failure("获取网络时间出错: " + server.url + " Error:" + errorMessage.Get() + " 获取本地时间：" +
                    DateText(local));
            // Set at once, before the next server is asked, so the day stamp holds even if the
            // routine is stopped later.
            RavoTool::TodayTimeStr = RavoTool::DayStamp(local);
            RavoTool::TodayTimeStrFromNetwork = false;
            currentState = State::FailedToInitialize;
            continue;
        }
        // No co_await stands between these writes and the state change, so another routine on the
        // runner cannot see half of them.
        cloudClockDate = *answer;
        cloudClockAnsweredAt = engine::Clock::MonotonicSeconds();
        engine::Log::Info("网络时间: " + DateText(*answer));
        RavoTool::TodayTimeStr = RavoTool::DayStamp(*answer);
        RavoTool::TodayTimeStrFromNetwork = true;
        currentState = State::Initialized;
    }
    // With an empty list the loop never ran and the state is still Initializing, so the failure
    // has to be set here.
    if (cloudClockList.empty()) {
        engine::Log::Warning("Network clock: no time servers to ask; the day follows the local date");
        RavoTool::TodayTimeStr = RavoTool::DayStamp(engine::Clock::Now());
        RavoTool::TodayTimeStrFromNetwork = false;
        currentState = State::FailedToInitialize;
    } else if (currentState == State::FailedToInitialize) {
        engine::Log::Warning(UnavailableWarning);
    }
}

std::string CloudClock::CheckPlausible(const engine::DateTime& date, const engine::DateTime& local) {
    if (date.year < 2020) return "the date " + DateText(date) + " is before 2020";
    engine::DateTime limit = local;
    // With a local time of 2025/03/10 12:00:00, a date up to 2026/03/10 12:00:00 passes and one
    // second more does not. From 29 February the limit can be a day that does not exist, which is
    // harmless as it is only compared.
    ++limit.year;
    if (Order(date) > Order(limit)) {
        return "the date " + DateText(date) + " is more than a year after the local date " + DateText(local);
    }
    return {};
}

const char* CloudClock::StateName(State state) {
    switch (state) {
        case State::NotInitialized: return "NotInitialized";
        case State::Initializing: return "Initializing";
        case State::Initialized: return "Initialized";
        case State::FailedToInitialize: return "FailedToInitialize";
    }
    // The switch covers each State, so only a value from outside the enum gets here.
    return "NotInitialized";
}

void CloudClock::SetTransport(std::shared_ptr<IWebTransport> transport) { _transport = std::move(transport); }

std::shared_ptr<IWebTransport> CloudClock::Transport() {
    // Made on first use, and again after SetTransport(nullptr).
    if (!_transport.Get()) _transport = std::make_shared<CurlWebTransport>();
    return _transport;
}

void CloudClock::Reset() {
    CloudClockRun& run = RunState<CloudClockRun>("CloudClock::Reset");
    CloudClockRun fresh;
    // A run under way still owns this flag. Clearing it would let a second run start beside the
    // first.
    fresh.running = run.running;
    fresh.transport = std::move(run.transport);
    // Assigned into the existing object, so the references a CloudClockRunMark holds to its fields
    // stay valid.
    run = std::move(fresh);
    RavoTool::TodayTimeStr = RavoTool::DayStamp(engine::Clock::Now());
    RavoTool::TodayTimeStrFromNetwork = false;
}

}  // namespace shopfloor
