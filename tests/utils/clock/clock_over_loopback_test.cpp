// The network clock over the real transport (libcurl) against test servers on
// 127.0.0.1. Nothing here leaves the machine.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "infrastructure/saveload/RavoTool.h"
#include "tests/support/TestSupport.h"
#include "tests/utils/clock/ClockFixture.h"
#include "tests/utils/clock/TestCertificates.h"
#include "tests/utils/clock/TimeServer.h"
#include "utils/clock/CurlWebTransport.h"

namespace shopfloor {
namespace {

using testsupport::DateAnswer;
using testsupport::ScriptedAnswer;
using testsupport::Server;
using testsupport::TimeServer;
using State = CloudClock::State;
using namespace std::chrono_literals;

// Adds the real transport and a log capture to the clock fixture. Each test installs its transport
// before it starts the clock; the fixture's destructor removes it again.
class ClockOverLoopbackTest : public testsupport::ClockFixture {
protected:
    void UseTransport(const CurlWebTransport::Options& options) {
        CloudClock::SetTransport(std::make_shared<CurlWebTransport>(options));
    }
    engine::LogCapture log;
};

// Each case gives the clock one server, one try and one answer, so the final state and the
// warnings come from that answer alone.
TEST_F(ClockOverLoopbackTest, ScriptedAnswersSucceedOrFailAsOneTry) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        const char* error;  // nullptr: the clock initializes
    };
    // Starts with a valid date, so that only its size, over 100000 characters against a cap of
    // 65536 bytes, can make it fail.
    const std::string tooLarge =
        "{\"datetime\": \"2024-03-07T10:00:00.000000+00:00\", \"pad\": \"" + std::string(100000, 'x') + "\"}";
    const Case cases[] = {
        {"a good date", DateAnswer("2024-03-07T10:00:00.000000+00:00"), nullptr},
        {"a server error", {500, R"({"error": "busy"})", {}}, "HTTP 500"},
        {"malformed JSON", {200, R"({"datetime": "2024-03-07T10:00)", {}}, "the answer is not JSON"},
        {"a date in another format", DateAnswer("07.03.2024 10:00"), "does not match the format"},
        {"a body over the cap", {200, tooLarge, {}}, "the answer is larger than 65536 bytes"},
        // The server holds its answer until it is destroyed: however slowly a
        // busy machine runs the test, the client's timeout comes first.
        {"a stall past the timeout", {200, "{}", 1h}, "Timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // The clock's state is static and the fixture resets it once per test, so each case has to
        // clear what the one before left.
        CloudClock::Reset();
        // Only the stalled answer meets the short timeout; the others have the
        // default time to arrive, however busy the machine.
        CurlWebTransport::Options options;
        // 1.5 seconds for the client against an hour's stall on the server, so the timeout decides
        // the outcome.
        if (c.answer.stall.count() > 0) options.totalTimeoutMs = 1500;
        UseTransport(options);
        TimeServer server({c.answer});
        // One try to match the one scripted answer: a second try would find a server that has
        // stopped listening.
        Start({Server(server.Url())}, 1);
        Frame();
        if (c.answer.stall.count() > 0) {
            // One frame has passed while the server still holds its answer, so the request must be
            // running beside the frame loop.
            EXPECT_EQ(CloudClock::currentState, State::Initializing) << "the frame does not wait for the server";
        }
        FramesUntilDone(/*realWait=*/true);
        EXPECT_EQ(server.Requests(), 1);
        if (!c.error) {
            EXPECT_EQ(CloudClock::currentState, State::Initialized);
            // The stamp has no leading zeros: 2024-03-07 becomes 2024_3_7. The fixture's UTC zone
            // keeps the day from shifting.
            EXPECT_EQ(RavoTool::TodayTimeStr, "2024_3_7");
            EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
        } else {
            EXPECT_EQ(CloudClock::currentState, State::FailedToInitialize);
            // A substring is enough, as the message may hold more text around the reason.
            EXPECT_NE(CloudClock::errorMessage->find(c.error), std::string::npos) << CloudClock::errorMessage;
            EXPECT_EQ(log.Count(engine::LogLevel::Warning, "获取网络时间出错: " + server.Url()), 1);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}

// Three certificates meet one client that trusts a single authority. The first is right in both
// signer and host; each of the others is wrong in exactly one of them, so its error shows which
// check refused it.
TEST_F(ClockOverLoopbackTest, HttpsPassesOnlyWithAVerifiedCertificateForTheHost) {
    testsupport::TempDir dir;
    testsupport::TestCertificateAuthority trusted(dir.Path(), "trusted");
    testsupport::TestCertificateAuthority stranger(dir.Path(), "stranger");
    struct Case {
        const char* name;
        testsupport::TestCertificateAuthority::ServerFiles files;
        bool verifies;
        const char* error;
    };
    const Case cases[] = {
        {"issued by the trusted authority for 127.0.0.1", trusted.IssueServer("good", "IP:127.0.0.1"), true, ""},
        {"issued by an untrusted authority", stranger.IssueServer("untrusted", "IP:127.0.0.1"), false,
         "unable to get local issuer certificate"},
        {"issued for another host name", trusted.IssueServer("wronghost", "DNS:other.example"), false,
         "subject name matches target host name '127.0.0.1'"},
    };
    // Installed once for all cases: the clock's Reset inside the loop is expected to leave the
    // transport in place.
    CurlWebTransport::Options options;
    options.caFile = trusted.CertificateFile();
    UseTransport(options);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CloudClock::Reset();
        TimeServer server({DateAnswer("2024-03-07T10:00:00.000000+00:00")}, c.files.certificate, c.files.key);
        // rfind with position 0 is a "starts with" test. Over plain http the first case would pass
        // without any certificate being looked at, so the test stops here if TLS is not in use.
        ASSERT_EQ(server.Url().rfind("https://127.0.0.1:", 0), 0u);
        Start({Server(server.Url())}, 1);
        FramesUntilDone(/*realWait=*/true);
        EXPECT_EQ(CloudClock::currentState, c.verifies ? State::Initialized : State::FailedToInitialize)
            << CloudClock::errorMessage;
        if (!c.verifies) {
            EXPECT_NE(CloudClock::errorMessage->find(c.error), std::string::npos) << CloudClock::errorMessage;
        }
    }
}

// The clock uses up its three tries on the first server before it asks the second. The script
// holds exactly three failures to match, and the warnings add up to 3 for the tries plus 1 for
// giving up on that server.
TEST_F(ClockOverLoopbackTest, TheServerAfterAFailingOneAnswersOverTheRealTransport) {
    UseTransport({});
    TimeServer failing({{500, "", {}}, {500, "", {}}, {500, "", {}}});
    TimeServer answering({DateAnswer("2024-05-06T07:08:09.000000+00:00")});
    Start({Server(failing.Url()), Server(answering.Url())}, 3);
    FramesUntilDone(/*realWait=*/true);
    EXPECT_EQ(failing.Requests(), 3);
    EXPECT_EQ(answering.Requests(), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4) << "three tries and the server";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(CloudClock::currentState, State::Initialized);
    EXPECT_EQ(RavoTool::TodayTimeStr, "2024_5_6");
}

// A server is ready to answer, so a request count of zero shows that the clock gave up before
// sending anything.
TEST_F(ClockOverLoopbackTest, OfflineSendsNothing) {
    UseTransport({});
    TimeServer server({DateAnswer("2024-03-07T10:00:00.000000+00:00")});
    engine::Network::SetReachable(false);
    Start({Server(server.Url())}, 3);
    // No real waiting is needed, since no answer is expected from the network.
    FramesUntilDone();
    EXPECT_EQ(server.Requests(), 0);
    EXPECT_EQ(CloudClock::currentState, State::FailedToInitialize);
    EXPECT_EQ(CloudClock::errorMessage, "no network connection");
}

// With finishInFrame the request completes inside the call that sends it. Start already runs the
// routine's first step, so the date is there before any frame; the frame after it lets the routine
// end.
TEST_F(ClockOverLoopbackTest, HeadlessRequestsFinishInTheFrameThatSentThem) {
    CurlWebTransport::Options options;
    options.finishInFrame = true;
    UseTransport(options);
    TimeServer server({DateAnswer("2024-03-07T10:00:00.000000+00:00")});
    Start({Server(server.Url())}, 3);
    EXPECT_EQ(CloudClock::currentState, State::Initialized) << "answered within the routine's first step";
    Frame();
    EXPECT_FALSE(CloudClock::IsRunning());
}

// CheckAddress returns an empty string for an address that may be asked, and otherwise the reason
// for refusing it.
TEST(WebAddress, OnlyHttpsOrPlainHttpToLoopbackIsAsked) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://time.example/api", true},
        {"HTTPS://time.example/api", true},
        {"http://127.0.0.1:8080/time", true},
        {"http://127.45.6.7/time", true},
        {"http://[::1]:8080/time", true},
        {"http://localhost:8080/time", true},
        {"http://time.example/api", false},
        {"http://127.0.0.1@time.example/api", false},  // the host is time.example
        {"http://128.0.0.1/time", false},
        {"ftp://127.0.0.1/time", false},
        {"file:///etc/hostname", false},
        {"not a web address", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CurlWebTransport::CheckAddress(c.url).empty(), c.allowed)
            << c.url << ": " << CurlWebTransport::CheckAddress(c.url);
    }
    // A refused address finishes at once, without a request.
    CurlWebTransport transport;
    // The request comes back already finished: the first Poll is true and the response carries the
    // refusal as its error.
    auto request = transport.Get("http://time.example/api");
    EXPECT_TRUE(request->Poll());
    EXPECT_FALSE(request->Response().ok);
    EXPECT_NE(request->Response().error.find("loopback"), std::string::npos);
}

}  // namespace
}  // namespace shopfloor
