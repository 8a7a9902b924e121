/*
 * These tests run items through real scene files instead of objects built in code. SetUp copies
 * the game's assets to a temporary directory and puts an asset database and a scene manager on
 * that copy. One test loads the playground scene and passes items from pile to player, wallet and
 * bin; the other writes faulty scenes into the copy and checks the validation message for each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/items/MoneyCollector.h"
#include "core/items/ResourceCreator.h"
#include "engine/assets/SceneManager.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

// Scene files on a copy of the game's assets, so they can name the item
// templates and effects of the game.
class ItemScenesTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // Working on a copy lets WriteScene add files without touching the real assets.
        std::filesystem::copy(SHOPFLOOR_DEFAULT_ASSETS, dir.Path(), std::filesystem::copy_options::recursive);
        files = std::make_unique<engine::AssetDatabase>(dir.Path(), registry);
        world->SetAssets(files.get());
        scenes = std::make_unique<engine::SceneManager>(*world, *files);
    }
    // The scene manager refers to the world, so it goes before the base tears down. The database
    // stays until the members are destroyed, because the world was handed a pointer to it.
    void TearDown() override {
        scenes.reset();
        ItemsFixture::TearDown();
    }
    void WriteScene(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // anything reads it.
        std::ofstream(dir / ("scenes/" + name + ".json")) << text;
        // The same scene name is written repeatedly with new content; a cached copy would hide the
        // change.
        files->ClearCache();
    }
    // Returns an empty string when the scene is accepted, which then fails the callers' searches
    // for message text.
    std::string ErrorOf(const std::string& scene) {
        try {
            files->ValidateScene(scene);
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }

    // Declared first so that it is destroyed last, after the database that reads from it.
    testsupport::TempDir dir;
    std::unique_ptr<engine::AssetDatabase> files;
    std::unique_ptr<engine::SceneManager> scenes;
};

TEST_F(ItemScenesTest, ThePlaygroundWiresPilesTakersAndSinks) {
    engine::Scene& scene = scenes->LoadScene("ItemsPlayground");
    engine::SceneObject* pile = scene.Find("Pile");
    engine::SceneObject* player = scene.Find("Player");
    auto* area = player->GetComponent<TakeItemArea>();
    Step(0.25f);
    EXPECT_EQ(pile->GetComponent<ItemsCollection>()->ContainedCount(), 3);

    // The trigger event is raised by hand with a collider put on the pile, so the test needs no
    // physics overlap.
    player->GetComponent<TriggerObserver>()->TriggerEnterEvent.Raise(*pile->AddComponent<engine::BoxCollider>());
    Step(0.25f, 3);
    EXPECT_EQ(player->GetComponent<ItemsCollection>()->Count(), 2);
    EXPECT_FALSE(area->IsCollecting()) << "the carried stack is full";

    auto* wallet = scene.Find("Wallet")->GetComponent<ItemsCollection>();
    Put(wallet, AllServices::Container().Single<IItemsFactory>()->CreateMoneyItem({}, 2));
    // The coins count on arrival, before a step runs; the item itself leaves the wallet with the
    // step further down.
    EXPECT_EQ(variables->CoinsCount(), 2);

    auto* bin = scene.Find("Bin")->GetComponent<ItemsCollection>();
    auto* carried = player->GetComponent<ItemsCollection>();
    Item* box = nullptr;
    // The loop has no break, so `box` ends up as the last item of the enumeration. It leaves the
    // player's stack before it goes into the bin.
    for (const auto& item : carried->GetEnumerator(false)) box = item.Get();
    carried->RemoveItem(box);
    Put(bin, box);
    Step(0.25f);
    EXPECT_TRUE(wallet->IsEmpty());
    EXPECT_TRUE(bin->IsEmpty());
}

TEST_F(ItemScenesTest, MissingPartsAndUnknownEffectsAreRefusedWithTheObjectAndField) {
    struct Case {
        const char* components;
        std::vector<std::string> expected;
    };
    // Each component list is complete but for one fault, so the message can only be about that
    // field. References name object "A" itself, which carries the other components.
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
        // The message has to fit on one line, however many parts it is made of.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace shopfloor
