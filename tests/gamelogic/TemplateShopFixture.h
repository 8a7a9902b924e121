#pragma once
// A small shop floor built from scene text the way a level designer writes
// it: a walkable floor, the game's own client and station templates, and the
// services the stations' upgrade levels need. Frames are 1/16 s (an exact
// binary fraction, so elapsed times add up without rounding).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "gamelogic/clients/Client.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {

constexpr float kFrame = 1.0f / 16;

class TemplateShopTest : public testsupport::GameFixture {
protected:
    TemplateShopTest() {
        engine::Random::Seed(7);
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::copy(std::filesystem::path(SHOPFLOOR_DEFAULT_ASSETS) / "templates", dir / "templates",
                              std::filesystem::copy_options::recursive);
    }
    ~TemplateShopTest() override { world.UnloadScene(world.ActiveScene()); }

    // `objects`: the scene's root objects after the floor, as JSON list items
    // ("{...}, {...}"), or "".
    void Load(const std::string& objects) {
        std::ofstream(dir / "scenes/Test.json") << SceneText(objects);
        assets.ClearCache();
        scenes.LoadScene("Test");
    }
    // The message a broken scene is refused with, or "".
    std::string RefusalOf(const std::string& objects) {
        std::ofstream(dir / "scenes/Broken.json") << SceneText(objects);
        assets.ClearCache();
        try {
            assets.ValidateScene("Broken");
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }

    // A client of the given template placed at `at`; not yet initialised.
    Client& Spawn(const std::string& name, engine::Vector3 at, const std::string& kind = "Clients/SmallClient") {
        auto object = assets.BuildTemplate(world, kind);
        object->SetName(name);
        object->SetLocalPosition(at);
        return *world.AttachRoot(std::move(object), world.ActiveScene())->GetComponent<Client>();
    }

    // A box that has arrived in the collection.
    Item& AddBox(ItemsCollection& stack) {
        auto object = assets.BuildTemplate(world, "Items/ResourceItem");
        Item* item = world.AttachRoot(std::move(object), world.ActiveScene())->GetComponent<Item>();
        EXPECT_TRUE(stack.TryRegisterItem(item, true));
        EXPECT_TRUE(stack.TryAddItem(item));
        return *item;
    }

    engine::SceneObject& Object(const std::string& path) { return testsupport::FindObject(world, path); }
    template <class T>
    T& Get(const std::string& path) {
        return testsupport::FindComponent<T>(world, path);
    }
    bool AnimBool(const std::string& path, const char* name) { return Get<engine::Animator>(path).GetBool(name); }

    void Frame() { world.Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
    // Steps until `done` holds; false if it still does not after `limit` seconds.
    template <class F>
    bool RunUntil(F done, float limit = 30) {
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    testsupport::TempDir dir;
    engine::AssetDatabase assets{dir.Path(), registry};
    engine::World world;
    engine::SceneManager scenes{world, assets};

private:
    static std::string SceneText(const std::string& objects) {
        return R"({"objects": [{"name": "Floor", "components": [{"type": "NavFloor", "size": [40, 0.2, 40]}]})" +
               (objects.empty() ? std::string() : ", " + objects) + "]}";
    }
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Horizontal distance: walking ends on the floor whatever the target's height.
inline float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

}  // namespace shopfloor::testing
