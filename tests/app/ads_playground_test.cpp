#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "engine/platform/Network.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

// The ads playground headless: its popup opens at about 1.8 s; the replay
// closes it at 3 s (a banner), presses the video button at 3.5 s and reopens
// the popup at 5 s. The scripted viewer closes interstitials after a second
// and watches videos to their end (3 s).
nlohmann::json AdsOfRun(const std::string& ads, const testsupport::TempDir& dir) {
    const std::filesystem::path replay = dir / "ads.replay";
    std::ofstream(replay) << "3.0 click Popups/Upgrade/Body/Close\n3.5 click Popups/Video\n5.0 click Popups/Open\n";
    const std::string save = (dir / ("save-" + ads + ".db")).string();
    const char* argv[] = {"shopfloor", "--headless", "--scene",  "AdsPlayground", "--seconds", "8",
                          "--ads",     ads.c_str(),  "--replay", replay.c_str(),  "--save",    save.c_str()};
    CommandLine options;
    std::ostringstream out, err;
    EXPECT_FALSE(ParseCommandLine(static_cast<int>(std::size(argv)), argv, options, out, err));
    EXPECT_EQ(RunHeadless(options, out, err), 0) << err.str();
    nlohmann::json summary = nlohmann::json::parse(out.str());
    summary["ads"]["coins"] = summary["coins"];
    return summary["ads"];
}

TEST(AdsPlayground, EachAdsModeShowsItsBranchOfThePacing) {
    testsupport::TempDir dir;
    struct Case {
        const char* mode;
        int big_native, inters, banner, reward, granted, toasts, coins;
    };
    for (const Case& c : {
             // Both openings show both ads (the gates reopen at once on this channel); the video pays.
             // Banners: the HUD asks for one when it starts, the popup one when it closes.
             Case{"sim", 2, 2, 2, 1, 1, 0, 50},
             // The no-ad SDK has every ad "ready" and pays at once, showing nothing.
             Case{"noad", 2, 2, 2, 1, 1, 0, 50},
             // Offline: nothing is ready, the banner requests still reach the SDK; the video asks to connect.
             Case{"offline", 0, 0, 2, 0, 0, 1, 0},
             Case{"empty", 0, 0, 2, 0, 0, 1, 0},
         }) {
        SCOPED_TRACE(c.mode);
        const nlohmann::json ads = AdsOfRun(c.mode, dir);
        EXPECT_EQ(ads["big_native"], c.big_native);
        EXPECT_EQ(ads["inters"], c.inters);
        EXPECT_EQ(ads["banner"], c.banner);
        EXPECT_EQ(ads["reward"], c.reward);
        EXPECT_EQ(ads["reward_granted"], c.granted);
        EXPECT_EQ(ads["toasts"], c.toasts);
        EXPECT_EQ(ads["splash"], 1);
        EXPECT_EQ(ads["coins"], c.coins);
    }
}

TEST(AdsPlayground, RunsRepeatExactly) {
    testsupport::TempDir first, second;
    EXPECT_EQ(AdsOfRun("sim", first), AdsOfRun("sim", second));
}

TEST(AdsPlayground, SessionsInOneProcessStartWithTheirOwnConnection) {
    for (AdsMode mode : {AdsMode::Offline, AdsMode::Sim, AdsMode::Offline}) {
        SessionSettings settings;
        settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
        settings.mainScene = "AdsPlayground";
        settings.ads = mode;
        GameSession session(settings);
        EXPECT_EQ(engine::Network::IsReachable(), mode != AdsMode::Offline);
    }
    EXPECT_TRUE(engine::Network::IsReachable()) << "the process is back online after an offline session";
}

}  // namespace
}  // namespace shopfloor
