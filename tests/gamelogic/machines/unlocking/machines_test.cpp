/*
 * Drives machines through their life from hidden to open to built, together with the purchase
 * spots, price labels, chains and floor zones around them. MachineJson writes the scene text,
 * ShopFixture loads it and steps frames, and the tests compare machine state, visible forms,
 * stored integers and the order of events. Progress lives in the store under keys made from object
 * names, so it survives Load and Restart, while objects of the world have to be fetched again
 * afterwards. Listeners are added before the frame or call that raises the events they record.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "gamelogic/machines/unlocking/ActivatableZone.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/ByPreviousMachineActivator.h"
#include "gamelogic/machines/unlocking/IBorderArrowFactory.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"
#include "gamelogic/machines/unlocking/MachineActivatorViewer.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

// A machine "<name>" with its open and create forms; the open form's body
// holds the purchase spot "<name>Spot" (activator, price label) when cost >= 0.
std::string MachineJson(const std::string& name, const std::string& machineFields = "", int cost = -1,
                        const std::string& openFormFields = "") {
    // A negative cost, the default, leaves the machine without a spot, while 0 gives it a spot
    // whose price is already met.
    std::string spot;
    if (cost >= 0) {
        // The spot carries the activator, its viewer and the text on one object, so the viewer's
        // _machine and _costTextField both name the spot itself and not the machine.
        const std::string at = name + "/Open/Body/" + name + "Spot";
        spot = R"({"name": ")" + name + R"(Spot", "components": [
            {"type": "MachineActivator", "_machine": ")" +
               name + R"(", "_cost": )" + std::to_string(cost) + R"(},
            {"type": "MachineActivatorViewer", "_machine": ")" +
               at + R"(", "_costTextField": ")" + at +
               R"(", "_refreshTextDuration": 0.5},
            {"type": "UiText"}]})";
    }
    // The extra fields are pasted straight behind an existing one, so a caller has to begin them
    // with a comma, as in , "_defaultOpen": true. Paths are written from the scene root and fit a
    // machine at the top level; under a parent they need its name in front.
    return R"({"name": ")" + name + R"(", "components": [{"type": "Machine", "_openForm": ")" + name +
           R"(/Open", "_createForm": ")" + name + R"(/Built")" + machineFields + R"(}],
        "children": [
          {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": ")" +
           name + R"(/Open/Body")" + openFormFields + R"(}], "children": [{"name": "Body", "children": [)" + spot +
           R"(]}]},
          {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": ")" +
           name + R"(/Built/Body"}], "children": [{"name": "Body"}]}]})";
}

// The listeners that Watch adds append to one list, so it shows the order of events across the
// watched machines.
class MachinesTest : public ShopFixture {
protected:
    // Counts the machine's events from now on.
    void Watch(Machine& machine) {
        machine.OpenMachineEvent.Add([this](Machine& m) { events.push_back("open " + m.GetSceneObject().Name()); });
        machine.CreateMachineEvent.Add([this](Machine& m) { events.push_back("create " + m.GetSceneObject().Name()); });
    }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }

    std::vector<std::string> events;
};

TEST_F(MachinesTest, AHiddenMachineShowsNothingUntilOpenedAndThenSavesBothKeys) {
    Load("[" + MachineJson("Wash") + "]");
    Machine& wash = Get<Machine>("Wash");
    Watch(wash);
    Frames(3);
    EXPECT_FALSE(wash.IsOpen());
    EXPECT_FALSE(Shown("Wash/Open"));
    EXPECT_FALSE(Shown("Wash/Built"));
    EXPECT_TRUE(events.empty());
    // Stored gives -1 for a key that is not in the store, which sets it apart from a saved 0.
    EXPECT_EQ(Stored("Machine_WashIsOpen"), -1) << "nothing is written for a machine that stays hidden";

    wash.OpenMachine();
    Frames(2);
    EXPECT_TRUE(Shown("Wash/Open/Body"));
    EXPECT_FALSE(Shown("Wash/Built"));
    EXPECT_EQ(Stored("Machine_WashIsOpen"), 1);
    EXPECT_EQ(Stored("Machine_WashIsCreated"), 0);
    EXPECT_EQ(events, std::vector<std::string>{"open Wash"});
}

TEST_F(MachinesTest, ADefaultCreatedMachineIsBuiltOnAFreshInstallAndReannouncedAtEveryStart) {
    Load("[" + MachineJson("Wash", R"(, "_defaultCreated": true)") + "]");
    // The announcement comes in the first frame and not in Load, so a listener added here still
    // hears it.
    Watch(Get<Machine>("Wash"));
    Frames(2);
    EXPECT_EQ(events, std::vector<std::string>{"create Wash"});
    EXPECT_TRUE(Get<Machine>("Wash").IsCreated());
    EXPECT_TRUE(Shown("Wash/Built/Body"));
    EXPECT_FALSE(Shown("Wash/Open"));
    EXPECT_EQ(Stored("Machine_WashIsOpen"), 1);
    EXPECT_EQ(Stored("Machine_WashIsCreated"), 1);

    // The restart replaces the world, so the machine is fetched and watched anew, and the list is
    // emptied so that only the second start's events count.
    Restart();
    events.clear();
    Machine& again = Get<Machine>("Wash");
    Watch(again);
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"create Wash"}) << "a built machine announces itself on every start";

    // The list still holds one entry, the announcement at the start; a built machine must not fall
    // back to merely open.
    again.OpenMachine();
    EXPECT_EQ(events.size(), 1u) << "opening a built machine raises nothing";
    EXPECT_TRUE(again.IsCreated());
    EXPECT_EQ(Stored("Machine_WashIsCreated"), 1);
}

TEST_F(MachinesTest, SceneDefaultsRaiseTheStoredStateButNeverLowerIt) {
    // Three ways to combine store and scene: Wash is stored as built while the scene says open and
    // stays built, Groom is open through the store alone, and Massage through the scene alone.
    saveLoad->SaveInt("Machine_WashIsOpen", 1);
    saveLoad->SaveInt("Machine_WashIsCreated", 1);
    saveLoad->SaveInt("Machine_GroomIsOpen", 1);
    Load("[" + MachineJson("Wash", R"(, "_defaultOpen": true)") + "," + MachineJson("Groom") + "," +
         MachineJson("Massage", R"(, "_defaultOpen": true)") + "]");
    EXPECT_TRUE(Get<Machine>("Wash").IsCreated());
    EXPECT_TRUE(Get<Machine>("Groom").IsOpen());
    EXPECT_FALSE(Get<Machine>("Groom").IsCreated());
    EXPECT_TRUE(Get<Machine>("Massage").IsOpen());
    EXPECT_EQ(Get<Machine>("Massage").SaveKeyPrefix(), "Machine_Massage");
}

TEST_F(MachinesTest, ActivatorWithCostZeroBuildsItsMachineOnItsFirstFrame) {
    // The spot names no cost, which makes the price 0 and the empty sum enough. The machine was
    // not open before, and building it raises the create event alone.
    Load("[" + MachineJson("Wash") +
         R"(, {"name": "Spot", "components": [{"type": "MachineActivator", "_machine": "Wash"}]}])");
    Watch(Get<Machine>("Wash"));
    Frames(1);
    EXPECT_TRUE(Get<MachineActivator>("Spot").IsTargetSumReached());
    EXPECT_TRUE(Get<Machine>("Wash").IsCreated());
    EXPECT_EQ(events, std::vector<std::string>{"create Wash"});
}

TEST_F(MachinesTest, PaymentsAreClampedToTheMissingPriceAndReachingItBuildsInOrder) {
    Load("[" + MachineJson("Wash", R"(, "_defaultOpen": true)", 100) + "]");
    Frames(3);  // the open form shows its body, the purchase spot starts
    MachineActivator& spot = Get<MachineActivator>("Wash/Open/Body/WashSpot");
    Machine& wash = Get<Machine>("Wash");
    ASSERT_EQ(spot.CurrentSum(), 0);
    // The listener reads the store while the event is being raised, which shows that the sum is
    // saved before it is announced.
    spot.CurrentSumChangedEvent.Add([&](int sum) {
        events.push_back("sum " + std::to_string(sum) + " saved " + std::to_string(Stored("WashSpotCurrentSum")));
    });
    spot.TargetSumReachedEvent.Add([&] { events.push_back(spot.IsTargetSumReached() ? "reached" : "reached?"); });
    Watch(wash);

    struct Case {
        int pay;
        int sumAfter;
    };
    // A negative payment adds nothing but is still announced as sum 0. At 99 of 100 only 1 is
    // missing, so paying 1000 adds 1.
    for (const Case& c : {Case{-5, 0}, Case{40, 40}, Case{59, 99}, Case{1000, 100}}) {
        spot.AddMoney(c.pay);
        EXPECT_EQ(spot.CurrentSum(), c.sumAfter) << "after paying " << c.pay;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"sum 0 saved 0", "sum 40 saved 40", "sum 99 saved 99",
                                                "sum 100 saved 100", "reached", "create Wash"}));
    EXPECT_TRUE(wash.IsCreated());
    EXPECT_EQ(Stored("Machine_WashIsCreated"), 1);
}

TEST_F(MachinesTest, APartialSumSurvivesARestartAndAFullOneBuildsAgain) {
    Load("[" + MachineJson("Wash", R"(, "_defaultOpen": true)", 100) + "]");
    Frames(3);
    // Below the price the sum is saved and nothing is built, so the restart has to bring back 30
    // of 100.
    Get<MachineActivator>("Wash/Open/Body/WashSpot").AddMoney(30);
    Restart();
    Frames(3);
    EXPECT_EQ(Get<MachineActivator>("Wash/Open/Body/WashSpot").CurrentSum(), 30);
    EXPECT_FALSE(Get<Machine>("Wash").IsCreated());

    // The store says paid but not built (an interrupted purchase): the spot builds on its first frame.
    saveLoad->SaveInt("WashSpotCurrentSum", 100);
    Restart();
    Frames(3);
    EXPECT_TRUE(Get<Machine>("Wash").IsCreated());
}

TEST_F(MachinesTest, AStoredSumOutsideThePriceIsBroughtBackIntoIt) {
    struct Case {
        int stored;
        int sum;
        bool built;
        const char* label;
    };
    for (const Case& c : {Case{150, 100, true, "$0"}, Case{-20, 0, false, "$100"}, Case{100, 100, true, "$0"}}) {
        SCOPED_TRACE(c.stored);
        // Without this the created key of the first case would make the machine built in the
        // second, since Load keeps the store.
        saveLoad->CleanAllData();
        saveLoad->SaveInt("Machine_WashIsOpen", 1);
        saveLoad->SaveInt("WashSpotCurrentSum", c.stored);
        engine::LogCapture log;
        Load(R"([)" + MachineJson("Wash", "", 100).append("]"));
        // 40 frames leave room for the start frames and for the 0.5 s, or 30 frames, of counting.
        Frames(40);  // the price label has counted
        EXPECT_EQ(Get<MachineActivator>("Wash/Open/Body/WashSpot").CurrentSum(), c.sum);
        EXPECT_EQ(Stored("WashSpotCurrentSum"), c.sum) << "the valid sum is written back";
        EXPECT_EQ(Get<Machine>("Wash").IsCreated(), c.built);
        EXPECT_EQ(Get<engine::UiText>("Wash/Open/Body/WashSpot").text, c.label);
        const int warnings = log.Count(engine::LogLevel::Warning, "\"WashSpotCurrentSum\"");
        // A corrected sum gives exactly one warning; the valid 100 gives none, although it too
        // completes the purchase.
        EXPECT_EQ(warnings, c.stored == c.sum ? 0 : 1);
    }
}

TEST_F(MachinesTest, ThePriceLabelCountsDownToZeroInAbbreviatedDollars) {
    // The open form waits for the label before it closes.
    Load("[" + MachineJson("Wash", R"(, "_defaultOpen": true)", 2500, R"(, "_closeDelay": 1)") + "]");
    Frames(3);
    engine::UiText& label = Get<engine::UiText>("Wash/Open/Body/WashSpot");
    EXPECT_EQ(label.text, "$2.5k");
    // The payment builds the machine and closes the open form, which holds the label. Its close
    // delay of 1 s outlasts the 0.5 s of counting, so the label stays long enough to reach zero.
    Get<MachineActivator>("Wash/Open/Body/WashSpot").AddMoney(2500);
    std::vector<std::string> shown{label.text};
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (shown.back() != label.text) shown.push_back(label.text);
    }
    EXPECT_EQ(shown.back(), "$0");
    EXPECT_GT(shown.size(), 5u) << "the label counts down over several frames";
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_NE(shown[i], "$2.5k") << "the price only goes down";
    }
}

// The counted sum is rounded down, so the remaining price shown rounds up.
TEST_F(MachinesTest, ThePriceLabelRoundsTheCountedSumDown) {
    Load(R"([)" + MachineJson("Wash", R"(, "_defaultOpen": true)", 20).append("]"));
    Frames(3);
    engine::UiText& label = Get<engine::UiText>("Wash/Open/Body/WashSpot");
    ASSERT_EQ(label.text, "$20");
    Get<MachineActivator>("Wash/Open/Body/WashSpot").AddMoney(9);
    std::vector<std::string> shown{label.text};
    // Here the text is kept after each frame, repeats included, so an index tells how many frames
    // have run since the payment.
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        shown.push_back(label.text);
    }
    // Counted 9 * frames / 30: 0.3, 0.6, (0.9), 1.2, (1.5), 1.8, rounded down 0, 0, 1, 1.
    EXPECT_EQ(shown[0], "$20");
    EXPECT_EQ(shown[1], "$20");
    EXPECT_EQ(shown[3], "$19");
    EXPECT_EQ(shown[5], "$19");
    Frames(40);
    EXPECT_EQ(label.text, "$11");
}

TEST_F(MachinesTest, ThePriceLabelNeverShowsMoreThanThePrice) {
    // The spot's sum loads (and announces itself) before the label has shown anything.
    std::string scene = MachineJson("Wash", R"(, "_defaultOpen": true)", 100);
    // The spot announces its sum of 0 while starting. The label has to take that as its starting
    // point and not count towards it, so $100 stands in every frame checked.
    Load("[" + scene + "]");
    Frames(2);
    engine::UiText& label = Get<engine::UiText>("Wash/Open/Body/WashSpot");
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        ASSERT_EQ(label.text, "$100") << "frame " << i;
    }
}

// A factory that makes bare arrows, to see what the price label does with one.
class ArrowFactory : public IBorderArrowFactory {
public:
    // Keeps a reference to the caller's pointer and not its value, because the factory is
    // registered while the pointer is still null. The pointer has to be set before the first arrow
    // is asked for, and the variable has to outlive that call.
    explicit ArrowFactory(engine::World*& world) : _world(world) {}
    BorderArrow* CreateArrow() override {
        ++made;
        return _world->CreateObject("Arrow")->AddComponent<BorderArrow>();
    }
    int made = 0;

private:
    engine::World*& _world;
};

TEST_F(MachinesTest, ThePriceLabelOwnsItsBorderArrowWhenTheServiceIsThere) {
    const std::string spot = R"({"name": "Spot", "components": [
        {"type": "MachineActivator", "_machine": "Wash", "_cost": 10},
        {"type": "MachineActivatorViewer", "_machine": "Spot", "_costTextField": "Spot", "_viewArrow": true},
        {"type": "UiText"}]})";
    // Without the service there is no arrow and nothing breaks.
    Load("[" + MachineJson("Wash") + "," + spot + "]");
    Frames(2);
    EXPECT_EQ(world->FindObjectOfType<BorderArrow>(true), nullptr);

    engine::World* current = nullptr;
    auto factory = std::make_shared<ArrowFactory>(current);
    AllServices::Container().RegisterSingle<IBorderArrowFactory>(factory);
    Load("[" + MachineJson("Wash") + "," + spot + "]");
    // Load has built the world but no frame has run yet, and the label asks for its arrow during
    // the frame below. Setting the pointer after that frame would make CreateArrow go through
    // null.
    current = world.get();
    Frames(1);
    BorderArrow* arrow = world->FindObjectOfType<BorderArrow>(true);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(factory->made, 1);
    EXPECT_EQ(arrow->Target(), &Object("Spot"));
    Object("Spot").SetActive(false);
    // ActiveSelf is read, so the arrow's own flag has to follow the spot at once, with no frame in
    // between.
    EXPECT_FALSE(arrow->GetSceneObject().ActiveSelf()) << "the arrow hides with its label";
    Object("Spot").SetActive(true);
    EXPECT_TRUE(arrow->GetSceneObject().ActiveSelf());
    world->Destroy(&Object("Spot"));
    Frames(1);
    EXPECT_EQ(world->FindObjectOfType<BorderArrow>(true), nullptr) << "and goes with it";
}

TEST_F(MachinesTest, ChainedMachinesFollowTheirPredecessorOnce) {
    Load("[" + MachineJson("Wash") + "," + MachineJson("Groom") + "," + MachineJson("Cash") + R"(,
        {"name": "Chain", "components": [
          {"type": "ByPreviousMachineActivator", "_previousMachine": "Wash", "_triggerAction": "CREATE",
           "_activatedMachine": "Groom", "_resultAction": "OPEN"},
          {"type": "ByPreviousMachineActivator", "_previousMachine": "Groom", "_triggerAction": "OPEN",
           "_activatedMachine": "Cash", "_resultAction": "CREATE"},
          {"type": "ByPreviousMachineActivator", "_previousMachine": "Wash", "_triggerAction": "NONE",
           "_activatedMachine": "Cash", "_resultAction": "OPEN"}]},
        {"name": "Collider", "active": false},
        {"name": "Smooth", "components": [{"type": "SmoothCreateCollider", "_machine": "Cash", "_colliderObject": "Collider"}]}])");
    Frames(1);
    // The chain has added its listeners during the first frame, ahead of these. So its listener on
    // Groom creates Cash before Groom's opening is recorded here, and "create Cash" stands before
    // "open Groom" in the list.
    Watch(Get<Machine>("Groom"));
    Watch(Get<Machine>("Cash"));
    Get<Machine>("Wash").CreateMachine();
    EXPECT_EQ(events, (std::vector<std::string>{"create Cash", "open Groom"}));
    EXPECT_TRUE(Object("Collider").ActiveSelf()) << "the collider comes with the built machine";

    events.clear();
    Get<Machine>("Wash").CreateMachine();
    EXPECT_TRUE(events.empty()) << "a machine already open is not opened again";
}

TEST_F(MachinesTest, AChainReachingAMachineInAHiddenHallShowsItWhenTheHallOpens) {
    std::string groom = MachineJson("Groom");
    // Puts the hall in front of each path: "Groom/Open" becomes "Hall/Groom/Open". The object's
    // own name has no slash after it and is left alone, so the save key stays Machine_GroomIsOpen.
    // The search goes on at + 7, behind the inserted text.
    for (size_t at = groom.find("\"Groom/"); at != std::string::npos; at = groom.find("\"Groom/", at + 7)) {
        groom.insert(at + 1, "Hall/");
    }
    Load("[" + MachineJson("Wash") + R"(, {"name": "Hall", "active": false, "children": [)" + groom + R"(]},
        {"name": "Chain", "components": [{"type": "ByPreviousMachineActivator", "_previousMachine": "Wash",
           "_triggerAction": "CREATE", "_activatedMachine": "Hall/Groom", "_resultAction": "OPEN"}]}])");
    Frames(1);
    Get<Machine>("Wash").CreateMachine();
    // Read before the hall is shown: the opening has to be saved at once, by a machine that has
    // not yet been active.
    EXPECT_EQ(Stored("Machine_GroomIsOpen"), 1);
    Object("Hall").SetActive(true);
    Frames(3);
    EXPECT_TRUE(Get<Machine>("Hall/Groom").IsOpen());
    EXPECT_TRUE(Shown("Hall/Groom/Open/Body"));
}

TEST_F(MachinesTest, OpeningABuiltMachineInAHiddenHallKeepsItBuilt) {
    std::string groom = MachineJson("Groom");
    for (size_t at = groom.find("\"Groom/"); at != std::string::npos; at = groom.find("\"Groom/", at + 7)) {
        groom.insert(at + 1, "Hall/");
    }
    saveLoad->SaveInt("Machine_GroomIsOpen", 1);
    saveLoad->SaveInt("Machine_GroomIsCreated", 1);
    Load("[" + MachineJson("Wash") + R"(, {"name": "Hall", "active": false, "children": [)" + groom + R"(]},
        {"name": "Chain", "components": [{"type": "ByPreviousMachineActivator", "_previousMachine": "Wash",
           "_triggerAction": "CREATE", "_activatedMachine": "Hall/Groom", "_resultAction": "OPEN"}]}])");
    Frames(1);
    Get<Machine>("Wash").CreateMachine();
    // For an unbuilt machine OpenMachine leaves 0 under this key, as the first test shows. Here
    // the stored 1 has to survive the call.
    EXPECT_EQ(Stored("Machine_GroomIsCreated"), 1) << "the built machine is not to be bought again";
    Object("Hall").SetActive(true);
    Frames(3);
    EXPECT_TRUE(Get<Machine>("Hall/Groom").IsCreated());
    EXPECT_TRUE(Shown("Hall/Groom/Built/Body"));
    EXPECT_FALSE(Shown("Hall/Groom/Open"));
}

TEST_F(MachinesTest, TheZoneTintsItsVisibleMarkerOnlyOnARealChange) {
    // The marker is the pad's mesh on the floor, or an image on a canvas.
    for (const std::string marker :
         {R"({"type": "MeshRenderer", "primitive": "Plane", "color": "#ff0000"})",
          R"({"type": "UiCanvas", "renderMode": "WorldSpace"}, {"type": "UiImage", "color": "#ff0000"})"}) {
        SCOPED_TRACE(marker);
        Load(R"([{"name": "Zone", "components": [
            {"type": "ActivatableZone", "_zoneSprite": "Zone/Marker", "_defaultColor": "#ffffff", "_activeColor": "#00ff00"}],
            "children": [{"name": "Marker", "components": [)" +
             marker + "]}]}]");
        ActivatableZone& zone = Get<ActivatableZone>("Zone");
        // One of the two pointers is null, depending on the marker, and the lambdas below use the
        // mesh if there is one.
        auto* mesh = Object("Zone/Marker").GetComponent<engine::MeshRenderer>();
        auto* image = Object("Zone/Marker").GetComponent<engine::UiImage>();
        auto color = [&] { return mesh ? mesh->color : image->color; };
        auto paint = [&](engine::Color c) { (mesh ? mesh->color : image->color) = c; };
        Frames(1);
        EXPECT_EQ(color(), (engine::Color{1, 1, 1, 1})) << "the default colour is applied on the first frame";
        zone.SetIsActive(true);
        EXPECT_EQ(color(), (engine::Color{0, 1, 0, 1}));
        // Blue is a colour the zone itself is not given, so it would be lost if the repeated call
        // painted the marker again.
        paint({0, 0, 1, 1});
        zone.SetIsActive(true);
        EXPECT_EQ(color(), (engine::Color{0, 0, 1, 1})) << "setting the same state changes nothing";
        zone.SetIsActive(false);
        EXPECT_EQ(color(), (engine::Color{1, 1, 1, 1}));
    }
    const std::string refusal =
        RefusalOf(R"([{"name": "Zone", "components": [{"type": "ActivatableZone", "_zoneSprite": "Zone"}]}])");
    EXPECT_NE(refusal.find("has no MeshRenderer or UiImage"), std::string::npos) << refusal;
    // Having an image is not enough: it has to be on a canvas, as the second marker above is.
    const std::string hidden =
        RefusalOf(R"([{"name": "Zone", "components": [{"type": "ActivatableZone", "_zoneSprite": "Zone/Floor"}],
        "children": [{"name": "Floor", "components": [{"type": "UiImage", "sprite": "upgrade"}]}]}])");
    EXPECT_NE(hidden.find("\"Zone/Floor\" has a UiImage on no canvas"), std::string::npos) << hidden;
    EXPECT_NE(RefusalOf(R"([{"name": "Zone", "components": [{"type": "ActivatableZone"}]}])").find("_zoneSprite"),
              std::string::npos);
}

TEST_F(MachinesTest, ScenesThatWouldMixUpProgressOrMissAMachineAreRefused) {
    struct Case {
        std::string objects;
        std::vector<std::string> message;
    };
    const std::string spot = R"({"name": "Spot", "components": [{"type": "MachineActivator", "_machine": "Wash"}]})";
    // The first two scenes hold two objects of one name under different parents. The save keys use
    // the name and not the path, so both would read and write the same progress. The rest leave
    // out a required reference or name an unknown action.
    const Case cases[] = {
        {"[" + MachineJson("Wash") + R"(, {"name": "Hall", "children": [)" + MachineJson("Wash") + "]}]",
         {"\"Wash\"", "\"Hall/Wash\"", "Machine_WashIsOpen"}},
        {"[" + MachineJson("Wash") + "," + spot + R"(, {"name": "Hall", "children": [)" + spot + "]}]",
         {"\"Spot\"", "\"Hall/Spot\"", "SpotCurrentSum"}},
        {R"([{"name": "Wash", "components": [{"type": "Machine", "_defaultOpen": true}]}])",
         {"\"Wash\"", "Machine", "_openForm", "required"}},
        {R"([{"name": "Spot", "components": [{"type": "MachineActivator", "_cost": 5}]}])",
         {"\"Spot\"", "MachineActivator", "_machine", "required"}},
        {R"([{"name": "Chain", "components": [{"type": "ByPreviousMachineActivator", "_triggerAction": "BUILD"}]}])",
         {"\"Chain\"", "_triggerAction", "BUILD"}},
    };
    for (const Case& c : cases) {
        const std::string refusal = RefusalOf(c.objects);
        ASSERT_FALSE(refusal.empty()) << c.objects;
        // One line per error, each naming the file.
        std::istringstream lines(refusal);
        for (std::string line; std::getline(lines, line);)
            EXPECT_NE(line.find("Shop.json: "), std::string::npos) << line;
        for (const std::string& part : c.message)
            EXPECT_NE(refusal.find(part), std::string::npos) << part << " in " << refusal;
    }
    // The counterpart to the cases above: different names and complete references give an empty
    // refusal, so those cases do not pass merely because everything is refused.
    EXPECT_EQ(RefusalOf("[" + MachineJson("Wash") + "," + MachineJson("Groom", "", 5) + "]"), "");
}

}  // namespace
}  // namespace shopfloor::testing
