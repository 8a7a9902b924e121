#include "app/RunSetup.h"

#include <filesystem>

#include "engine/platform/Paths.h"

namespace shopfloor {

namespace {
std::filesystem::path DefaultAssets() {
#ifdef SHOPFLOOR_DEFAULT_ASSETS
    return SHOPFLOOR_DEFAULT_ASSETS;
#else
    return "assets";
#endif
}
}  // namespace

void PreparedRun::Step(float unscaledDeltaTime) {
    // Input waits until the game can take it (after the boot and the load).
    if (replay && session->Playable()) replay->FeedUntil(session->World().GetTime().unscaledTime, session->World());
    if (autopilot && session->Playable()) autopilot->Drive(session->World());
    session->Step(unscaledDeltaTime);
}

std::optional<PreparedRun> PrepareRun(const CommandLine& options, std::ostream& err, bool scriptedAdViewer) {
    const std::filesystem::path assets = options.assets.empty() ? DefaultAssets() : std::filesystem::path(options.assets);
    if (!std::filesystem::is_directory(assets)) {
        err << "shopfloor: assets folder \"" << assets.string() << "\" does not exist\n";
        return std::nullopt;
    }
    PreparedRun run;
    if (options.autopilot) run.autopilot.emplace();
    if (!options.replay.empty()) {
        try {
            run.replay = ReplayScript::Load(options.replay);
        } catch (const std::exception& e) {
            err << "shopfloor: replay " << e.what() << "\n";
            return std::nullopt;
        }
    }

    SessionSettings settings;
    settings.assets = assets;
    settings.save = options.save.empty() ? engine::Paths::DefaultSavePath() : std::filesystem::path(options.save);
    settings.seed = options.seed;
    settings.dev = options.dev;
    settings.mainScene = options.scene;
    settings.ads = AdsSession::ParseMode(options.ads).value_or(AdsMode::Sim);
    settings.scriptedAdViewer = scriptedAdViewer;
    settings.verbose = options.verbose;
    try {
        run.session = std::make_unique<GameSession>(settings);
    } catch (const engine::AssetError& e) {
        err << "shopfloor: " << e.what() << "\n";
        return std::nullopt;
    }
    return run;
}

}  // namespace shopfloor
