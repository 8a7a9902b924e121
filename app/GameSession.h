#pragma once
// One run of the game: the engine runtime (the save store, the random source,
// the log, ...), the world with its assets and scene loading, and the boot
// scene whose bootstrapper starts everything else.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Runtime.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/store/SaveLock.h"
#include "meta/ads/AdsSession.h"

namespace shopfloor {

struct SessionSettings {
    std::filesystem::path assets;
    std::filesystem::path save;  // empty: an in-memory store (tests)
    std::uint64_t seed = 1;
    bool dev = false;
    std::string mainScene = "MainGameScene";
    bool verbose = false;  // --verbose: the debug log stays on
    AdsMode ads = AdsMode::Sim;
    // The graphics preset of the run; empty: the one saved in the preferences.
    std::optional<engine::GraphicsPreset> graphics;
    bool scriptedAdViewer = false;  // watches every video, closes every interstitial after 1 s
    // Offline: no network at all; the network clock is skipped and the
    // platform reports no connection.
    bool offline = false;
    // The network clock asks these servers instead of the scene's list; with
    // none given it asks the scene's list only when sceneTimeServers is set.
    std::vector<std::string> timeServers;
    bool sceneTimeServers = false;
    // Each of the clock's requests finishes within the frame that sent it, so
    // a headless run's frames do not depend on how fast a server answers.
    bool clockAnswersInFrame = false;
};

class GameSession {
public:
    // Checks the boot and main scene files and every template the run can
    // instantiate first (engine::AssetError with every error found, before
    // anything touches the save), then takes the save for this run
    // (engine::SaveInUseError when another game or program holds it), opens it
    // and loads the boot scene.
    explicit GameSession(const SessionSettings& settings);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::World& World() { return *_world; }
    engine::AssetDatabase& Assets() { return *_assets; }
    void Step(float unscaledDeltaTime);

    // The active game state's name ("GameLoopState", ...).
    std::string StateName() const;
    // The game loop has been entered: input fed now reaches the game's
    // components (including the HUD made on entering it) in the next frame.
    bool Playable() const { return _loopFrame != 0; }
    // Set when a scene failed to load during the run.
    const std::string& FatalError() const { return _scenes->FailedLoadError(); }
    // Error lines logged since the session began; every exception that
    // escapes a component hook or a routine is logged as one. The frame loop
    // goes on after them, but a run that had any is no success.
    int ErrorCount() const { return _errorCount; }
    const std::string& FirstError() const { return _firstError; }

    // The fields of the headless summary that describe the game, and "errors".
    nlohmann::ordered_json Summary() const;

private:
    // Held for the whole run, and past the store's last write.
    std::unique_ptr<engine::SaveLock> _saveLock;
    engine::Runtime _runtime;  // current while the session lives; made first, gone last
    int _errorCount = 0;
    std::string _firstError;
    engine::ComponentRegistry _registry;
    std::unique_ptr<engine::AssetDatabase> _assets;
    std::unique_ptr<engine::World> _world;
    std::unique_ptr<engine::SceneManager> _scenes;
    std::uint64_t _loopFrame = 0;  // the frame in which the game loop was entered
};

}  // namespace shopfloor
