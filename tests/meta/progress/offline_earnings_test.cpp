// What the shop earns while the player is away: the clocks that decide the
// time away (the local one the test pins, a loopback time server for the
// network), the 2-minute floor and the cap, and a shop without staff.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/store/KeyValueStore.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "meta/progress/OfflineEarnings.h"
#include "meta/panels/UiCanvas_WelcomeBack.h"
#include "tests/support/MainSceneFixture.h"
#include "tests/utils/clock/ClockFixture.h"
#include "tests/utils/clock/TimeServer.h"
#include "utils/clock/TimeAway.h"

namespace shopfloor::testing {
namespace {

using Reason = TimeAway::Reason;

// Default stamp of a Shop and the origin the pinned clocks are offset from, so while the stamp
// stands the offset given to Later is the time away.
const engine::DateTime kLeft{2030, 1, 1, 12, 0, 0};
constexpr std::int64_t kHour = 3600;

// The sum is made in seconds and turned back into a date, so the carry over hours and days is left
// to TimeAway and a negative offset works too: -3600 from kLeft gives 11:00 the same day.
engine::DateTime Later(const engine::DateTime& from, std::int64_t seconds) {
    return TimeAway::Date(TimeAway::Seconds(from) + seconds);
}

// `{}` is a fully staffed shop left at kLeft. The cases fill the fields by position, so their
// order here matters.
struct Shop {
    bool assistant = true;
    bool cashier = true;
    std::optional<std::int64_t> stamp = TimeAway::Seconds(kLeft);
};

// A test calls WriteSave, pins the clock, then calls Boot and Decided. StampInSave ends the
// session, so it comes last, after everything that reads the running game.
class OfflineEarningsTest : public MainSceneFixture {
protected:
    // Room 1 with both washers built, its assistant and the cashier as asked.
    void WriteSave(const Shop& shop) {
        // The handle is local and gone before the test goes on to Boot, which is given the same
        // path.
        auto store = engine::KeyValueStore::Open(save);
        for (const char* key : {"Machine_WashAIsOpen", "Machine_WashAIsCreated", "Machine_WashBIsOpen",
                                "Machine_WashBIsCreated", "IsStartMoneyCollected"}) {
            store->SetInt(key, 1);
        }
        store->SetInt("LevelNumber", 1);
        store->SetInt("CoinsCount", 0);
        store->SetInt("Room1_Assistants", shop.assistant ? 1 : 0);
        store->SetInt("CashDesk_CashAutomation", shop.cashier ? 1 : 0);
        // Without a stamp the key is left out, not written as zero; that makes the first start.
        // The seconds are stored as decimal text, which StampInSave parses back.
        if (shop.stamp) store->SetString(OfflineEarnings::StampKey, std::to_string(*shop.stamp));
    }
    SessionSettings Settings() const {
        SessionSettings settings;
        settings.save = save;
        return settings;
    }
    // Steps until the grant is decided; with a time server each frame also
    // gives it a moment.
    OfflineEarnings& Decided(bool realWait = false) {
        OfflineEarnings* offline = nullptr;
        // At most 7200 frames; with the 2 ms sleep that is at least 14.4 s of real time before
        // giving up.
        for (int frame = 0; frame < 60 * 120; ++frame) {
            // Fetched anew in each frame, because there may be no instance in the first ones.
            offline = OfflineEarnings::Instance();
            if (offline && offline->Decided()) return *offline;
            Frames(1);
            // Stepping frames takes hardly any real time, while the time server answers in real
            // time.
            if (realWait) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "the offline grant was never decided";
        return *offline;
    }
    std::int64_t StampInSave() {
        // The session ends before the store is opened for reading, so references into the game
        // taken earlier must not be used after this call.
        session.reset();
        auto store = engine::KeyValueStore::Open(save);
        return std::stoll(store->GetString(OfflineEarnings::StampKey).value_or("-1"));
    }
    int Coins() const { return AllServices::Container().Single<IGameVariables>()->CoinsCount(); }

    testsupport::TempDir dir;
    // Built from `dir`, so it has to be declared after it.
    std::filesystem::path save = dir / "save.db";
};

TEST_F(OfflineEarningsTest, TheLocalClockDecidesWithoutTheNetwork) {
    struct Case {
        const char* name;
        Shop shop;
        std::int64_t away;  // the pinned clock, seconds after the stamp
        Reason reason;
        // Compared only when `pays` is true. The two cases without staff keep Reason::Paid, since
        // the time away itself qualifies, yet expect 0 seconds and 0 coins.
        std::int64_t paidSeconds;
        bool pays;
    };
    const Case cases[] = {
        {"three hours: the cap", {}, 3 * kHour, Reason::Paid, 7200, true},
        {"half an hour", {}, 1800, Reason::Paid, 1800, true},
        {"exactly two minutes", {}, 120, Reason::Paid, 120, true},
        {"under two minutes", {}, 119, Reason::TooShort, 0, false},
        {"the clock moved back", {}, -3600, Reason::ClockBack, 0, false},
        {"a first start: no stamp", {true, true, std::nullopt}, 3600, Reason::NoStamp, 0, false},
        {"no assistant", {false, true}, 3600, Reason::Paid, 3600, false},
        {"no cashier", {true, false}, 3600, Reason::Paid, 3600, false},
    };
    // Filled by two of the cases and compared as a ratio after the loop, so the test doesn't
    // depend on the coin rate. The tolerance of 1 there leaves room for whole coins.
    std::int64_t coinsForCap = 0;
    std::int64_t coinsForHalfHour = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins, stamp and a pending grant live in the save, so a leftover file would carry one
        // case into the next.
        std::filesystem::remove(save);
        WriteSave(c.shop);
        const engine::DateTime now = Later(kLeft, c.away);
        // Pinned before Boot, because the time away is worked out while the game starts, and held
        // to the end of the case, where the new stamp must equal `now`.
        engine::ScopedClockPin pin(now);
        Boot(Settings());
        OfflineEarnings& offline = Decided();
        EXPECT_EQ(offline.Away().reason, c.reason);
        EXPECT_EQ(OfflineEarnings::ThisRun().seconds, c.pays ? c.paidSeconds : 0);
        const std::int64_t granted = OfflineEarnings::ThisRun().coins;
        EXPECT_EQ(granted > 0, c.pays) << granted;
        EXPECT_EQ(offline.PendingCoins(), granted);
        if (c.away == 3 * kHour) coinsForCap = granted;
        if (c.away == 1800) coinsForHalfHour = granted;
        // Collected straight into the coins; a second collect finds nothing.
        const int before = Coins();
        // Collect answers whether there was anything to pay, so it is false for the cases that
        // grant nothing.
        EXPECT_EQ(offline.Collect(1), c.pays);
        EXPECT_EQ(Coins() - before, granted);
        EXPECT_FALSE(offline.Collect(1));
        // The stamp starts again from now, the clock moved back or not.
        EXPECT_EQ(StampInSave(), TimeAway::Seconds(now));
    }
    // The cap pays two hours, a quarter of it half an hour.
    EXPECT_NEAR(static_cast<double>(coinsForHalfHour), static_cast<double>(coinsForCap) / 4.0, 1.0);
}

TEST_F(OfflineEarningsTest, AGrantNotCollectedWaitsForTheNextStart) {
    WriteSave({});
    {
        // The block ends this pin before the second one is made; the session itself runs on until
        // the reset below.
        engine::ScopedClockPin pin(Later(kLeft, 3600));
        Boot(Settings());
        EXPECT_GT(Decided().PendingCoins(), 0);
    }
    const int pending = OfflineEarnings::Instance()->PendingCoins();
    session.reset();  // quits without collecting
    // The first start moved the stamp to 3600 s after kLeft, so only 30 s count now, under the 120
    // s floor. Had the stamp stayed, 3630 s would be paid a second time.
    engine::ScopedClockPin pin(Later(kLeft, 3600 + 30));
    Boot(Settings());
    OfflineEarnings& offline = Decided();
    EXPECT_EQ(OfflineEarnings::ThisRun().coins, 0);  // 30 s away pay nothing new
    EXPECT_EQ(offline.PendingCoins(), pending);
    const int before = Coins();
    // The argument multiplies the payout: the whole pending grant is paid twice over.
    EXPECT_TRUE(offline.Collect(2));
    EXPECT_EQ(Coins() - before, 2 * pending);
}

TEST_F(OfflineEarningsTest, TheWelcomeBackPanelCollectsOnceOrTwiceAfterAVideo) {
    enum class Way { Collect, Close, Double };
    for (const Way way : {Way::Collect, Way::Close, Way::Double}) {
        SCOPED_TRACE(static_cast<int>(way));
        std::filesystem::remove(save);
        WriteSave({});
        // 7500 s away, 300 over the cap, so the panel must name the 7200 s that are paid and not
        // the real absence.
        engine::ScopedClockPin pin(Later(kLeft, 2 * 3600 + 300));
        SessionSettings settings = Settings();
        settings.ads = AdsMode::NoAd;  // the video's reward comes at once
        Boot(settings);
        const int granted = Decided().PendingCoins();
        ASSERT_GT(granted, 0);
        Frames(2);
        auto& panel = Get<UiCanvas_WelcomeBack>("WelcomeBackPanel");
        ASSERT_TRUE(panel.Shown());
        EXPECT_EQ(panel.TxtReward->text, "X " + std::to_string(granted));
        EXPECT_EQ(panel.TxtAway->text, UiCanvas_WelcomeBack::AwayText(7200));
        const int before = Coins();
        engine::UiButton& button = way == Way::Collect ? *panel.BtnCollect
                                   : way == Way::Close ? *panel.BtnClose
                                                       : *panel.BtnCollectDouble;
        ASSERT_TRUE(button.Click());
        Frames(2);
        EXPECT_FALSE(panel.Shown());
        // Closing the panel pays the single grant as well; the player loses nothing by not
        // pressing collect.
        EXPECT_EQ(Coins() - before, way == Way::Double ? 2 * granted : granted);
        EXPECT_EQ(OfflineEarnings::Instance()->PendingCoins(), 0);
    }
}

TEST(WelcomeBackText, HoursAndMinutesInEachLanguage) {
    // Without a language manager the texts are Chinese.
    EXPECT_EQ(UiCanvas_WelcomeBack::AwayText(7200), "离开了 2小时00分钟");
    // 3599 s: the odd 59 seconds are dropped, not rounded up to an hour, and below one hour the
    // hours are left out.
    EXPECT_EQ(UiCanvas_WelcomeBack::AwayText(59 * 60 + 59), "离开了 59分钟");
}

class OfflineNetworkTest : public OfflineEarningsTest {
protected:
    // The server's dates carry +00:00 while kLeft has no zone. In UTC the two compare directly, so
    // 12:10 from the server is ten minutes after the stamp.
    testsupport::ScopedTimeZone zone{"UTC"};
};

TEST_F(OfflineNetworkTest, TheNetworkDecidesOverALocalClockMovedForward) {
    struct Case {
        const char* name;
        const char* network;  // what the server says now
        Reason reason;
        // A range, since real time passes while the server answers; 30 s of slack. Zero here also
        // means that no coins are expected.
        std::int64_t paidAtLeast;
        std::int64_t paidAtMost;
    };
    const Case cases[] = {
        {"ten minutes by the network, eight hours by the local clock", "2030-01-01T12:10:00.000000+00:00", Reason::Paid,
         600, 630},
        {"the network reads before the stamp", "2030-01-01T11:50:00.000000+00:00", Reason::ClockBack, 0, 0},
        {"a minute by the network", "2030-01-01T12:01:00.000000+00:00", Reason::TooShort, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(save);
        WriteSave({});
        // Eight hours would reach the 7200 s cap, far outside the ranges above, so a grant decided
        // by the local clock can't pass.
        engine::ScopedClockPin pin(Later(kLeft, 8 * kHour));
        testsupport::TimeServer server({testsupport::DateAnswer(c.network)});
        SessionSettings settings = Settings();
        settings.timeServers = {server.Url()};
        Boot(settings);
        OfflineEarnings& offline = Decided(true);
        EXPECT_TRUE(offline.Away().fromNetwork);
        EXPECT_EQ(offline.Away().reason, c.reason);
        EXPECT_GE(OfflineEarnings::ThisRun().seconds, c.paidAtLeast);
        EXPECT_LE(OfflineEarnings::ThisRun().seconds, c.paidAtMost);
        EXPECT_EQ(OfflineEarnings::ThisRun().coins > 0, c.paidAtLeast > 0);
        // The stamp follows the network, not the local clock eight hours ahead.
        EXPECT_LT(StampInSave(), TimeAway::Seconds(Later(kLeft, 3600)));
    }
}

TEST_F(OfflineNetworkTest, WithoutAnAnswerTheLocalClockDecides) {
    WriteSave({});
    engine::ScopedClockPin pin(Later(kLeft, 1800));
    // The prepared answers are all errors, so no date can be read from them.
    testsupport::TimeServer server({{500, "down"}, {500, "down"}, {500, "down"}});
    SessionSettings settings = Settings();
    settings.timeServers = {server.Url()};
    Boot(settings);
    OfflineEarnings& offline = Decided(true);
    EXPECT_FALSE(offline.Away().fromNetwork);
    // Exact, unlike the network cases: the pinned clock stands still however long the failed
    // requests take.
    EXPECT_EQ(OfflineEarnings::ThisRun().seconds, 1800);
}

}  // namespace
}  // namespace shopfloor::testing
