/*
 * Tests the static helpers for day stamps, settings, daily rewards, coins and vibration. They keep
 * their state in static members and in the preference store, so the shared fixture resets part of
 * it around each test, and the class below also puts back the day stamp that the reward test
 * overwrites. Results are checked through the helpers and in the store, which pins the key names
 * as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "tests/infrastructure/saveload/SaveLoadFixture.h"

using shopfloor::RavoTool;

class RavoToolTest : public SaveLoadFixture {
protected:
    void SetUp() override {
        SaveLoadFixture::SetUp();
        _today = RavoTool::TodayTimeStr;
    }
    void TearDown() override {
        RavoTool::TodayTimeStr = _today;
        SaveLoadFixture::TearDown();
    }

private:
    std::string _today;
};

TEST_F(RavoToolTest, DayStampHasNoLeadingZeros) {
    EXPECT_EQ(RavoTool::DayStamp({2024, 3, 7, 14, 5, 9, 0}), "2024_3_7");
    EXPECT_EQ(RavoTool::DayStamp({2024, 12, 31, 0, 0, 0, 0}), "2024_12_31");
    EXPECT_EQ(RavoTool::DayStamp({2025, 1, 10, 23, 59, 59, 999}), "2025_1_10");
}

TEST_F(RavoToolTest, RunFlagsStartAsDocumented) {
    // The fixture does not reset these two values, so a test that changes them has to put them
    // back.
    EXPECT_EQ(RavoTool::ADTime, 0);
    EXPECT_TRUE(RavoTool::IsFirstIntoGame);
    EXPECT_FALSE(RavoTool::TodayTimeStr->empty());
}

TEST_F(RavoToolTest, SettingsDefaultToOnAndStoreZeroForOn) {
    struct Setting {
        const char* key;
        void (*set)(bool);
        bool (*get)();
    };
    // The stored number is inverted: set(false) writes 1 and set(true) writes 0. A key that was
    // never written therefore counts as on.
    for (const Setting& s : {Setting{"SetSound", RavoTool::SetSound, RavoTool::IsSound},
                             Setting{"SetVertial", RavoTool::SetVertial, RavoTool::IsVertial}}) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(s.get());
        s.set(false);
        EXPECT_EQ(Store().GetInt(s.key), 1);
        EXPECT_FALSE(s.get());
        s.set(true);
        EXPECT_EQ(Store().GetInt(s.key), 0);
        EXPECT_TRUE(s.get());
        Store().SetInt(s.key, 2);  // only 0 means on
        EXPECT_FALSE(s.get());
    }
}

TEST_F(RavoToolTest, DailyRewardsAreTakenOncePerDayStamp) {
    // The stamp is the front part of the reward key, so a new day looks up a new key and nothing
    // has to be reset at midnight.
    RavoTool::TodayTimeStr = "2024_3_7";
    EXPECT_TRUE(RavoTool::CanShowDailyGift());
    EXPECT_TRUE(RavoTool::CanShowDailyMoney());

    RavoTool::SetGetDailyGift();
    EXPECT_EQ(Store().GetInt("2024_3_7DayReward1"), 1);
    EXPECT_FALSE(RavoTool::CanShowDailyGift());
    EXPECT_TRUE(RavoTool::CanShowDailyMoney());

    RavoTool::SetGetDailyMoney();
    EXPECT_EQ(Store().GetInt("2024_3_7DayReward2"), 1);
    EXPECT_FALSE(RavoTool::CanShowDailyMoney());

    RavoTool::TodayTimeStr = "2024_3_8";
    EXPECT_TRUE(RavoTool::CanShowDailyGift());
    EXPECT_TRUE(RavoTool::CanShowDailyMoney());
    EXPECT_TRUE(Store().HasKey("2024_3_7DayReward1"));  // old pairs stay
}

TEST_F(RavoToolTest, AddCoinGoesThroughTheRegisteredGameVariables) {
    shopfloor::SaveLoadService saveLoad;
    auto variables = std::make_shared<shopfloor::GameVariables>(saveLoad);
    shopfloor::AllServices::Container().RegisterSingle<shopfloor::IGameVariables>(variables);
    RavoTool::EarnRate = 2;
    RavoTool::AddCoin(50);
    // 50 coins at an earn rate of 2 give 100, in memory and in the store alike.
    EXPECT_EQ(variables->CoinsCount(), 100);
    EXPECT_EQ(Store().GetInt("CoinsCount"), 100);
}

TEST_F(RavoToolTest, AddCoinWithoutGameVariablesIsAProgrammingError) {
    // Nothing is registered here, and the container reset in TearDown keeps the variables of other
    // tests from being found.
    EXPECT_THROW(RavoTool::AddCoin(1), std::logic_error);
}

TEST_F(RavoToolTest, VibrateLogsThenPlaysOnlyWhileVibrationIsOn) {
    RavoTool::Vibrate(engine::HapticKind::HeavyImpact);
    EXPECT_EQ(haptics, std::vector<engine::HapticKind>{engine::HapticKind::HeavyImpact});
    RavoTool::SetVertial(false);
    // Drops the line of the first call, so the single match below belongs to the call made while
    // vibration is off: it logs but adds no haptic.
    log.Clear();
    RavoTool::Vibrate(engine::HapticKind::Success);
    EXPECT_EQ(haptics.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "====震动===="), 1);
}
