/*
 * Runs CloudClock's network-time routine frame by frame against scripted web answers, then checks
 * which addresses were asked, what was logged and which day was chosen. A test queues replies per
 * address, calls Start with servers and a retry limit, and steps frames until the run ends. The
 * results are read from static state, CloudClock's fields and RavoTool::TodayTimeStr, so what one
 * run leaves behind is visible to the next. Replies must be queued before the request for them is
 * made, because each request takes the oldest one for its address and falls back to a failure when
 * there is none.
 */
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "infrastructure/saveload/RavoTool.h"
#include "tests/support/TestSupport.h"
#include "tests/utils/clock/ClockFixture.h"
#include "utils/clock/CloudClock.h"

namespace shopfloor {
namespace {

using testsupport::Server;
using State = CloudClock::State;

// Answers scripted per address; each request finishes after `polls` polls.
class ScriptedTransport final : public IWebTransport {
public:
    // One scripted answer. `polls` is the number of Poll calls the request needs, so the default
    // of 1 finishes on the first.
    struct Reply {
        WebResponse response;
        int polls = 1;
    };
    // Adds the reply behind those already queued for the address. Three Fail calls followed by one
    // Ok make the fourth request the first to succeed.
    void Ok(const std::string& url, const std::string& body, int polls = 1) {
        replies[url].push_back({{true, body, {}}, polls});
    }
    // The transport itself reports failure here, unlike an Ok with an unusable body, which arrives
    // as a success and has to be rejected by CloudClock.
    void Fail(const std::string& url, const std::string& error) { replies[url].push_back({{false, {}, error}, 1}); }

    // Notes the address before looking for a reply, so `asked` counts every request, also those
    // nothing was scripted for. An unexpected request fails after one poll with "nothing scripted"
    // instead of leaving the run waiting.
    std::unique_ptr<IWebRequest> Get(const std::string& url) override {
        asked.push_back(url);
        Reply reply{{false, {}, "nothing scripted"}, 1};
        // Both conditions are needed: popping the last reply leaves an empty deque under its
        // address, and front() on an empty deque is undefined.
        if (auto it = replies.find(url); it != replies.end() && !it->second.empty()) {
            reply = it->second.front();
            it->second.pop_front();
        }
        // The request gets its own copy of the reply, so it stays valid after the queue has
        // dropped the original.
        return std::make_unique<Request>(reply);
    }

    // Replies that no request has taken stay queued for later runs in the same test. A
    // table-driven test therefore has to queue exactly as many as each case uses up.
    std::map<std::string, std::deque<Reply>> replies;
    std::vector<std::string> asked;

private:
    class Request final : public IWebRequest {
    public:
        explicit Request(Reply reply) : _reply(std::move(reply)) {}
        // Decrements first, so a count of 1 is done on the first call and a count of 5 on the
        // fifth. Later calls go on returning true.
        bool Poll() override { return --_reply.polls <= 0; }
        const WebResponse& Response() const override { return _reply.response; }

    private:
        Reply _reply;
    };
};

class CloudClockTest : public testsupport::ClockFixture {
protected:
    // Members are initialized before the constructor body runs, so `transport` already points to
    // an object here although it is declared further down. Each test builds its own fixture and so
    // starts with empty queues.
    CloudClockTest() { CloudClock::SetTransport(transport); }
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    // Captures for the whole life of the fixture. Tests that loop over cases must call Clear, or
    // their counts would include the lines of earlier cases.
    engine::LogCapture log;
};

TEST_F(CloudClockTest, AFailingServerIsTriedMaxRetriesTimesThenTheNextOneAnswers) {
    // The local clock shows second 45: the network time must not move by it
    // (23:59:30 + 45 s would be the next day).
    engine::ScopedClockPin local({2024, 3, 9, 8, 0, 45, 0});
    // Three failures use up the limit of 3 passed to Start, so the fourth request must go to the
    // second server.
    for (int i = 0; i < 3; ++i) transport->Fail("https://a.test/time", "HTTP 500");
    transport->Ok("https://b.test/time", R"({"datetime": "2024-03-07T23:59:30.123456+00:00"})");

    Start({Server("https://a.test/time"), Server("https://b.test/time")}, 3);
    FramesUntilDone();

    EXPECT_EQ(transport->asked, (std::vector<std::string>{"https://a.test/time", "https://a.test/time",
                                                          "https://a.test/time", "https://b.test/time"}));
    // A failed server is a handled case (the next one, or the local date,
    // gives the day): warnings, no error.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 4);
    // Each failed try is numbered from 1 in its own warning. These three and the single one for
    // giving up on the server make up the total of 4.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                            "获取网络时间错误： https://a.test/time. 重新链接： " + std::to_string(n)),
                  1)
            << n;
    }
    // Giving up on a server logs its last error together with the pinned local time, even though a
    // later server goes on to supply the date.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "获取网络时间出错: https://a.test/time Error:HTTP 500 获取本地时间：2024/03/09 08:00:45"),
              1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(log.Contains(CloudClock::UnavailableWarning)) << "the network gave the time";
    EXPECT_TRUE(log.Contains("网络时间: 2024/03/07 23:59:30"));
    EXPECT_EQ(CloudClock::currentState, State::Initialized);
    ASSERT_TRUE(CloudClock::cloudClockDate->has_value());
    EXPECT_EQ(CloudClock::cloudClockDate.Get()->day, 7);
    EXPECT_EQ(CloudClock::cloudClockDate.Get()->hour, 23);
    EXPECT_EQ(CloudClock::cloudClockDate.Get()->second, 30);
    EXPECT_EQ(RavoTool::TodayTimeStr, "2024_3_7");
    // The retry count is back at 0 after the success, while errorMessage still holds the last
    // failure. A filled errorMessage therefore does not mean that the run failed; currentState
    // tells that.
    EXPECT_EQ(CloudClock::connectionRetries, 0);
    EXPECT_EQ(CloudClock::errorMessage, "HTTP 500");
}

