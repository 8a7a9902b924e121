#include "app/RunSetup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/SafeText.h"
#include "engine/platform/Paths.h"
#include "infrastructure/states/BootstrapState.h"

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

bool StoppedByStrict(const CommandLine& options, const GameSession& session, std::ostream& err) {
    if (!options.strict || session.ErrorCount() == 0) return false;
    err << "shopfloor: stopped at the first error (--strict): " << session.FirstError() << "\n";
    return true;
}

void PrintErrorLines(const std::string& text, std::ostream& err) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        err << "shopfloor: " << engine::SafeText(std::string_view(text).substr(start, end - start)) << "\n";
        start = end + 1;
    }
}

std::optional<PreparedRun> PrepareRun(const CommandLine& options, std::ostream& err, bool window) {
    const std::filesystem::path assets =
        options.assets.empty() ? DefaultAssets() : std::filesystem::path(options.assets);
    std::error_code error;
    if (!std::filesystem::is_directory(assets, error)) {
        err << "shopfloor: assets folder \"" << engine::ShortPath(assets.string()) << "\" does not exist"
            << (error && error != std::errc::no_such_file_or_directory ? " (" + error.message() + ")" : std::string())
            << "\n";
        return std::nullopt;
    }
    if (options.scene == BootstrapState::BootSceneName) {
        err << "shopfloor: --scene " << options.scene << ": the boot scene is not a main scene\n";
        return std::nullopt;
    }
    PreparedRun run;
    if (options.autopilot) run.autopilot.emplace();
    if (!options.replay.empty()) {
        try {
            run.replay = ReplayScript::Load(options.replay);
        } catch (const std::exception& e) {
            err << "shopfloor: replay " << engine::SafeText(e.what()) << "\n";
            return std::nullopt;
        }
    }

    SessionSettings settings;
    settings.assets = assets;
    settings.save = options.save.empty() ? engine::Paths::DefaultSavePath() : std::filesystem::path(options.save);
    settings.seed = options.seed;
    settings.dev = options.dev;
    settings.mainScene = options.scene;
    settings.offline = options.offline;
    settings.timeServers = options.timeServers;
    settings.sceneTimeServers = window;
    settings.clockAnswersInFrame = !window;
    settings.ads = AdsSession::ParseMode(options.ads).value_or(AdsMode::Sim);
    if (!options.graphics.empty()) settings.graphics = engine::ParseGraphicsPreset(options.graphics);
    settings.scriptedAdViewer = !window;  // headless runs watch and close their ads themselves
    settings.verbose = options.verbose;
    try {
        run.session = std::make_unique<GameSession>(settings);
    } catch (const engine::AssetError& e) {
        PrintErrorLines(e.what(), err);
        return std::nullopt;
    }
    return run;
}

}  // namespace shopfloor
