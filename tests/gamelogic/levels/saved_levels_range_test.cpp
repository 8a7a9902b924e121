// Upgrade, staff, flag and boost values beyond what the game can use, read
// from a save: each is brought into range, said in one warning line naming
// the key, the stored value and the value used, and saved so.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/MainSceneFixture.h"

namespace shopfloor::testing {
namespace {

struct OutOfRange {
    const char* key;
    double stored;
    const char* storedText;  // as the warning says it
    double used;  // what the game uses and saves
    bool isFloat;
};

const std::vector<OutOfRange> Cases = {
    {"Player_Speed", 99, "99", 4, false},
    {"Player_Power", -3, "-3", 0, false},
    {"Room1_Assistants", 5, "5", 2, false},
    {"CashDesk_CashAutomation", 2, "2", 1, false},
    {"Machine_WashAIsCreated", 7, "7", 0, false},
    {"Prop_2_Left", std::numeric_limits<double>::infinity(), "inf", 120, true},
    {"Prop_3_Left", -5, "-5", 0, true},
    {"Prop_EarnRate_Left", 1000, "1000", 180, true},
};

class SavedValuesRangeTest : public MainSceneFixture {};

TEST_F(SavedValuesRangeTest, EachValueOutOfRangeIsSaidOnceAndBroughtIntoRange) {
    testsupport::TempDir dir;
    const std::filesystem::path save = dir / "save.db";
    {
        auto store = engine::KeyValueStore::Open(save);
        store->SetInt("IsStartMoneyCollected", 1);
        store->SetInt("Machine_WashAIsOpen", 1);
        for (const OutOfRange& c : Cases) {
            if (c.isFloat) {
                store->SetFloat(c.key, static_cast<float>(c.stored));
            } else {
                store->SetInt(c.key, static_cast<int>(c.stored));
            }
        }
    }
    engine::LogCapture log;
    SessionSettings settings;
    settings.save = save;
    Boot(settings);
    ASSERT_TRUE(session->FatalError().empty()) << session->FatalError();
    Frames(120);
    session.reset();

    auto store = engine::KeyValueStore::Open(save);
    for (const OutOfRange& c : Cases) {
        SCOPED_TRACE(c.key);
        const std::string key = std::string("\"") + c.key + "\"";
        ASSERT_EQ(log.Count(engine::LogLevel::Warning, key), 1);
        for (const engine::LogLine& line : log.Lines()) {
            if (line.text.find(key) == std::string::npos) continue;
            EXPECT_NE(line.text.find(std::string(" is ") + c.storedText + ","), std::string::npos) << line.text;
            EXPECT_NE(line.text.find("using " + std::to_string(static_cast<int>(c.used))), std::string::npos)
                << line.text;
        }
        if (c.isFloat) {
            // A running boost counts down from the value used and saves what is left.
            const float left = store->GetFloat(c.key).value_or(-1);
            EXPECT_GE(left, 0);
            EXPECT_LE(left, c.used);
            if (c.used > 0) {
                EXPECT_GT(left, c.used - 10);
            }
        } else {
            EXPECT_EQ(store->GetInt(c.key), static_cast<int>(c.used));
        }
    }
}

}  // namespace
}  // namespace shopfloor::testing
