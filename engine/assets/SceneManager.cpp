/*
 * Swaps the world's scenes, either at once or through a queue that EarlyUpdate works off. Both
 * ways build the root objects first and then hand them to Activate, which unloads the
 * non-persistent scenes and attaches the roots to a new active one. A queued load needs at least
 * two EarlyUpdate calls: one builds it, a later one activates it.
 */
#include "engine/assets/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {

SceneManager::SceneManager(World& world, AssetDatabase& assets) : _world(world), _assets(assets) {
    _world.AddSystem(this);
    _world.SetSceneManager(this);
}

SceneManager::~SceneManager() {
    _world.RemoveSystem(this);
    if (_world.Scenes() == this) _world.SetSceneManager(nullptr);
}

std::string SceneManager::ActiveSceneName() const {
    Scene* scene = _world.ActiveScene();
    return scene ? scene->Name() : std::string();
}

Scene& SceneManager::LoadScene(std::string_view name) {
    // Building comes first, so an AssetError leaves the current scenes loaded.
    auto roots = _assets.BuildScene(_world, name);
    return Activate(std::string(name), std::move(roots));
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->_name = std::string(name);
    _loads.push_back(load);
    return load;
}

Scene& SceneManager::Activate(const std::string& name, std::vector<std::unique_ptr<SceneObject>> roots) {
    // Single mode: every scene but the persistent one goes.
    for (size_t i = _world.SceneCount(); i-- > 0;) {
        Scene* scene = _world.SceneAt(i);
        if (!scene->IsPersistent()) _world.UnloadScene(scene);
    }
    Scene& scene = _world.CreateScene(name);
    _world.SetActiveScene(&scene);
    for (auto& root : roots) _world.AttachRoot(std::move(root), &scene);
    return scene;
}

void SceneManager::EarlyUpdate() {
    for (size_t i = 0; i < _loads.size(); ++i) {
        // This copy keeps the load alive once it is erased from the list, even if the caller
        // dropped its own pointer.
        std::shared_ptr<AsyncSceneLoad> load = _loads[i];
        if (!load->_built) {
            try {
                load->_roots = _assets.BuildScene(_world, load->_name);
                load->_built = true;
            } catch (const AssetError& e) {
                load->_error = e.what();
                _failure = e.what();
                Log::Error(std::string("Scene load failed: ") + e.what());
                _loads.erase(_loads.begin() + static_cast<std::ptrdiff_t>(i));
                // Stays on the same slot after the erase; at i = 0 the unsigned index wraps and
                // ++i brings it back to 0.
                --i;
            }
            continue;  // built this frame; activation is possible from the next one
        }
        if (!load->allowSceneActivation) continue;
        _loads.erase(_loads.begin() + static_cast<std::ptrdiff_t>(i));
        --i;
        Activate(load->_name, std::move(load->_roots));
        load->_done = true;
    }
}

}  // namespace engine