TEST_F(CloudClockTest, WithoutAnyAnswerTheDayFollowsTheLocalDate) {
    engine::ScopedClockPin local({2025, 1, 2, 10, 11, 12, 0});
    // A stale day is put in first, so the later check proves that the run wrote the local date and
    // did not just find it there.
    RavoTool::TodayTimeStr = "2000_1_1";

    // With a limit of 0 both servers are given up without a request. That yields two server
    // warnings and one closing warning that the network time is unavailable.
    Start({Server("https://a.test/time"), Server("https://b.test/time")}, 0);
    FramesUntilDone();
    EXPECT_TRUE(transport->asked.empty()) << "maxRetries 0 sends nothing";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "获取网络时间出错"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, CloudClock::UnavailableWarning), 1);
    EXPECT_EQ(CloudClock::currentState, State::FailedToInitialize);
    EXPECT_FALSE(CloudClock::cloudClockDate->has_value());
    EXPECT_EQ(RavoTool::TodayTimeStr, "2025_1_2");

    // Made stale again, because the first run has already stored the day that this second run is
    // expected to produce.
    RavoTool::TodayTimeStr = "2000_1_1";
    Start({}, 3);
    FramesUntilDone();
    EXPECT_EQ(CloudClock::currentState, State::FailedToInitialize) << "an empty list does not stay Initializing";
    EXPECT_EQ(RavoTool::TodayTimeStr, "2025_1_2");
}

