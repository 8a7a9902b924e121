/*
 * Works out what a run plays and builds it. PrepareRun picks the assets folder from the options or
 * from where the binary lies, checks the folder, the scene name and the replay, and only then
 * fills the settings and creates the session, so a mistake in those ends with a message and no
 * session. Step then drives the prepared parts one frame at a time.
 */
#include "app/RunSetup.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "app/BuildVersion.h"
#include "engine/core/SafeText.h"
#include "engine/platform/Paths.h"
#include "infrastructure/states/BootstrapState.h"

namespace shopfloor {

namespace {
std::filesystem::path SourceAssets() {
#ifdef SHOPFLOOR_DEFAULT_ASSETS
    return SHOPFLOOR_DEFAULT_ASSETS;
#else
    // A relative path, so it depends on the folder the process was started from.
    return "assets";
#endif
}

// Finds the running binary through Linux's /proc/self/exe link, which does not depend on the
// working directory. If the link cannot be read, the source assets are used.
DefaultAssets DefaultAssetsOfThisBinary() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {SourceAssets(), false};
#ifdef SHOPFLOOR_INSTALLED_ASSETS
    const std::filesystem::path installed = SHOPFLOOR_INSTALLED_ASSETS;
#else
    const std::filesystem::path installed = "../share/shopfloor";
#endif
#ifdef SHOPFLOOR_BUILD_DIR
    return DefaultAssetsFor(executable, SHOPFLOOR_BUILD_DIR, SourceAssets(), installed);
#else
    // The empty build folder makes DefaultAssetsFor skip its comparison and choose the assets
    // beside the binary.
    return DefaultAssetsFor(executable, {}, SourceAssets(), installed);
#endif
}
}  // namespace

DefaultAssets DefaultAssetsFor(const std::filesystem::path& executable, const std::filesystem::path& buildFolder,
                               const std::filesystem::path& sourceAssets, const std::filesystem::path& installed) {
    const std::filesystem::path folder = executable.parent_path();
    std::error_code error;
    // equivalent compares the folders on disk, not their spelling, so a build folder reached
    // through a link matches too. If it fails, say because that folder is gone, it gives false and
    // the installed assets are chosen.
    if (!buildFolder.empty() && std::filesystem::equivalent(folder, buildFolder, error)) return {sourceAssets, false};
    // For /opt/game/bin and "../share/shopfloor" this gives /opt/game/share/shopfloor. An absolute
    // `installed` replaces the binary's folder altogether.
    return {(folder / installed).lexically_normal(), true};
}

void PreparedRun::Step(float unscaledDeltaTime) {
    // Input waits until the game can take it (after the boot and the load).
    if (replay && session->Playable()) replay->FeedUntil(session->World().GetTime().unscaledTime, session->World());
    // Comes after the replay and before the session's step, so the input of both is in place when
    // the frame runs.
    if (autopilot && session->Playable()) autopilot->Drive(session->World());
    session->Step(unscaledDeltaTime);
}

void AddVersion(nlohmann::ordered_json& summary) {
    summary["version"] = GameVersion();
    summary["commit"] = BuildCommit();
}

bool StoppedByStrict(const CommandLine& options, const GameSession& session, std::ostream& err) {
    if (!options.strict || session.ErrorCount() == 0) return false;
    err << "shopfloor: stopped at the first error (--strict): " << session.FirstError() << "\n";
    return true;
}

void PrintErrorLines(const std::string& text, std::ostream& err) {
    std::size_t start = 0;
    while (start <= text.size()) {
        // Without a further newline find gives npos, which min turns into the text's size; `start`
        // then becomes size + 1 and the loop ends. "a\nb" prints two lines, and an empty text
        // still prints one.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        err << "shopfloor: " << engine::SafeText(std::string_view(text).substr(start, end - start)) << "\n";
        start = end + 1;
    }
}

std::optional<PreparedRun> PrepareRun(const CommandLine& options, std::ostream& err, bool window) {
    const DefaultAssets defaults =
        options.assets.empty() ? DefaultAssetsOfThisBinary() : DefaultAssets{options.assets, false};
    // Refers into `defaults`, which therefore has to stay alive as long as this name is used.
    const std::filesystem::path& assets = defaults.folder;
    std::error_code error;
    if (!std::filesystem::is_directory(assets, error)) {
        err << "shopfloor: assets folder \"" << engine::ShortPath(assets.string()) << "\" does not exist"
            << (error && error != std::errc::no_such_file_or_directory ? " (" + error.message() + ")" : std::string())
            << (defaults.installed ? "; the game's install is incomplete: reinstall it, or give --assets" : "") << "\n";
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
    // The desktop game is the no-advertising build; headless runs play the simulated ads.
    settings.ads = AdsSession::ParseMode(options.ads).value_or(window ? AdsMode::NoAd : AdsMode::Sim);
    if (!options.graphics.empty()) settings.graphics = engine::ParseGraphicsPreset(options.graphics);
    settings.scriptedAdViewer = !window;  // headless runs watch and close their ads themselves
    settings.verbose = options.verbose;
    try {
        // Only the two error types below become messages and an empty result; any other exception
        // passes on to the caller.
        run.session = std::make_unique<GameSession>(settings);
    } catch (const engine::AssetError& e) {
        PrintErrorLines(e.what(), err);
        return std::nullopt;
    } catch (const engine::SaveInUseError& e) {
        PrintErrorLines(e.what(), err);
        return std::nullopt;
    }
    return run;
}

}  // namespace shopfloor
