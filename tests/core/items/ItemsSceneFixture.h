#pragma once
// Builds a small scene from a file the way a level designer writes it, with
// every game component type known, and steps it in frames of 1/8 s (an exact
// binary fraction, so elapsed times add up without rounding).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameComponents.h"
#include "core/items/Item.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/scene/World.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {

constexpr float kFrame = 0.125f;

class ItemsSceneTest : public ::testing::Test {
protected:
    ItemsSceneTest() {
        RegisterGameComponents(registry);
        std::filesystem::create_directories(dir / "scenes");
    }
    ~ItemsSceneTest() override { GlobalObjectManager::Release(); }

    // `objects`: the JSON list of the scene's root objects.
    void Load(const std::string& objects) {
        std::ofstream(dir / "scenes/Test.json") << R"({"objects": )" << objects << "}";
        assets.ClearCache();
        scenes.LoadScene("Test");
    }
    // The message a broken scene is refused with, or "".
    std::string RefusalOf(const std::string& objects) {
        std::ofstream(dir / "scenes/Broken.json") << R"({"objects": )" << objects << "}";
        assets.ClearCache();
        try {
            assets.ValidateScene("Broken");
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }

    engine::SceneObject& Object(const std::string& path) { return testsupport::FindObject(world, path); }
    template <class T>
    T& Get(const std::string& path) {
        return testsupport::FindComponent<T>(world, path);
    }
    Item* ItemAt(const std::string& path) { return &Get<Item>(path); }

    void Frame() { world.Step(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    testsupport::TempDir dir;
    engine::ComponentRegistry registry;
    engine::AssetDatabase assets{dir.Path(), registry};
    engine::World world;
    engine::SceneManager scenes{world, assets};
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace shopfloor::testing
