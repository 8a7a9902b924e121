#pragma once
// Loads scenes by name. A load replaces every scene except the persistent one
// (objects marked to survive loads). The asynchronous load builds the scene on
// the next frame and activates it once activation is allowed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/World.h"

namespace engine {

class AsyncSceneLoad {
public:
    bool allowSceneActivation = true;

    const std::string& SceneName() const { return _name; }
    bool IsDone() const { return _done; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    // 0 until built, 0.9 while waiting for activation, 1 when done.
    float Progress() const { return _done ? 1.0f : (_built ? 0.9f : 0.0f); }

private:
    friend class SceneManager;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    bool _built = false;
    bool _done = false;
    std::string _error;
};

class SceneManager : public WorldSystem {
public:
    SceneManager(World& world, AssetDatabase& assets);
    ~SceneManager() override;

    // Builds and activates the scene now. Throws AssetError for a broken file.
    Scene& LoadScene(std::string_view name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);

    Scene* ActiveScene() const { return _world.ActiveScene(); }
    std::string ActiveSceneName() const;
    // Set when an asynchronous load failed; the run cannot go on sensibly.
    const std::string& FailedLoadError() const { return _failure; }

    void EarlyUpdate() override;

private:
    Scene& Activate(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots);

    World& _world;
    AssetDatabase& _assets;
    std::vector<std::shared_ptr<AsyncSceneLoad>> _loads;
    std::string _failure;
};

}  // namespace engine
