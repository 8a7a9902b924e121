#pragma once
// A shop scene written as JSON, built with the game's component registry and
// run frame by frame on an in-memory store. Restart() drops the world and
// loads the scene again on the same store, like a new run of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SceneManager.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/World.h"
#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AllServices.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSupport.h"

namespace shopfloor::testing {

constexpr float Frame = 1.0f / 60.0f;

class ShopFixture : public testsupport::GameFixture {
protected:
    ShopFixture() {
        RavoTool::EarnRate = 1;
        engine::Haptics::SetBackend([this](engine::HapticKind kind) { haptics.push_back(kind); });
        std::filesystem::create_directories(dir / "scenes");
        gameVariables = std::make_shared<GameVariables>(*saveLoad);
        AllServices::Container().RegisterSingle<IGameVariables>(gameVariables);
    }
    ~ShopFixture() override {
        DropWorld();
        engine::Haptics::SetBackend({});
    }

    // Writes scenes/Shop.json with these root objects (a JSON list) and loads it into a fresh world.
    engine::Scene& Load(const std::string& objects) {
        std::ofstream(dir / "scenes/Shop.json") << R"({"objects": )" << objects << "}";
        assets.ClearCache();
        return Restart();
    }
    // A scene of the game's own assets folder.
    engine::Scene& LoadGameScene(const std::string& name) {
        _current = &gameAssets;
        _sceneName = name;
        return Restart();
    }
    engine::Scene& Restart() {
        DropWorld();
        world = std::make_unique<engine::World>();
        world->SetAssets(_current);
        scenes = std::make_unique<engine::SceneManager>(*world, *_current);
        return scenes->LoadScene(_sceneName);
    }
    // The scene's refusal, or "" when it loads.
    std::string RefusalOf(const std::string& objects) {
        std::ofstream(dir / "scenes/Shop.json") << R"({"objects": )" << objects << "}";
        assets.ClearCache();
        try {
            assets.ValidateScene("Shop");
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }

    engine::SceneObject& Object(const std::string& path) { return testsupport::FindObject(*world, path); }
    template <class T>
    T& Get(const std::string& path) {
        return testsupport::FindComponent<T>(*world, path);
    }
    void Frames(int count, float delta = Frame) {
        for (int i = 0; i < count; ++i) world->Step(delta);
    }
    int Stored(const std::string& key) const { return saveLoad->LoadInt(key, -1); }

    testsupport::TempDir dir;
    engine::AssetDatabase assets{dir.Path(), registry};
    engine::AssetDatabase gameAssets{SHOPFLOOR_DEFAULT_ASSETS, registry};
    std::shared_ptr<GameVariables> gameVariables;
    std::vector<engine::HapticKind> haptics;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SceneManager> scenes;

private:
    engine::AssetDatabase* _current = &assets;
    std::string _sceneName = "Shop";

    void DropWorld() {
        scenes.reset();
        world.reset();
    }
};

}  // namespace shopfloor::testing
