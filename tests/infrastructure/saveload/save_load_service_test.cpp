/*
 * Checks the typed save and load calls of SaveLoadService against the key-value store that the
 * fixture hands out through Store(). Values go in through the service or straight into the store
 * and are read back through either, so the tests pin down the returned values and also the form in
 * which they are stored. The last test wraps saves in nested SaveTransaction scopes, then looks at
 * the store's transaction flag and at the values that remain.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/saveload/SaveTransaction.h"
#include "tests/infrastructure/saveload/SaveLoadFixture.h"

using shopfloor::SaveLoadService;

using SaveLoadServiceTest = SaveLoadFixture;

// A stored integer counts as found whatever it is, but reads as true only when it is exactly 1. A
// stored 2 therefore gives found and false, and LoadBool with a default of true still returns
// false, because the default is used only for an absent key.
TEST_F(SaveLoadServiceTest, BooleansAreTheIntegersOneAndZero) {
    struct Case {
        std::optional<int> stored;  // nothing: the key is absent
        bool tryFound;
        bool tryValue;
        bool loadDefaultFalse;
        bool loadDefaultTrue;
    };
    const Case cases[] = {
        {1, true, true, true, true},
        {0, true, false, false, false},
        {2, true, false, false, false},
        {-1, true, false, false, false},
        {std::nullopt, false, false, false, true},
    };
    SaveLoadService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Without this the absent case, which runs last, would still see the -1 written by the
        // case before it.
        Store().DeleteAll();
        if (c.stored) Store().SetInt("flag", *c.stored);
        // Starts as the opposite of the expected result, so the check fails if TryLoadBool leaves
        // its output untouched.
        bool value = !c.tryValue;
        EXPECT_EQ(service.TryLoadBool("flag", value), c.tryFound);
        EXPECT_EQ(value, c.tryValue);
        EXPECT_EQ(service.LoadBool("flag", false), c.loadDefaultFalse);
        EXPECT_EQ(service.LoadBool("flag", true), c.loadDefaultTrue);
    }
}

TEST_F(SaveLoadServiceTest, SaveBoolWritesIntegers) {
    SaveLoadService service;
    service.SaveBool("on", true);
    service.SaveBool("off", false);
    EXPECT_EQ(service.LoadInt("on", 0), 1);
    EXPECT_EQ(Store().GetInt("off"), 0);
}

TEST_F(SaveLoadServiceTest, TryLoadOfAnAbsentKeyResetsTheOutput) {
    SaveLoadService service;
    // None of the three starts at its reset value, so a call that returned false without writing
    // to its output would be noticed.
    int i = 42;
    float f = 4.2f;
    std::string s = "left over";
    EXPECT_FALSE(service.TryLoadInt("absent", i));
    EXPECT_FALSE(service.TryLoadFloat("absent", f));
    EXPECT_FALSE(service.TryLoadString("absent", s));
    EXPECT_EQ(i, 0);
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(s, "");
}

TEST_F(SaveLoadServiceTest, EachTypeRoundTripsAndDefaultsApplyOnlyWhenAbsent) {
    SaveLoadService service;
    service.SaveInt("i", -7);
    service.SaveFloat("f", 0.25f);
    service.SaveString("s", "Machine_Wash");
    int i = 0;
    float f = 0;
    std::string s;
    EXPECT_TRUE(service.TryLoadInt("i", i));
    EXPECT_TRUE(service.TryLoadFloat("f", f));
    EXPECT_TRUE(service.TryLoadString("s", s));
    EXPECT_EQ(i, -7);
    EXPECT_EQ(f, 0.25f);
    EXPECT_EQ(s, "Machine_Wash");
    EXPECT_EQ(service.LoadInt("i", 5), -7);
    EXPECT_EQ(service.LoadFloat("f", 5.0f), 0.25f);
    EXPECT_EQ(service.LoadString("s", "d"), "Machine_Wash");
    EXPECT_EQ(service.LoadInt("none", 5), 5);
    EXPECT_EQ(service.LoadFloat("none", 5.5f), 5.5f);
    EXPECT_EQ(service.LoadString("none", "d"), "d");
    // A key written with another type reads as absent through the typed loads.
    EXPECT_EQ(service.LoadInt("s", 9), 9);
    EXPECT_FALSE(service.TryLoadFloat("i", f));
}

TEST_F(SaveLoadServiceTest, CleanAllDataDeletesEveryKeyThenLogs) {
    SaveLoadService service;
    service.SaveInt("CoinsCount", 10);
    // A setting changed without going through the service; its key has to be gone after the wipe
    // as well.
    shopfloor::RavoTool::SetSound(false);
    service.CleanAllData();
    EXPECT_FALSE(Store().HasKey("CoinsCount"));
    EXPECT_FALSE(Store().HasKey("SetSound"));
    // Stops the test when nothing was logged, because back() on an empty container is undefined.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Info);
    EXPECT_EQ(log.Lines().back().text, "DELETE ALL");
}

// A game action's saves go together: committed when the outermost scope
// ends, and undone when an exception leaves it.
TEST_F(SaveLoadServiceTest, ASaveTransactionCommitsAtItsEndAndRollsBackOnAnException) {
    SaveLoadService service;
    service.SaveInt("CoinsCount", 100);
    {
        shopfloor::SaveTransaction outer(service);
        service.SaveInt("CoinsCount", 83);
        {
            shopfloor::SaveTransaction inner(service);
            service.SaveInt("SpotCurrentSum", 17);
        }
        EXPECT_TRUE(Store().InTransaction()) << "an inner scope commits with the outer one";
    }
    EXPECT_FALSE(Store().InTransaction());
    EXPECT_EQ(service.LoadInt("CoinsCount", 0), 83);

    try {
        shopfloor::SaveTransaction transaction(service);
        service.SaveInt("CoinsCount", 66);
        throw std::runtime_error("a fault between the two saves");
    } catch (const std::runtime_error&) {
    }
    // Unwinding destroys the transaction before the handler is entered, so the 66 is already
    // undone here. The 83 and the 17 were committed by the earlier outer scope and stay.
    EXPECT_FALSE(Store().InTransaction());
    EXPECT_EQ(service.LoadInt("CoinsCount", 0), 83);
    EXPECT_EQ(service.LoadInt("SpotCurrentSum", 0), 17);
}