// The request succeeds in every case, but the body cannot be used. Such an answer must count as a
// failed try and name its own reason, both in the log and in errorMessage.
TEST_F(CloudClockTest, AnAnswerWithoutAUsableDateIsAFailedTryWithItsOwnWarning) {
    struct Case {
        const char* body;
        const char* problem;
    };
    // The bodies fail at successive stages: parsing, being an object, having a date field,
    // matching the format and being a real date. A numeric "datetime" is reported like a missing
    // one, and February 30 fits the format but not the calendar.
    const Case cases[] = {
        {"<html>busy</html>", "the answer is not JSON"},
        {"", "the answer is not JSON"},
        {"[1, 2]", "the answer is not a JSON object"},
        {R"({"utcOffset": "+00:00"})", "no \"currentDateTime\" or \"datetime\""},
        {R"({"datetime": 20240307})", "no \"currentDateTime\" or \"datetime\""},
        {R"({"datetime": "2024-03-07 12:00:00"})", "does not match the format"},
        {R"({"datetime": "2024-03-07T12:00:00.123456+00:00 trailing"})", "does not match the format"},
        {R"({"datetime": "2024-02-30T12:00:00.123456+00:00"})", "names no real date and time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        log.Clear();
        transport->Ok("https://a.test/time", c.body);
        // One server and one try per case, so a single bad answer ends the run. The next Start can
        // begin at once because the run before it has finished.
        Start({Server("https://a.test/time")}, 1);
        FramesUntilDone();
        EXPECT_EQ(CloudClock::currentState, State::FailedToInitialize);
        EXPECT_NE(CloudClock::errorMessage->find(c.problem), std::string::npos) << CloudClock::errorMessage;
        int own = 0;
        for (const engine::LogLine& line : log.Lines()) {
            // rfind with position 0 can only match at the start, which makes it a prefix test.
            // Each matching line adds 1, so the sum shows that the reason was logged exactly once,
            // under this server's address.
            own += line.level == engine::LogLevel::Warning &&
                   line.text.rfind("Time server https://a.test/time: ", 0) == 0 &&
                   line.text.find(c.problem) != std::string::npos;
        }
        EXPECT_EQ(own, 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4)
            << "its own warning, the retry's, the server's and the local clock's";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

// A well-formed date is still refused outside a plausible range. The local clock is pinned because
// the upper limit is measured from it.
TEST_F(CloudClockTest, ADateBefore2020OrMoreThanAYearAfterTheLocalDateIsAFailedTry) {
    engine::ScopedClockPin local({2026, 6, 15, 12, 0, 0, 0});
    struct Case {
        const char* date;
        const char* problem;  // nullptr: taken
    };
    // The rows sit on both sides of each limit. 2019-12-31 23:59:59 is refused and 2020-01-01
    // 00:00:00 taken; with the local clock at 2026-06-15 12:00:00, exactly one year later is taken
    // and one second more is refused.
    const Case cases[] = {
        {"0001-01-01T00:00:00.000000+00:00", "the date 0001/01/01 00:00:00 is before 2020"},
        {"1969-12-31T23:59:59.000000+00:00", "the date 1969/12/31 23:59:59 is before 2020"},
        {"2019-12-31T23:59:59.000000+00:00", "is before 2020"},
        {"2127-03-07T10:00:00.000000+00:00",
         "the date 2127/03/07 10:00:00 is more than a year after the local date 2026/06/15 12:00:00"},
        {"9999-12-31T23:59:59.000000+00:00", "is more than a year after the local date"},
        {"2027-06-15T12:00:01.000000+00:00", "is more than a year after the local date"},
        {"2020-01-01T00:00:00.000000+00:00", nullptr},
        {"2026-06-14T23:30:00.000000+00:00", nullptr},
        {"2027-06-15T12:00:00.000000+00:00", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        log.Clear();
        // Starts each case from a reset clock, so the check that no date is held does not depend
        // on where the accepted rows stand in the table.
        CloudClock::Reset();
        transport->Ok("https://a.test/time", std::string(R"({"datetime": ")") + c.date + "\"}");
        Start({Server("https://a.test/time")}, 1);
        FramesUntilDone();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        if (!c.problem) {
            EXPECT_EQ(CloudClock::currentState, State::Initialized);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
            // The expected stamp is built from the date the clock holds, so this checks that the
            // stored day and the clock agree, whichever row is being run.
            EXPECT_EQ(RavoTool::TodayTimeStr, RavoTool::DayStamp(*CloudClock::cloudClockDate.Get()));
            continue;
        }
        EXPECT_EQ(CloudClock::currentState, State::FailedToInitialize);
        EXPECT_FALSE(CloudClock::cloudClockDate->has_value());
        // A refused network date must not leak into the day: the fallback is the pinned local
        // date, just as when no server answers.
        EXPECT_EQ(RavoTool::TodayTimeStr, "2026_6_15") << "the local date";
        int own = 0;
        for (const engine::LogLine& line : log.Lines()) {
            own += line.level == engine::LogLevel::Warning &&
                   line.text.rfind("Time server https://a.test/time: the date ", 0) == 0 &&
                   line.text.find(c.problem) != std::string::npos;
        }
        EXPECT_EQ(own, 1);
        EXPECT_NE(CloudClock::errorMessage->find(c.problem), std::string::npos) << CloudClock::errorMessage;
    }
}

// As a run of the game that is not verbose logs it: the tries and the servers
// as info lines, and one warning once no server has answered.
TEST_F(CloudClockTest, AQuietRunSaysInOneWarningThatTheNetworkTimeIsUnavailable) {
    // Runs the same failures twice, with the very last try either failing or answering, to show
    // that the closing warning depends only on the final outcome.
    for (const bool lastAnswers : {false, true}) {
        SCOPED_TRACE(lastAnswers ? "the last server answers" : "no server answers");
        log.Clear();
        CloudClock::Reset();
        // Has to come after Reset, which puts failureDetail back to Warning, as the end of this
        // test checks.
        CloudClock::failureDetail = engine::LogLevel::Info;
        for (int i = 0; i < 3; ++i) transport->Fail("https://a.test/time", "Could not resolve host: a.test");
        // When the last try is to answer, the second server fails only twice, so that the reply
        // queued next is taken by its third and final try.
        for (int i = 0; i < (lastAnswers ? 2 : 3); ++i) transport->Fail("https://b.test/time", "Timeout");
        if (lastAnswers) transport->Ok("https://b.test/time", R"({"datetime": "2024-03-07T10:00:00.000000+00:00"})");
        Start({Server("https://a.test/time"), Server("https://b.test/time")}, 3);
        FramesUntilDone();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        // Failed tries are 3 + 2 = 5 when the last one answers and 3 + 3 = 6 otherwise. Servers
        // given up are 1 and 2 in the same way.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "获取网络时间错误： "), lastAnswers ? 5 : 6);
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "获取网络时间出错: "), lastAnswers ? 1 : 2);
        if (lastAnswers) {
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
            EXPECT_EQ(CloudClock::currentState, State::Initialized);
        } else {
            ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
            EXPECT_EQ(log.Count(engine::LogLevel::Warning, "network time unavailable, using the local clock"), 1);
            EXPECT_EQ(CloudClock::currentState, State::FailedToInitialize);
        }
    }
    CloudClock::Reset();
    EXPECT_EQ(CloudClock::failureDetail, engine::LogLevel::Warning) << "a new run reports every failure again";
}

// Both fields are present and disagree. Taking the wrong one could not go unnoticed, since 1999
// also lies before the earliest accepted year.
TEST_F(CloudClockTest, ReadsCurrentDateTimeBeforeDatetimeWithTheServersFormat) {
    transport->Ok("https://c.test/",
                  R"({"currentDateTime": "2024-12-31T22:30+00:00", "datetime": "1999-01-01T00:00+00:00",
                                         "dayOfTheWeek": "Tuesday", "currentFileTime": 133800000000000000})");
    // This server has its own format, without seconds, so the logged time ends in :00. The quotes
    // in the format mark the T as literal text.
    Start({Server("https://c.test/", "yyyy-MM-dd'T'HH:mmzzz")}, 3);
    FramesUntilDone();
    EXPECT_EQ(CloudClock::currentState, State::Initialized);
    EXPECT_EQ(RavoTool::TodayTimeStr, "2024_12_31");
    EXPECT_TRUE(log.Contains("网络时间: 2024/12/31 22:30:00"));
}

TEST_F(CloudClockTest, ASecondRunWhileOneIsUnderWaySendsNothingAndWaitsForIt) {
    // Five polls keep the first run busy long enough for the second Start to find it under way.
    transport->Ok("https://a.test/time", R"({"datetime": "2024-03-07T10:00:00.000000+00:00"})", /*polls=*/5);
    Start({Server("https://a.test/time")}, 3);
    const std::int64_t before = RoutineHelper::RoutineCount();
    Start({Server("https://a.test/time")}, 3);
    EXPECT_EQ(RoutineHelper::RoutineCount(), before + 1) << "the second routine waits";
    FramesUntilDone();
    // One more frame lets the waiting routine notice that the first run has ended and finish too,
    // before the routine count is checked.
    Frame();
    EXPECT_EQ(transport->asked.size(), 1u);
    EXPECT_EQ(CloudClock::currentState, State::Initialized);
    EXPECT_EQ(RoutineHelper::RoutineCount(), 0) << "both routines ended";

    // Once it has ended, running it again starts over.
    transport->Ok("https://a.test/time", R"({"datetime": "2024-03-08T10:00:00.000000+00:00"})");
    // Sends a second request, so a finished run does not block or satisfy a later one, and the day
    // moves on to the new answer.
    Start({Server("https://a.test/time")}, 3);
    FramesUntilDone();
    EXPECT_EQ(transport->asked.size(), 2u);
    EXPECT_EQ(RavoTool::TodayTimeStr, "2024_3_8");
}

TEST_F(CloudClockTest, ARunStoppedHalfWayLeavesNoRunBehind) {
    // With 100 polls the request cannot finish within the single frame that follows, so the
    // routine is certain to be stopped in mid-run.
    transport->Ok("https://a.test/time", R"({"datetime": "2024-03-07T10:00:00.000000+00:00"})", /*polls=*/100);
    const engine::RoutineHandle handle = Start({Server("https://a.test/time")}, 3);
    Frame();
    EXPECT_TRUE(CloudClock::IsRunning());
    // Stopping from outside skips the normal end of the run. The running mark and the Initializing
    // state must be undone all the same, or the next Start would wait for a run that no longer
    // exists.
    RoutineHelper::StopRoutine(handle);
    EXPECT_FALSE(CloudClock::IsRunning());
    EXPECT_EQ(CloudClock::currentState, State::NotInitialized);

    // The second run needs a reply of its own, since Get removes a reply from the queue whether or
    // not its request ever finishes.
    transport->Ok("https://a.test/time", R"({"datetime": "2024-03-07T10:00:00.000000+00:00"})");
    Start({Server("https://a.test/time")}, 3);
    FramesUntilDone();
    EXPECT_EQ(CloudClock::currentState, State::Initialized);
}

}  // namespace
}  // namespace shopfloor
