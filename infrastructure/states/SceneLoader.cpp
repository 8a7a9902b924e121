/*
 * Runs each load as a routine on the given runner, so LoadScene does not wait for the scene; the
 * callback marks completion.
 */
#include "infrastructure/states/SceneLoader.h"

#include <stdexcept>

#include "engine/assets/SceneManager.h"
#include "infrastructure/states/IRoutineRunner.h"

namespace shopfloor {

void SceneLoader::LoadScene(const std::string& name, std::function<void()> onLoaded) {
    _coroutineRunner.StartRoutine(Load(name, std::move(onLoaded)));
}

// Takes both arguments by value because the routine outlives the call to LoadScene; a reference to
// the caller's name could dangle after the first co_await.
engine::Routine SceneLoader::Load(std::string name, std::function<void()> onLoaded) {
    engine::World* world = engine::World::Current();
    engine::SceneManager* scenes = world ? world->Scenes() : nullptr;
    if (!scenes) throw std::logic_error("SceneLoader: the world has no scene manager");

    if (scenes->ActiveSceneName() != name) {
        std::shared_ptr<engine::AsyncSceneLoad> waitNextScene = scenes->LoadSceneAsync(name);
        waitNextScene->allowSceneActivation = false;
        co_await engine::WaitForSeconds{1.0f};
        waitNextScene->allowSceneActivation = true;
        while (!waitNextScene->IsDone()) co_await engine::WaitForNextFrame{};
    }
    // Reached on both paths, so the caller is notified even if no load was needed. An empty
    // callback is allowed.
    if (onLoaded) onLoaded();
}

}  // namespace shopfloor
