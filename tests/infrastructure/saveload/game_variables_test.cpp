/*
 * Exercises the saved counters for level, coins and extra coins through GameVariables, against the
 * store that the fixture installs. Most cases seed the store first, construct GameVariables, which
 * reads it once, then change a counter and compare the value in memory, the stored value, the
 * events, the log and the haptics. EventLog adds a check on order to each event: the new value
 * must already be in the store when listeners hear of it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "tests/infrastructure/saveload/SaveLoadFixture.h"
#include "tests/support/TestSupport.h"

using shopfloor::GameVariables;
using shopfloor::RavoTool;

namespace {

// Records what each change event carried, and what the store held when it was raised.
struct EventLog {
    // The handlers capture this and are not removed, so the object must stay where it is while
    // variables can still raise events.
    explicit EventLog(GameVariables& variables) {
        variables.ChangeLevelNumberEvent.Add([this](int v) { Record(levels, "LevelNumber", v); });
        variables.ChangeCoinsCountEvent.Add([this](int v) { Record(coins, "CoinsCount", v); });
        variables.ChangeExtraCoinsCountEvent.Add([this](int v) { Record(extra, "ExtraCoinsCount", v); });
    }
    void Record(std::vector<int>& events, const char* key, int value) {
        events.push_back(value);
        // Reading the store inside the handler is what proves the order. A check after the call
        // would pass whichever of save and event came first.
        EXPECT_EQ(engine::Prefs::Store().GetInt(key), value) << "saved before the event";
    }
    size_t Count() const { return levels.size() + coins.size() + extra.size(); }
    std::vector<int> levels, coins, extra;
};

}  // namespace

class GameVariablesTest : public SaveLoadFixture {
protected:
    shopfloor::SaveLoadService service;
};

TEST_F(GameVariablesTest, AFirstRunStartsAtTheDefaultsAndWritesNothing) {
    testsupport::TempDir dir;
    // Replaces the fixture's in-memory store with one on disk, so that any write would leave a
    // file to find.
    engine::Prefs::Use(engine::KeyValueStore::Open(dir / "save.db"));
    GameVariables variables(service);
    EXPECT_EQ(variables.LevelNumber(), GameVariables::DefaultLevelNumber);
    EXPECT_EQ(variables.LevelNumber(), 1);
    EXPECT_EQ(variables.CoinsCount(), 0);
    EXPECT_EQ(variables.ExtraCoinsCount(), 0);
    // Neither opening the store nor reading defaults may create the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "save.db"));
}

TEST_F(GameVariablesTest, LoadsSavedCountersWithoutEventsOrSaves) {
    // The keys must be set before GameVariables is constructed, because it loads the counters then
    // and keeps its own copies.
    Store().SetInt(GameVariables::LevelNumberSaveKey, 4);
    Store().SetInt(GameVariables::CoinsCountSaveKey, 250);
    Store().SetInt(GameVariables::ExtraCoinsCountSaveKey, 3);
    GameVariables variables(service);
    EXPECT_EQ(variables.LevelNumber(), 4);
    EXPECT_EQ(variables.CoinsCount(), 250);
    EXPECT_EQ(variables.ExtraCoinsCount(), 3);
    // The literal names are pinned here because they are the keys of existing saves: a renamed key
    // would make a stored counter read as its default.
    EXPECT_STREQ(GameVariables::LevelNumberSaveKey, "LevelNumber");
    EXPECT_STREQ(GameVariables::CoinsCountSaveKey, "CoinsCount");
    EXPECT_STREQ(GameVariables::ExtraCoinsCountSaveKey, "ExtraCoinsCount");
}

TEST_F(GameVariablesTest, ZeroAmountsChangeNothingButSpendingZeroStillSucceedsAndVibrates) {
    GameVariables variables(service);
    EventLog events(variables);
    variables.AddCoins(0);
    EXPECT_TRUE(variables.TrySpendCoins(0));
    variables.AddExtraCoins(0);
    EXPECT_TRUE(variables.TrySpendExtraCoins(0));
    EXPECT_EQ(events.Count(), 0u);
    // A zero change is not even written as the current value, so the key stays absent.
    EXPECT_FALSE(Store().HasKey("CoinsCount"));
    EXPECT_FALSE(Store().HasKey("ExtraCoinsCount"));
    // The single pulse comes from TrySpendCoins(0). Gains and extra coins do not vibrate.
    EXPECT_EQ(haptics, std::vector<engine::HapticKind>{engine::HapticKind::Selection});
}

TEST_F(GameVariablesTest, SpendingExactlyAllLeavesZeroAndOneMoreIsRefusedQuietly) {
    Store().SetInt("CoinsCount", 40);
    GameVariables variables(service);
    EventLog events(variables);

    // Above the count, or negative (which would add coins): refused, nothing changes.
    for (int refused : {41, -1, -1000}) {
        // 41 is one more than the 40 coins held. The extra coins start at 0, so the same amounts
        // are refused there too.
        EXPECT_FALSE(variables.TrySpendCoins(refused)) << refused;
        EXPECT_FALSE(variables.TrySpendExtraCoins(refused)) << refused;
    }
    EXPECT_EQ(variables.CoinsCount(), 40);
    EXPECT_EQ(variables.ExtraCoinsCount(), 0);
    EXPECT_FALSE(Store().HasKey("ExtraCoinsCount"));
    // A refusal leaves no trace at all: no log line, no haptic, no event and no write.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(haptics.empty());
    EXPECT_EQ(events.Count(), 0u);

    // The upper boundary: 40 - 40 = 0 is allowed, and the zero is stored and announced like any
    // other value.
    EXPECT_TRUE(variables.TrySpendCoins(40));
    EXPECT_EQ(variables.CoinsCount(), 0);
    EXPECT_EQ(Store().GetInt("CoinsCount"), 0);
    EXPECT_EQ(events.coins, std::vector<int>{0});
    EXPECT_EQ(haptics, std::vector<engine::HapticKind>{engine::HapticKind::Selection});
    EXPECT_TRUE(log.Contains("花费金币：40"));
}

TEST_F(GameVariablesTest, EarnRateMultipliesGainsOnly) {
    Store().SetInt("CoinsCount", 7);
    Store().SetInt("ExtraCoinsCount", 1);
    GameVariables variables(service);
    EventLog events(variables);
    // Set after construction, so the rate has to be read at the time of each gain.
    RavoTool::EarnRate = 2;

    // 7 + 15 * 2 = 37. The event and the store both carry the new total, not the gain.
    variables.AddCoins(15);
    EXPECT_EQ(events.coins, std::vector<int>{37});
    EXPECT_EQ(Store().GetInt("CoinsCount"), 37);
    EXPECT_TRUE(log.Contains("增加金币：15"));  // the amount asked for, before the multiplier

    // Spending ignores the rate: 37 - 10 = 27, not 17.
    EXPECT_TRUE(variables.TrySpendCoins(10));
    EXPECT_EQ(variables.CoinsCount(), 27);

    // Extra coins ignore the rate as well: 1 + 5 = 6, not 11.
    variables.AddExtraCoins(5);
    EXPECT_EQ(variables.ExtraCoinsCount(), 6);
    EXPECT_TRUE(log.Contains("AddExtraCoins:5"));
}

TEST_F(GameVariablesTest, ExtraCoinsSpendWithoutHaptic) {
    Store().SetInt("ExtraCoinsCount", 5);
    GameVariables variables(service);
    EventLog events(variables);
    // Only 5 are held, so 6 is refused, and the next line relies on that refusal not being logged.
    EXPECT_FALSE(variables.TrySpendExtraCoins(6));
    EXPECT_FALSE(log.Contains("TrySpendExtraCoins"));
    // 5 - 2 = 3, the value expected in both the event and the store.
    EXPECT_TRUE(variables.TrySpendExtraCoins(2));
    EXPECT_EQ(events.extra, std::vector<int>{3});
    EXPECT_EQ(Store().GetInt("ExtraCoinsCount"), 3);
    EXPECT_TRUE(log.Contains("TrySpendExtraCoins:2"));
    EXPECT_TRUE(haptics.empty());
}

TEST_F(GameVariablesTest, IterateLevelNumberSavesAndAnnounces) {
    GameVariables variables(service);
    EventLog events(variables);
    variables.IterateLevelNumber();
    variables.IterateLevelNumber();
    EXPECT_EQ(variables.LevelNumber(), 3);
    // With nothing stored the level starts at 1, so two steps announce 2 and then 3, one event per
    // call.
    EXPECT_EQ(events.levels, (std::vector<int>{2, 3}));
    EXPECT_EQ(Store().GetInt("LevelNumber"), 3);
}

TEST_F(GameVariablesTest, ANegativeResultThrowsAndChangesNothing) {
    Store().SetInt("CoinsCount", 5);
    Store().SetInt("ExtraCoinsCount", 5);
    GameVariables variables(service);
    EventLog events(variables);
    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // have different types and the braced list would not compile.
    for (auto change : {+[](GameVariables& v) { v.AddCoins(-6); }, +[](GameVariables& v) { v.AddExtraCoins(-6); }}) {
        try {
            change(variables);
            ADD_FAILURE() << "no exception";
        } catch (const std::out_of_range& error) {
            // 5 - 6 = -1 is out of range. The message only has to mention "value", so its wording
            // can otherwise change.
            EXPECT_NE(std::string(error.what()).find("value"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(variables.CoinsCount(), 5);
    EXPECT_EQ(variables.ExtraCoinsCount(), 5);
    // The range check has to come before the save and the event, or the store would already hold
    // -1 when the exception leaves.
    EXPECT_EQ(Store().GetInt("CoinsCount"), 5);
    EXPECT_EQ(Store().GetInt("ExtraCoinsCount"), 5);
    EXPECT_EQ(events.Count(), 0u);

    // A negative amount that keeps the count at or above zero is a plain change.
    variables.AddCoins(-5);
    // 5 - 5 = 0, the lowest count allowed.
    EXPECT_EQ(variables.CoinsCount(), 0);
}

// Money picked up at the maximum is taken and dropped: an exception would
// leave it in the wallet and stop the till.
TEST_F(GameVariablesTest, GainsStopAtTheMaximumWithOneWarning) {
    constexpr int Max = std::numeric_limits<int>::max();
    Store().SetInt("CoinsCount", Max - 10);
    Store().SetInt("ExtraCoinsCount", Max);
    GameVariables variables(service);
    EventLog events(variables);
    RavoTool::EarnRate = 2;
    // Doubled, this gain is 2,000,000,000. Added to 2,147,483,637 it passes the int range, so the
    // sum must be capped instead of wrapping to a negative count.
    variables.AddCoins(1'000'000'000);
    // Already at the maximum, so this gain changes nothing and must add neither an event nor a
    // second warning.
    variables.AddCoins(2);
    EXPECT_EQ(variables.CoinsCount(), Max);
    EXPECT_EQ(Store().GetInt("CoinsCount"), Max);
    EXPECT_EQ(events.coins, std::vector<int>{Max});
    // This counter was loaded at the maximum, so even its first gain is dropped, with a warning of
    // its own.
    variables.AddExtraCoins(1);
    EXPECT_EQ(variables.ExtraCoinsCount(), Max);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"CoinsCount\" is at its maximum, 2147483647"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"ExtraCoinsCount\" is at its maximum, 2147483647"), 1);
    // One warning for each key and none of any other kind.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);

    EXPECT_TRUE(variables.TrySpendCoins(Max));  // and spending from there works
    EXPECT_EQ(variables.CoinsCount(), 0);
}

// A stored counter below its range is raised into it when loaded, said in
// one line naming the key and both values, and written back.
TEST_F(GameVariablesTest, CountersBelowTheirRangeAreRaisedIntoItOnLoad) {
    struct Case {
        const char* key;
        int stored;
        int loaded;
    };
    for (const Case& c : {Case{"CoinsCount", -50, 0}, Case{"CoinsCount", std::numeric_limits<int>::min(), 0},
                          Case{"ExtraCoinsCount", -1, 0}, Case{"LevelNumber", 0, 1}, Case{"LevelNumber", -3, 1}}) {
        // Each round needs an empty store and log, or a key or warning from the previous case
        // would spoil the counts below.
        Store().DeleteAll();
        log.Clear();
        Store().SetInt(c.key, c.stored);
        GameVariables variables(service);
        // Picks the getter that belongs to the key under test.
        const int loaded = std::string(c.key) == "CoinsCount"        ? variables.CoinsCount()
                           : std::string(c.key) == "ExtraCoinsCount" ? variables.ExtraCoinsCount()
                                                                     : variables.LevelNumber();
        EXPECT_EQ(loaded, c.loaded) << c.key << " " << c.stored;
        EXPECT_EQ(Store().GetInt(c.key), c.loaded) << c.key << " " << c.stored;
        ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.key << " " << c.stored;
        // Both numbers are checked: a stored -50 must be reported as -50 and as replaced by 0, and
        // a stored level of 0 as replaced by 1.
        const std::string expected = "Save value \"" + std::string(c.key) + "\" is " + std::to_string(c.stored);
        EXPECT_TRUE(log.Contains(expected)) << log.Lines().front().text;
        EXPECT_TRUE(log.Contains("using " + std::to_string(c.loaded))) << log.Lines().front().text;

        variables.AddCoins(2);  // and play goes on
        // Coins stand at 0 in every case, either raised to it or by default, so adding 2 gives 2.
        EXPECT_EQ(variables.CoinsCount(), 2);
    }
}

TEST_F(GameVariablesTest, CleanAllDataKeepsTheCountersInMemoryUntilTheirNextChange) {
    shopfloor::SaveLoadService saveLoad;
    Store().SetInt("CoinsCount", 100);
    Store().SetInt("LevelNumber", 2);
    GameVariables variables(saveLoad);
    saveLoad.CleanAllData();
    // Clearing the store does not reach the counters already loaded.
    EXPECT_EQ(variables.CoinsCount(), 100);
    variables.AddCoins(1);
    EXPECT_EQ(Store().GetInt("CoinsCount"), 101);
    // A change writes back only its own key: coins return as 101 while the level stays absent.
    EXPECT_FALSE(Store().HasKey("LevelNumber"));
}

TEST_F(GameVariablesTest, SpendingWithVibrationOffLogsButPlaysNothing) {
    Store().SetInt("CoinsCount", 5);
    // The setting lives in the store, so it is in force without GameVariables being told.
    RavoTool::SetVertial(false);
    GameVariables variables(service);
    EXPECT_TRUE(variables.TrySpendCoins(1));
    EXPECT_TRUE(haptics.empty());
    // The vibration line is logged before the setting is consulted, so it appears even though
    // nothing plays.
    EXPECT_TRUE(log.Contains("====震动===="));
}
