/*
 * Covers what guides a new player: the start money that opens the first machine, the tutorial that
 * leads from boxes to washer to till, and the arrow both on its own and as the tutorial uses it.
 * Most tests load one first-run scene and drive it by hand, removing a coin, calling CreateMachine
 * or putting an item into a collection, then let frames pass and look at the arrow's target and
 * the stored keys. The last test loads scenes with one reference left out and expects each to be
 * refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/items/Item.h"
#include "core/items/ItemProperty.h"
#include "core/items/ItemsCollection.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "gamelogic/machines/unlocking/BorderArrow.h"
#include "gamelogic/machines/unlocking/BorderArrowFactory.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/StartMoney.h"
#include "gamelogic/machines/unlocking/Tutor.h"
#include "infrastructure/services/AssetProvider.h"
#include "tests/support/ShopFixture.h"

namespace shopfloor::testing {
namespace {

// The game's templates and the real arrow factory.
class GuidanceTest : public ShopFixture {
protected:
    GuidanceTest() {
        std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "templates", dir / "templates",
                              std::filesystem::copy_options::recursive);
        // Registered before a test loads its scene, so the tutorial makes its arrows through the
        // same factory that the arrow tests call directly.
        AllServices::Container().RegisterSingle<IBorderArrowFactory>(factory);
    }
    bool Exists(const std::string& path) {
        // Searches every loaded scene, so an object counts as gone only when none of them holds
        // it.
        for (size_t i = 0; i < world->SceneCount(); ++i) {
            if (world->SceneAt(i)->Find(path)) return true;
        }
        return false;
    }
    // Puts one new resource item into a collection, which is how the tests meet a goal of the
    // tutorial. The item is registered first and added second, and both calls must succeed.
    Item& Box(ItemsCollection& into) {
        Item* item = assetProvider->Instantiate("Items/ResourceItem")->GetComponent<Item>();
        EXPECT_TRUE(into.TryRegisterItem(item, true));
        EXPECT_TRUE(into.TryAddItem(item));
        return *item;
    }

    std::shared_ptr<AssetProvider> assetProvider = std::make_shared<AssetProvider>();
    // Declared after assetProvider because it is built from it, and members are initialised in the
    // order of their declaration.
    std::shared_ptr<BorderArrowFactory> factory = std::make_shared<BorderArrowFactory>(*assetProvider);
};

// A hidden washing machine, a pile of two start coins, the tutorial's three
// collections and targets, and a camera.
const char* const kFirstRun = R"([
  {"name": "Camera", "position": [0, 12, -12], "rotation": [45, 0, 0], "components": [{"type": "Camera"}]},
  {"name": "Wash", "components": [{"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built"}],
   "children": [
     {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open/Body"}], "children": [{"name": "Body"}]},
     {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built/Body"}], "children": [{"name": "Body"}]}]},
  {"name": "StartPile", "components": [{"type": "ItemsCollection", "_size": 5}]},
  {"template": "Items/MoneyItem", "name": "Coin1", "position": [0, 0, 1]},
  {"template": "Items/MoneyItem", "name": "Coin2", "position": [0, 0, 2]},
  {"name": "StartMoney", "components": [{"type": "StartMoney", "_cost": 25, "_firstMachine": "Wash",
     "_moneyCollection": "StartPile", "_moneyItems": ["Coin1", "Coin2"]}]},
  {"name": "Boxes", "position": [-6, 0, 0]},
  {"name": "Carried", "components": [{"type": "ItemsCollection", "_size": 5}]},
  {"name": "Washer", "position": [6, 0, 4], "components": [{"type": "ItemsCollection", "_size": 5}]},
  {"name": "Till", "position": [0, 0, 8], "components": [{"type": "ItemsCollection", "_size": 5}]},
  {"name": "Tutor", "components": [{"type": "Tutor", "_initMachine": "Wash", "_washerItemsCollection": "Washer",
     "_playerItemsCollection": "Carried", "_moneyCollection": "Till",
     "_resourcesPoint": "Boxes", "_washerPoint": "Washer", "_cashPoint": "Till"}]}
])";

TEST_F(GuidanceTest, PickingUpStartMoneyOpensTheFirstMachineAndEndsStartMoneyAndTutorialForGood) {
    Load(kFirstRun);
    Frames(2);
    auto& pile = Get<ItemsCollection>("StartPile");
    ASSERT_EQ(pile.Count(), 2);
    EXPECT_EQ(Get<MoneyProperty>("Coin2").Cost, 25) << "the last coin carries the start money";
    EXPECT_EQ(Get<MoneyProperty>("Coin1").Cost, 0) << "the others keep their own value";
    EXPECT_FALSE(Get<Machine>("Wash").IsOpen());

    // Taking one coin is enough to count as collecting: Coin2, which carries the value, is still
    // in the pile when the machine opens.
    pile.RemoveItem(&Get<Item>("Coin1"));
    EXPECT_TRUE(Get<Machine>("Wash").IsOpen()) << "at once";
    // Checked before another frame runs, so the pickup is stored at the moment it happens.
    EXPECT_EQ(Stored(StartMoney::IsStartMoneyCollectedSaveKey), 1);
    // 540 frames are 9 s, still within the delay; the 61 after them make 601, one frame past 10 s.
    Frames(9 * 60);
    EXPECT_TRUE(Exists("StartMoney"));
    Frames(61);
    EXPECT_FALSE(Exists("StartMoney")) << "gone 10 s after the pickup";

    // The next run shows neither, though the tutorial never started.
    Restart();
    Frames(2);
    EXPECT_FALSE(Exists("StartMoney"));
    EXPECT_FALSE(Exists("Tutor"));
    // Building the machine is what brings out the arrow in a first run, so no arrow after this
    // call shows that the tutorial stays over.
    Get<Machine>("Wash").CreateMachine();
    EXPECT_EQ(world->FindObjectOfType<BorderArrow>(true), nullptr);
}

TEST_F(GuidanceTest, TheTutorialLeadsThroughItsThreeStagesAndSkipsTheOnesAlreadyDone) {
    Load(kFirstRun);
    Frames(2);
    EXPECT_EQ(world->FindObjectOfType<BorderArrow>(true), nullptr) << "nothing before the machine is built";
    // The tutorial starts within this call, as the arrow is looked for without a frame in between.
    Get<Machine>("Wash").CreateMachine();
    BorderArrow* arrow = world->FindObjectOfType<BorderArrow>(true);
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->GetSceneObject().ActiveInHierarchy());

    // One step of the tutorial: the object the arrow points at, and the collection whose first
    // item completes the step. They differ only for Boxes, where the goal is to carry a box and
    // not to fill the place it comes from.
    struct Stage {
        const char* target;
        const char* fill;
    };
    for (const Stage stage : {Stage{"Boxes", "Carried"}, Stage{"Washer", "Washer"}, Stage{"Till", "Till"}}) {
        SCOPED_TRACE(stage.target);
        Frames(3);
        ASSERT_NE(world->FindObjectOfType<BorderArrow>(true), nullptr);
        // The pointer taken before the loop is still used here, so one arrow is aimed anew for
        // each stage and not replaced.
        EXPECT_EQ(arrow->Target(), &Object(stage.target));
        // Stored gives -1 as long as the tutorial has not ended, which must hold up to the last
        // item.
        EXPECT_EQ(Stored(Tutor::IsTutorEndSaveKey), -1);
        Box(Get<ItemsCollection>(stage.fill));
        Frames(1);
        if (std::string(stage.target) == "Boxes") {
            // The machine announcing itself again keeps one arrow and one stage.
            Get<Machine>("Wash").CreateMachine();
            Frames(1);
            EXPECT_EQ(world->FindObjectsOfType<BorderArrow>(true).size(), 1u);
            EXPECT_EQ(arrow->Target(), &Object("Washer"));
        }
    }
    EXPECT_EQ(world->FindObjectOfType<BorderArrow>(true), nullptr) << "the arrow goes at the end";
    EXPECT_EQ(Stored(Tutor::IsTutorEndSaveKey), 1);
    EXPECT_TRUE(Get<Tutor>("Tutor").TutorComplete());
    // 601 frames, one more than 10 s; the tutorial's object stays that long after its end is
    // stored.
    Frames(10 * 60 + 1);
    EXPECT_FALSE(Exists("Tutor"));

    // A fresh install whose player already carries boxes starts at the washer.
    saveLoad->CleanAllData();
    Restart();
    Frames(2);
    // Filled before the machine is built, so the first goal is already met when the tutorial picks
    // its stage.
    Box(Get<ItemsCollection>("Carried"));
    Get<Machine>("Wash").CreateMachine();
    Frames(1);
    ASSERT_NE(Get<Tutor>("Tutor").Arrow(), nullptr);
    EXPECT_EQ(Get<Tutor>("Tutor").Arrow()->Target(), &Object("Washer"));
}

// Every goal already met when the machine is built: no stage starts, and the
// tutorial neither shows its arrow nor ends in this run.
TEST_F(GuidanceTest, WithEveryGoalAlreadyMetTheTutorialWaitsWithoutArrowOrEnd) {
    Load(kFirstRun);
    Frames(2);
    // All three goals are met before CreateMachine, so there is no stage left to begin with.
    for (const char* fill : {"Carried", "Washer", "Till"}) Box(Get<ItemsCollection>(fill));
    Get<Machine>("Wash").CreateMachine();
    // 11 s, longer than the 10 s after which a finished tutorial removes itself, so its object
    // still being there shows that it did not finish.
    Frames(11 * 60);
    BorderArrow* arrow = Get<Tutor>("Tutor").Arrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->GetSceneObject().ActiveSelf()) << "made, but hidden";
    EXPECT_FALSE(Get<Tutor>("Tutor").TutorComplete());
    EXPECT_EQ(Stored(Tutor::IsTutorEndSaveKey), -1);
    EXPECT_TRUE(Exists("Tutor"));
}

TEST_F(GuidanceTest, ArrowsShareOneContainerThatOutlivesTheScene) {
    Load(R"([{"name": "Camera", "components": [{"type": "Camera"}]}])");
    BorderArrow* first = factory->CreateArrow();
    BorderArrow* second = factory->CreateArrow();
    engine::SceneObject* container = first->GetSceneObject().Parent();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(second->GetSceneObject().Parent(), container);
    // A persistent scene is not unloaded with the others, so the container can serve arrows made
    // after a scene change.
    EXPECT_TRUE(container->GetScene()->IsPersistent());

    world->Destroy(container);
    // A frame passes before the next arrow is asked for, so the destruction has taken effect by
    // then.
    Frames(1);
    BorderArrow* third = factory->CreateArrow();
    ASSERT_NE(third->GetSceneObject().Parent(), nullptr) << "a destroyed container is made again";
}

// The arrow template on a 1280 x 720 screen (border offset 60: half sizes
// 580 x 300 around (640, 360)), the camera at the origin looking along +z.
TEST_F(GuidanceTest, TheArrowFollowsItsTargetThroughTheCamera) {
    Load(R"([{"name": "Camera", "components": [{"type": "Camera"}]}, {"name": "Target"}])");
    BorderArrow* arrow = factory->CreateArrow();
    arrow->SetTarget(&Object("Target"));
    engine::SceneObject* pivot = arrow->GetSceneObject().Find("Pivot");
    ASSERT_NE(pivot, nullptr);

    // Target is a position in the world, at is the pivot's expected place on the screen in pixels.
    struct Case {
        const char* what;
        engine::Vector3 target;
        engine::Vector2 at;
        engine::Vector3 points;  // the pivot's forward; zero when hidden
    };
    // Clamping to the border gives 360 + 300 = 660 at the top and 640 - 580 = 60 at the left, with
    // the other axis staying at the centre. Hidden means parked at (6400, 3600), five times the
    // screen's size and so far outside it.
    const Case cases[] = {
        {"far above: top edge centre", {0, 100, 10}, {640, 660}, {0, 1, 0}},
        {"far left: left edge", {-100, 0, 10}, {60, 360}, {-1, 0, 0}},
        {"in the centre: hidden", {0, 0, 10}, {6400, 3600}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object("Target").SetPosition(c.target);
        Frames(1);
        EXPECT_NEAR(pivot->LocalPosition().x, c.at.x, 0.05f);
        EXPECT_NEAR(pivot->LocalPosition().y, c.at.y, 0.05f);
        // A hidden arrow points nowhere in particular, so its direction is not checked.
        if (c.points != engine::Vector3::Zero()) {
            // The dot product of two unit vectors is 1 only when they point the same way.
            EXPECT_NEAR(engine::Vector3::Dot(pivot->Forward(), c.points), 1, 1e-4f);
        }
    }

    // Off centre but on screen the template's arrow stays hidden: the tutorial's
    // pointer in the world shows the target there.
    Object("Target").SetPosition({2, 1, 10});
    Frames(1);
    EXPECT_NEAR(pivot->LocalPosition().x, 6400, 0.05f);
    EXPECT_NEAR(pivot->LocalPosition().y, 3600, 0.05f);
}

TEST_F(GuidanceTest, PartsWithoutTheReferencesTheyWorkWithAreRefusedNamingObjectAndField) {
    struct Case {
        const char* spot;  // the object "Spot" as written in the scene
        const char* field;
    };
    // Each Spot leaves out one reference its part needs and fills in the others. For the tutorial
    // that is _cashPoint alone, so the refusal has to name just that field.
    const Case cases[] = {
        {R"({"name": "Spot", "components": [{"type": "MachineActivator", "_machine": "Wash"},
             {"type": "SpendMoneyArea", "_machineActivator": "Spot", "_moneyCollection": "Till"}]})",
         "_zone"},
        {R"({"name": "Spot", "components": [{"type": "StartMoney", "_firstMachine": "Wash", "_moneyCollection": "Till"}]})",
         "_moneyItems"},
        {R"({"name": "Spot", "components": [{"type": "Tutor", "_initMachine": "Wash", "_washerItemsCollection": "Till",
             "_playerItemsCollection": "Till", "_moneyCollection": "Till", "_resourcesPoint": "Till", "_washerPoint": "Till"}]})",
         "_cashPoint"},
        {R"({"name": "Spot", "components": [{"type": "BorderArrow"}]})", "_arrowPivot"},
    };
    // The objects that the spots refer to, complete in themselves, so the only thing left to
    // refuse in the scene is Spot.
    const std::string wash =
        R"({"name": "Wash", "components": [{"type": "Machine", "_openForm": "Wash/Open", "_createForm": "Wash/Built"}],
       "children": [
         {"name": "Open", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Open"}]},
         {"name": "Built", "components": [{"type": "SceneObjectAnimatedActivator", "_body": "Wash/Built"}]}]},
       {"name": "Till", "components": [{"type": "ItemsCollection"}]})";
    for (const Case& c : cases) {
        const std::string refusal = RefusalOf("[" + wash + ", " + c.spot + "]");
        // The message must name both the object and the field, since either alone would not lead
        // to the faulty entry in a large scene.
        EXPECT_NE(refusal.find("Spot"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(c.field), std::string::npos) << refusal;
    }
}

}  // namespace
}  // namespace shopfloor::testing
