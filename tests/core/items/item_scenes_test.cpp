/*
 * Runs scene files against a copy of the game's assets and checks both outcomes: the playground
 * scene must carry boxes and money through its whole chain, and broken scenes must be refused with
 * a message that names the place. The fixture points the world from ItemsFixture at a second
 * database over the copy, so tests can write scenes there without touching the originals. The
 * playground is judged by peaks and totals gathered over many frames, the broken scenes by
 * validation alone, without being loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/items/MoneyCollector.h"
#include "core/items/ResourceCreator.h"
#include "engine/assets/SceneManager.h"
#include "engine/ui/UiText.h"
#include "tests/core/items/ItemsFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

// Scene files on a copy of the game's assets, so they can name the item
// templates and effects of the game.
class ItemScenesTest : public ItemsFixture {
protected:
    // The base creates the world on the original assets first; the world is then switched to the
    // copy, and the scene manager is built last because it takes both the world and the new
    // database.
    void SetUp() override {
        ItemsFixture::SetUp();
        std::filesystem::copy(SHOPFLOOR_DEFAULT_ASSETS, dir.Path(), std::filesystem::copy_options::recursive);
        files = std::make_unique<engine::AssetDatabase>(dir.Path(), registry);
        world->SetAssets(files.get());
        scenes = std::make_unique<engine::SceneManager>(*world, *files);
    }
    void TearDown() override {
        // The scene manager was built on a reference to the world, so it goes before the base
        // resets that world.
        scenes.reset();
        ItemsFixture::TearDown();
    }
    void WriteScene(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything reads it.
        std::ofstream(dir / ("scenes/" + name + ".json")) << text;
        // Scene names are reused: without this, a second "Broken" could be answered from the
        // cached first one.
        files->ClearCache();
    }
    // An empty result means the scene was accepted. Only AssetError is turned into text; any other
    // exception still fails the test.
    std::string ErrorOf(const std::string& scene) {
        try {
            files->ValidateScene(scene);
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }

    // Declared first, so the directory outlives the database and scene manager that work on it.
    testsupport::TempDir dir;
    std::unique_ptr<engine::AssetDatabase> files;
    std::unique_ptr<engine::SceneManager> scenes;
};

TEST_F(ItemScenesTest, ThePlaygroundRunsTheWholeChainOnItsOwn) {
    engine::Scene& scene = scenes->LoadScene("ItemsPlayground");
    auto collection = [&](const char* name) { return scene.Find(name)->GetComponent<ItemsCollection>(); };
    auto monitorText = [&](const char* name) {
        return scene.Find(std::string(name) + "/Monitor")->GetComponent<engine::UiText>()->text;
    };
    Step(1.0f / 60);
    EXPECT_EQ(collection("Pile")->ContainedCount(), 5) << "the pile starts full";
    EXPECT_EQ(monitorText("Pile"), "5/5");

    // The carrier waits by the pile: boxes fly onto its leaning stack one by one
    // and the take fill shows.
    int carriedMax = 0;
    bool fillSeen = false;
    // 150 frames are 2.5 s. Peaks are recorded because the carrier's count and the fill change
    // along the way, and the state at the last frame alone could miss them. Count includes boxes
    // still in flight.
    for (int frame = 0; frame < 150; ++frame) {
        Step(1.0f / 60);
        carriedMax = std::max(carriedMax, collection("Carrier")->Count());
        fillSeen |= scene.Find("Carrier/TakeProgress/Group")->ActiveSelf();
    }
    EXPECT_GE(carriedMax, 4);
    EXPECT_TRUE(fillSeen);

    // Then it shuttles to the station, which takes the boxes and spends them,
    // while the till's money is collected into coins.
    int stationMax = 0;
    // 1800 frames, or 30 s of game time. The station spends what it receives, so its peak of
    // arrived boxes is kept rather than the final number.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        Step(1.0f / 60);
        stationMax = std::max(stationMax, collection("Station")->ContainedCount());
    }
    EXPECT_GE(stationMax, 2);
    EXPECT_GT(variables->CoinsCount(), 20);
    EXPECT_EQ(variables->CoinsCount() % 2, 0) << "every money item is worth 2";
    // The monitor shows items on their way too, so it is compared with Count and not with
    // ContainedCount.
    EXPECT_EQ(monitorText("Station"), std::to_string(collection("Station")->Count()) + "/5");

    // Every box sits on the stack of the collection that holds it.
    for (const char* name : {"Pile", "Carrier", "Station"}) {
        for (const auto& item : collection(name)->GetEnumerator(false)) {
            if (collection(name)->Contains(item.Get())) {
                // Catches a box that changed collections but was left under its former holder's
                // object.
                EXPECT_TRUE(item->GetSceneObject().IsChildOf(scene.Find(name))) << name;
            }
        }
    }
}

TEST_F(ItemScenesTest, MissingPartsAndUnknownEffectsAreRefusedWithTheObjectAndField) {
    // `components` is the inside of one object's component list; each fragment in `expected` has
    // to occur in the message, in any order.
    struct Case {
        const char* components;
        std::vector<std::string> expected;
    };
    // Each case has a single fault, so it is clear which field the message must name. References
    // to "A" point back at the object itself, which carries the parts that are not under test.
    const Case cases[] = {
        {R"({"type": "TriggerObserver"}, {"type": "TakeItemArea", "_triggerObserver": "A"})",
         {"component TakeItemArea", "field \"_itemTaker\"", "required"}},
        {R"({"type": "TakeItemArea", "_itemTaker": "A"}, {"type": "ItemsCollection"}, {"type": "ItemFilter"},
            {"type": "ItemTaker", "_itemCollection": "A", "_filter": "A"})",
         {"component TakeItemArea", "field \"_triggerObserver\"", "required"}},
        {R"({"type": "ItemFilter"}, {"type": "ItemTaker", "_filter": "A"})",
         {"component ItemTaker", "field \"_itemCollection\"", "required"}},
        {R"({"type": "ItemsCollection"}, {"type": "ItemTaker", "_itemCollection": "A"})",
         {"component ItemTaker", "field \"_filter\"", "required"}},
        {R"({"type": "ItemsCollection"}, {"type": "MoneyCollector", "_itemsCollection": "A", "_fxPrefab": "Fx/Confetti"})",
         {"component MoneyCollector", "field \"_fxPrefab\"", "no template \"Fx/Confetti\""}},
    };
    for (const Case& c : cases) {
        WriteScene("Broken", std::string(R"({"objects": [{"name": "A", "components": [)") + c.components + "]}]}");
        const std::string message = ErrorOf("Broken");
        EXPECT_NE(message.find("Broken.json: object \"A\""), std::string::npos) << message;
        for (const std::string& fragment : c.expected) {
            EXPECT_NE(message.find(fragment), std::string::npos) << c.components << "\n  gave: " << message;
        }
        // The message has to fit on one line.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace shopfloor
