/*
 * Checks how a washing station shows its state and how its upgrade levels take effect. Station
 * writes the scene as JSON, and the fixture reads the lamp, attendant, particle effects and box
 * sign from objects beneath WashA. Boxes and clients drive the first tests; the later ones set
 * SaveableVariable levels and look at the form, the popup row, the stack size and the processing
 * time. The last two cover tables too short for a level, refused while loading or, when set by
 * code, reported in the log as the level is reached.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/fx/ParticleEffect.h"
#include "gamelogic/clients/ClientQueuesManager.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "gamelogic/machines/stations/ServiceInputStackSizeChanger.h"
#include "gamelogic/machines/stations/ServiceStatusIndicator.h"
#include "gamelogic/machines/stations/WashingClientService.h"
#include "infrastructure/saveload/GameVariables.h"
#include "tests/gamelogic/TemplateShopFixture.h"

namespace shopfloor::testing {
namespace {

// A washing station with a 1 s processing time; `overrides` are extra
// entries of its template overrides.
std::string Station(const std::string& overrides = "") {
    // `overrides` follows an existing entry inside the overrides object, so it must start with a
    // comma. It may repeat that entry's key to replace the 1 s processing time.
    return R"({"template": "Stations/WashingStation", "name": "WashA", "position": [0, 0, 6],
               "overrides": {"Upgrades#ServiceProcessingTimeChanger": {"_processingTimeByLevelValues": [1, 1, 1, 1, 1, 1]})" +
           overrides + R"(}},
            {"name": "Queues", "position": [0, 0, -2], "components": [{"type": "ClientQueuesManager",
              "_serviceType": "WASH", "_customerServiceLocations": ["WashA/Queue"], "_clientPoint": "Queues"}]})";
}

// The accessors read the scene's present state on each call, so they can also be used inside event
// listeners, in the middle of a step.
class StationIndicatorsTest : public TemplateShopTest {
protected:
    WashingClientService& Wash() { return Get<WashingClientService>("WashA"); }
    ItemsCollection& Stack() { return Get<ItemsCollection>("WashA/InStack"); }
    bool Lamp() { return AnimBool("WashA/Lamp", "IsWork"); }
    bool Attendant() { return AnimBool("WashA/Attendant", "IsDo"); }
    bool Effects() { return Get<engine::ParticleEffect>("WashA/ProcessingFx").IsPlaying(); }
    // The resources view's object: the box mark beside the count (the "needs
    // boxes" warning is its opposite).
    bool Sign() { return Object("WashA/ResourcesSign/Count/Stocked").ActiveSelf(); }
    // Levels sit on child objects of the station, so `variable` is the child's name, such as
    // "StackLevel".
    int Level(const std::string& variable) { return Get<SaveableVariable>("WashA/" + variable).Value(); }
};

TEST_F(StationIndicatorsTest, SpendingTheLastBoxTurnsTheLampOffFirstThenTheEffectsAndAttendantInTheSameStep) {
    Load(Station());
    Frame();
    EXPECT_FALSE(Lamp());
    EXPECT_FALSE(Sign());
    AddBox(Stack());
    // No frame runs between adding the box and this check: the lamp and the sign must react to the
    // stack's change at once.
    EXPECT_TRUE(Lamp());
    EXPECT_TRUE(Sign());

    Client& client = Spawn("Client", {0, 0, -4});
    Frame();
    client.Initialize(&Get<ClientQueuesManager>("Queues"), &Get<ClientQueuesManager>("Queues"), {0, 0, -8});
    Get<ClientQueuesManager>("Queues").AddClient(&client);
    ASSERT_TRUE(RunUntil([&] { return Wash().IsProcessing(); }));
    EXPECT_TRUE(Effects());
    EXPECT_TRUE(Attendant());

    // Seen by listeners that come after the indicators.
    std::vector<std::string> seen;
    // Writes what is on at the moment of the event, followed by the frame number. With the lamp
    // off and the rest on in frame 90, a work event gives "work fx do @90".
    auto snapshot = [&](const char* what) {
        seen.push_back(std::string(what) + (Lamp() ? " lamp" : "") + (Effects() ? " fx" : "") +
                       (Attendant() ? " do" : "") + " @" + std::to_string(world.GetTime().frameCount));
    };
    // The listeners are added once service is running, so what they record is the end of the visit
    // and not its start.
    Wash().WorkStatusChangeEvent.Add([&](bool) { snapshot("work"); });
    Wash().ProcessingStatusChangeEvent.Add([&](bool) { snapshot("processing"); });
    ASSERT_TRUE(RunUntil([&] { return !Wash().IsProcessing(); }));
    const std::string frame = " @" + std::to_string(world.GetTime().frameCount);
    // When the work event arrives the lamp is already off but the effects and attendant are still
    // on; by the processing event they are off too. The equal frame numbers prove that both fell
    // in one step.
    EXPECT_EQ(seen, (std::vector<std::string>{"work fx do" + frame, "processing" + frame}));
    EXPECT_FALSE(Sign());
}

TEST_F(StationIndicatorsTest, TheLampShowsTheStationsStateOnItsFirstFrameWithoutAnyChangeEvent) {
    Load(Station(R"(, "Lamp": {"active": false})"));
    AddBox(Stack());  // announced while the lamp was not listening
    // Without this the test would prove nothing, since a lamp that is off would match a station
    // that is not working.
    ASSERT_TRUE(Wash().IsWork());
    Object("WashA/Lamp").SetActive(true);
    Frame();
    // Checks the component's own state and then the animator's flag, since the first could be
    // right without reaching the second.
    EXPECT_TRUE(Get<ServiceStatusIndicator>("WashA/Lamp").IsWork());
    EXPECT_TRUE(Lamp());
}

TEST_F(StationIndicatorsTest, TheFormFollowsTheLevelClampedToTheFormsThere) {
    // Raising the highest level to 5 takes five upgrades from level 0, so the panel's cost list is
    // given five entries to match.
    Load(Station(R"(, "FormLevel#SaveableVariable": {"_maxValue": 5},
                      "UpgradeZone/Popup/Body/Rows/LookGate/Look#VariableUpgradePanel": {"_costValues": [10, 30, 50, 70, 90]})"));
    Frame();
    // One digit for each form, so "010" means that Form1 alone is shown. Two active forms, or
    // none, would show up as a mismatch.
    auto shownForm = [&] {
        std::string shown;
        for (int i = 0; i < 3; ++i) {
            std::string path = "WashA/Forms/Form";
            path += std::to_string(i);
            shown += Object(path).ActiveSelf() ? "1" : "0";
        }
        return shown;
    };
    auto& level = Get<SaveableVariable>("WashA/FormLevel");
    // Three forms serve levels 0 to 5, so level 5 is clamped to Form2. Starting there and dropping
    // to 0 shows that the form follows the level down as well as up.
    for (auto [value, form] : {std::pair{5, "001"}, {0, "100"}, {1, "010"}, {2, "001"}}) {
        level.SetValue(value);
        EXPECT_EQ(shownForm(), form) << "level " << value;
    }
}

// The look is sold once the station's stack has been upgraded; until then the
// popup shows the row locked.
TEST_F(StationIndicatorsTest, TheUpgradePopupOffersTheLookOnceTheStackIsUpgraded) {
    // Registered before Load so that the scene's objects can find it as they are set up. It is
    // built on the save service, which must already be in the container.
    AllServices::Container().RegisterSingle<IGameVariables>(
        std::make_shared<GameVariables>(*AllServices::Container().Single<ISaveLoadService>()));
    Load(Station());
    Frame();
    Object("WashA/UpgradeZone/Popup/Body").SetActive(true);  // the popup's body, as the popup opens it
    Frame();
    const std::string gate = "WashA/UpgradeZone/Popup/Body/Rows/LookGate/";
    // Both names are joined, so showing the two rows together, or neither, matches no expected
    // value.
    auto shown = [&] {
        return std::string(Object(gate + "Look").ActiveSelf() ? "look" : "") +
               (Object(gate + "Locked").ActiveSelf() ? "locked" : "");
    };
    EXPECT_EQ(shown(), "locked");
    Get<SaveableVariable>("WashA/StackLevel").SetValue(1);
    EXPECT_EQ(shown(), "look");
}

TEST_F(StationIndicatorsTest, UpgradeLevelsSetTheStackSizeAtOnceAndTheProcessingTimeFromTheNextClient) {
    // The base scene already holds this key with 1 s values. The later entry wins, which gives 4 s
    // at level 0 and 2 s at level 2.
    Load(Station(R"(, "Upgrades#ServiceProcessingTimeChanger": {"_processingTimeByLevelValues": [4, 3, 2, 2, 2, 2]})"));
    Frame();
    EXPECT_EQ(Level("StackLevel"), 0);
    EXPECT_EQ(Stack().Size(), 3);
    EXPECT_EQ(Wash().ProcessingDuration(), 4);

    Get<SaveableVariable>("WashA/StackLevel").SetValue(2);
    // The new size is there as soon as SetValue returns, with no frame in between.
    EXPECT_EQ(Stack().Size(), 8);

    AddBox(Stack());
    Client& client = Spawn("Client", {0, 0, -4});
    Frame();
    client.Initialize(&Get<ClientQueuesManager>("Queues"), &Get<ClientQueuesManager>("Queues"), {0, 0, -8});
    Get<ClientQueuesManager>("Queues").AddClient(&client);
    ASSERT_TRUE(RunUntil([&] { return Wash().IsProcessing(); }));
    Seconds(1);
    // About 1 s of 4 s has run, so this is near 0.25. With the duration cut to 2 s the same
    // elapsed time reads as about 0.5.
    const float before = Wash().ProcessingProgress();
    Get<SaveableVariable>("WashA/TimeLevel").SetValue(2);
    EXPECT_EQ(Wash().ProcessingDuration(), 2);
    EXPECT_NEAR(Wash().ProcessingProgress(), before * 2, 1e-4f) << "the running timer divided by the new time";
    const float changed = static_cast<float>(world.GetTime().time);
    ASSERT_TRUE(RunUntil([&] { return client.Money() != 0; }));
    // About 3 s of the original 4 s remain. Had the new time applied to this client, it would have
    // been paid after about 1 s.
    EXPECT_NEAR(static_cast<float>(world.GetTime().time) - changed, 4 - 1 - kFrame, 2 * kFrame)
        << "the client in processing keeps its timer";
}

TEST_F(StationIndicatorsTest, TablesThatMissALevelAreRefusedWithTheObjectAndField) {
    struct Case {
        const char* overrides;
        const char* where;
    };
    // Two stack sizes cover levels 0 and 1, but StackLevel can go higher. In the second case the
    // level may reach 6, which needs seven values where the table has six.
    const Case cases[] = {
        {R"(, "Upgrades#ServiceInputStackSizeChanger": {"_stackSizeByLevelValues": [3, 5]})",
         R"(object "WashA/Upgrades", component ServiceInputStackSizeChanger, field "_stackSizeByLevelValues")"},
        {R"(, "TimeLevel#SaveableVariable": {"_maxValue": 6})",
         R"(object "WashA/Upgrades", component ServiceProcessingTimeChanger, field "_processingTimeByLevelValues")"},
    };
    for (const Case& c : cases) {
        const std::string refusal = RefusalOf(Station(c.overrides));
        EXPECT_NE(refusal.find(c.where), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("reaches level"), std::string::npos) << refusal;
    }
    // The scene without overrides loads with no refusal, so the messages above come from the
    // overrides.
    EXPECT_EQ(RefusalOf(Station()), "");
}

TEST_F(StationIndicatorsTest, ALevelBeyondATableSetByCodeKeepsThePreviousValueAndNamesTheObject) {
    Load(Station());
    Frame();
    // Files cannot hold such a table; code that sets one can.
    struct NoReferences : engine::ReadContext {
        // Does nothing, because a plain array of numbers holds no references to other objects that
        // would need binding later.
        void DeferBinding(std::string, void*, Binder) override {}
    } context;
    auto& changer = Get<ServiceInputStackSizeChanger>("WashA/Upgrades");
    // Writes the field through the registry's reader after the scene has loaded, so the check that
    // refuses short tables during loading does not stop it.
    ASSERT_TRUE(registry.Find("ServiceInputStackSizeChanger")
                    ->readField(changer, "_stackSizeByLevelValues", engine::Json::array({3, 5}), context));
    testsupport::ExpectLoggedErrors();
    engine::LogCapture log;
    // Level 1 is the last that the two-entry table covers, and it must pass without an error.
    Get<SaveableVariable>("WashA/StackLevel").SetValue(1);
    EXPECT_EQ(Stack().Size(), 5);
    Get<SaveableVariable>("WashA/StackLevel").SetValue(2);
    EXPECT_EQ(Stack().Size(), 5) << "the previous size stays";
    // Exactly one error is expected: level 2 logs it, and the change to level 1 adds none.
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  R"(ServiceInputStackSizeChanger on "WashA/Upgrades": level 2 is outside _stackSizeByLevelValues)"),
        1);
}

}  // namespace
}  // namespace shopfloor::testing
