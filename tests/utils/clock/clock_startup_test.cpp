// The start-up step as a run of the game uses it: sessions with loopback time
// servers, offline sessions, and the scene's server list as data.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>

#include "app/GameComponents.h"
#include "app/GameSession.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/Network.h"
#include "engine/ui/UiButton.h"
#include "infrastructure/saveload/RavoTool.h"
#include "tests/support/TestSupport.h"
#include "tests/utils/clock/ClockFixture.h"
#include "tests/utils/clock/TimeServer.h"
#include "utils/clock/CloudClock.h"

namespace shopfloor {
namespace {

using testsupport::DateAnswer;
using testsupport::TimeServer;

// The settings the in-process sessions start from. They name no time server, so a session asks one
// only when its test adds it.
SessionSettings Settings() {
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    return settings;
}

// Steps the session at 60 frames per second, so 90 frames are 1.5 seconds of game time, and
// returns the summary after the last frame.
nlohmann::ordered_json Play(GameSession& session, int frames) {
    for (int i = 0; i < frames; ++i) session.Step(1.0f / 60.0f);
    return session.Summary();
}

// The whole path from a server's answer to the game's day stamp, in a session that is given its
// server through the settings.
TEST(ClockStartup, AHeadlessSessionWithATimeServerTakesItsDate) {
    testsupport::ScopedTimeZone zone("UTC0");
    TimeServer server({DateAnswer("2025-07-04T09:00:00.000000+00:00")});
    SessionSettings settings = Settings();
    settings.timeServers = {server.Url()};
    // The answer arrives within the frame that asks for it, which is why three frames are enough
    // below.
    settings.clockAnswersInFrame = true;
    GameSession session(settings);
    const nlohmann::ordered_json summary = Play(session, 3);
    EXPECT_EQ(summary["clock"], "Initialized");
    EXPECT_EQ(RavoTool::TodayTimeStr, "2025_7_4");
    EXPECT_EQ(server.Requests(), 1);
}

// Points the boot scene at two loopback servers, the first of which fails, and plays a session
// that takes its list from that scene.
TEST(ClockStartup, AWindowRunAsksTheScenesServersInOrder) {
    testsupport::ScopedTimeZone zone("UTC0");
    TimeServer down({{500, "", {}}});
    TimeServer up({DateAnswer("2025-07-04T09:00:00.000000+00:00")});
    testsupport::TempDir dir;
    // The scene is rewritten below, so the test works on a copy and leaves the shipped assets
    // alone.
    std::filesystem::copy(SHOPFLOOR_DEFAULT_ASSETS, dir / "assets", std::filesystem::copy_options::recursive);
    nlohmann::json boot = nlohmann::json::parse(std::ifstream(dir / "assets/scenes/BootScene.json"));
    bool replaced = false;
    for (nlohmann::json& object : boot["objects"]) {
        if (!object.contains("components")) continue;  // a template's instance
        for (nlohmann::json& component : object["components"]) {
            if (component["type"] != "CloudClockStartup") continue;
            // With one try per server, the single scripted answer of each is all the clock can
            // use.
            component["_cloudClockList"] = {{{"name", "down"}, {"url", down.Url()}},
                                            {{"name", "up"}, {"url", up.Url()}}};
            component["_maxRetries"] = 1;
            replaced = true;
        }
    }
    // Stops before a session starts: without the replacement the copied scene would still hold its
    // own server list.
    ASSERT_TRUE(replaced) << "the boot scene holds the clock's start-up step";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the session reads it.
    std::ofstream(dir / "assets/scenes/BootScene.json") << boot.dump(2);

    SessionSettings settings = Settings();
    settings.assets = dir / "assets";
    settings.sceneTimeServers = true;
    settings.clockAnswersInFrame = true;
    GameSession session(settings);
    EXPECT_EQ(Play(session, 5)["clock"], "Initialized");
    // One request each also proves the order: had `up` been asked first, its good answer would
    // have left `down` with none.
    EXPECT_EQ(down.Requests(), 1);
    EXPECT_EQ(up.Requests(), 1);
    EXPECT_EQ(RavoTool::TodayTimeStr, "2025_7_4");
}

// The daily panel of the main scene, opened from the HUD, in a session whose
// clock asks a loopback server. Once the network has given the day, moving
// the device's date does not offer the gift again; without an answer (a
// failing server, or one that has not answered yet) the panel follows the
// local date.
TEST(ClockStartup, TheDailyPanelKeepsTheNetworkDayOnceTheClockHasAnswered) {
    testsupport::ScopedTimeZone zone("UTC0");
    struct Case {
        const char* name;
        testsupport::ScriptedAnswer answer;
        bool answersInFrame;
        const char* clock;
        const char* day;  // the day stamp the gift is taken on
        bool offeredAfterTheDateMoves;
    };
    // The network says 20 December and the device 24 December, so the day stamp tells which of the
    // two the panel used.
    const Case cases[] = {
        {"the server answers", DateAnswer("2026-12-20T09:00:00.000000+00:00"), true, "Initialized", "2026_12_20",
         false},
        {"the server fails", {500, "", {}}, true, "FailedToInitialize", "2026_12_24", true},
        {"the server has not answered yet",
         {200, "{}", std::chrono::minutes(10)},
         false,
         "Initializing",
         "2026_12_24",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held in an optional so that emplace can drop this pin and set a later date while the
        // session goes on.
        std::optional<engine::ScopedClockPin> local;
        // Pinned before the session is built, so the session sees the 24th from its start.
        local.emplace(engine::DateTime{2026, 12, 24, 10, 0, 0, 0});
        TimeServer server({c.answer});
        SessionSettings settings = Settings();
        settings.timeServers = {server.Url()};
        settings.clockAnswersInFrame = c.answersInFrame;
        GameSession session(settings);
        // Steps until the main game state is reached, for at most 600 frames or ten seconds of
        // game time.
        for (int i = 0; i < 600 && session.StateName() != "GameLoopState"; ++i) session.Step(1.0f / 60.0f);
        Play(session, 5);
        EXPECT_EQ(session.Summary()["clock"], c.clock);
        engine::World& world = session.World();
        // Clicks the HUD button, gives the panel one frame to react and reports whether the gift
        // button is shown.
        auto open = [&] {
            EXPECT_TRUE(
                testsupport::FindComponent<engine::UiButton>(world, "Hud/SafeArea/Boosts/BtnDailyReward").Click());
            session.Step(1.0f / 60.0f);
            return testsupport::FindObject(world, "DailyRewardPanel/Window/BtnGift").ActiveInHierarchy();
        };
        ASSERT_TRUE(open()) << "a new day's gift is offered";
        EXPECT_EQ(RavoTool::TodayTimeStr, c.day);
        // Takes the gift; from here on the current day counts as used, which the check after the
        // next frame confirms.
        ASSERT_TRUE(testsupport::FindComponent<engine::UiButton>(world, "DailyRewardPanel/Window/BtnGift").Click());
        session.Step(1.0f / 60.0f);
        EXPECT_FALSE(RavoTool::CanShowDailyGift());

        // The device's date moved on a day, in the same run.
        local.emplace(engine::DateTime{2026, 12, 25, 10, 0, 0, 0});
        // With the network's day the stamp stays 2026_12_20 and the gift stays hidden. On the
        // local date the stamp moves from 2026_12_24 to 2026_12_25, a new day with a new gift.
        EXPECT_EQ(open(), c.offeredAfterTheDateMoves);
        EXPECT_EQ(RavoTool::TodayTimeStr, c.offeredAfterTheDateMoves ? "2026_12_25" : c.day);
    }
}

// The game executable, headless, with a loopback time server and offline.
TEST(ClockStartup, TheExecutableReportsTheClockInItsSummary) {
    // Runs the built program three times with one save file: once with a server, once offline and
    // once with no clock flags.
    testsupport::TempDir dir;
    TimeServer server({DateAnswer("2025-07-04T09:00:00.000000+00:00")});
    // Runs the program through the shell and parses its standard output as JSON. Standard error is
    // dropped here, so log lines cannot mix with the summary.
    auto run = [&](const std::string& flags) {
        const std::string command = std::string("'") + SHOPFLOOR_BINARY + "' --headless --seconds 1 --save '" +
                                    (dir / "save.db").string() + "' " + flags + " 2>/dev/null";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        // pclose gives the program's exit status once the output has been read to its end; a pipe
        // that failed to open counts as -1, so the check below fails.
        const int status = pipe ? pclose(pipe) : -1;
        EXPECT_EQ(status, 0) << command;
        // With exceptions turned off, text that is not JSON gives a discarded value instead of
        // throwing from the parser.
        return nlohmann::json::parse(out, nullptr, false);
    };
    EXPECT_EQ(run("--time-server '" + server.Url() + "'")["clock"], "Initialized");
    // Only the first run was given this address, and it needed a single request.
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(run("--offline")["clock"], "NotInitialized");
    EXPECT_EQ(run("")["clock"], "NotInitialized");
}

// A start without network time is a normal start: strict runs play on, the
// summary counts no error, and the log says so in one warning unless asked
// for every try.
TEST(ClockStartup, AStartWithoutNetworkTimeIsOneWarningAndNoError) {
    // Plays the same failing start twice, first with the normal log and then with the verbose one.
    // Both must exit with status 0 under --strict.
    testsupport::TempDir dir;
    TimeServer down({});  // answers every request with 503
    // Standard error goes to a file and is handed back through `err`, replacing the text of the
    // run before; the summary still comes from standard output.
    auto run = [&](const std::string& flags, std::string& err) {
        const std::string command = std::string("'") + SHOPFLOOR_BINARY + "' --headless --seconds 1 --strict --save '" +
                                    (dir / "save.db").string() + "' --time-server '" + down.Url() + "' " + flags +
                                    " 2>'" + (dir / "err.txt").string() + "'";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        const int status = pipe ? pclose(pipe) : -1;
        EXPECT_EQ(status, 0) << command;
        std::ifstream in(dir / "err.txt");
        err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return nlohmann::json::parse(out, nullptr, false);
    };
    std::string err;
    nlohmann::json summary = run("", err);
    EXPECT_EQ(summary["clock"], "FailedToInitialize");
    EXPECT_EQ(summary["errors"], 0);
    // Compares the whole of standard error, so any further line, even a harmless one, fails the
    // test.
    EXPECT_EQ(err, "[warning] network time unavailable, using the local clock\n");
    // No retry count is passed, so this also pins the number of tries the program makes by
    // default.
    EXPECT_EQ(down.Requests(), 3);

    summary = run("--verbose", err);
    EXPECT_EQ(summary["errors"], 0);
    EXPECT_EQ(err.find("[error]"), std::string::npos) << err;
    // The verbose log adds the warnings that the normal run kept back: one for a try, with its
    // number, and one for the server with the last error.
    EXPECT_NE(err.find("[warning] 获取网络时间错误： " + down.Url() + ". 重新链接： 3\n"), std::string::npos) << err;
    EXPECT_NE(err.find("[warning] 获取网络时间出错: " + down.Url() + " Error:HTTP 503"), std::string::npos) << err;
}

// Reachability is shared by the whole process, so an offline session must not leave the next one
// cut off. The inner blocks end the first session before the second is built.
TEST(ClockStartup, OfflineSessionsAskNothingAndLaterSessionsAreOnlineAgain) {
    TimeServer server({DateAnswer("2025-07-04T09:00:00.000000+00:00")});
    {
        SessionSettings settings = Settings();
        settings.offline = true;
        settings.timeServers = {server.Url()};
        GameSession session(settings);
        // Already true after construction, before a single frame is played.
        EXPECT_FALSE(engine::Network::IsReachable());
        // A server is configured, yet the clock stays NotInitialized and does not turn to
        // FailedToInitialize: offline, the start-up step does not begin a run at all.
        EXPECT_EQ(Play(session, 90)["clock"], "NotInitialized");
    }
    {
        // By default a session asks no server at all.
        GameSession session(Settings());
        EXPECT_TRUE(engine::Network::IsReachable());
        const nlohmann::ordered_json summary = Play(session, 90);
        EXPECT_EQ(summary["clock"], "NotInitialized");
        EXPECT_EQ(summary["state"], "GameLoopState");
    }
    // Covers both sessions: the offline one had this address but did not use it, and the default
    // one was never given it.
    EXPECT_EQ(server.Requests(), 0);
}

// The first session leaves a failed clock behind; the second must show no trace of it.
TEST(ClockStartup, EachSessionStartsWithAFreshClock) {
    // Pins the local date to 2 January 2030, which the second session has to pick up as its day.
    engine::ScopedClockPin local({2030, 1, 2, 3, 4, 5, 0});
    TimeServer failing({{503, "", {}}});
    {
        SessionSettings settings = Settings();
        settings.timeServers = {failing.Url()};
        settings.clockAnswersInFrame = true;
        GameSession session(settings);
        // The server is spent after one answer, so the later tries find nobody.
        EXPECT_EQ(Play(session, 5)["clock"], "FailedToInitialize");
    }
    // A stale stamp that matches neither the pinned date nor a server's answer, so the check below
    // passes only if building the next session replaces it.
    RavoTool::TodayTimeStr = "1999_9_9";
    GameSession next(Settings());
    // Read without playing a frame: the reset has to happen in the constructor.
    EXPECT_EQ(next.Summary()["clock"], "NotInitialized");
    EXPECT_EQ(RavoTool::TodayTimeStr, "2030_1_2");
}

// Feeds broken start-up components to scene validation and expects each to be refused with a
// message that helps to find the mistake.
TEST(ClockStartup, TheScenesServerListIsCheckedWhenTheSceneIsRead) {
    struct Case {
        const char* component;
        const char* problem;
    };
    // The first two rows use the same component, once to look for the field's name and once for
    // the reason. The format "HH:mm" is refused because a date cannot be read from it without a
    // year.
    const Case cases[] = {
        {R"({"type": "CloudClockStartup", "_cloudClockList": [{"url": "http://time.example/now"}]})",
         "field \"_cloudClockList\""},
        {R"({"type": "CloudClockStartup", "_cloudClockList": [{"url": "http://time.example/now"}]})", "plain http"},
        {R"({"type": "CloudClockStartup", "_cloudClockList": [{"name": "no address"}]})", "server 0 has no url"},
        {R"({"type": "CloudClockStartup", "_cloudClockList": [{"url": "https://t.example/", "timeFormat": "HH:mm"}]})",
         "needs a year"},
        {R"({"type": "CloudClockStartup", "_maxRetries": 0})", "must be at least 1"},
    };
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    engine::ComponentRegistry registry;
    // The registry has to know the game's component types before a scene that names
    // CloudClockStartup can be validated.
    RegisterGameComponents(registry);
    engine::AssetDatabase assets(dir.Path(), registry);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        std::ofstream(dir / "scenes/Clock.json")
            << R"({"objects": [{"name": "CloudClock", "components": [)" << c.component << "]}]}";
        // Each case writes to the same scene name, so without this the database could answer from
        // the scene it read for the case before.
        assets.ClearCache();
        std::string error;
        try {
            // If the scene is accepted nothing is thrown, `error` stays empty and both searches
            // below fail.
            assets.ValidateScene("Clock");
        } catch (const engine::AssetError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        // Besides the problem, the message must name the place, through the object CloudClock or
        // its component type, which begins with the same word.
        EXPECT_NE(error.find("CloudClock"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace shopfloor
