#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>

#include "app/GameSession.h"
#include "app/ReplayScript.h"
#include "engine/core/FrameDriver.h"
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

int RunHeadless(const CommandLine& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path assets = options.assets.empty() ? DefaultAssets() : std::filesystem::path(options.assets);
    if (!std::filesystem::is_directory(assets)) {
        err << "shopfloor: assets folder \"" << assets.string() << "\" does not exist\n";
        return 2;
    }
    std::optional<ReplayScript> replay;
    if (!options.replay.empty()) {
        try {
            replay = ReplayScript::Load(options.replay);
        } catch (const std::exception& e) {
            err << "shopfloor: replay " << e.what() << "\n";
            return 2;
        }
    }

    SessionSettings settings;
    settings.assets = assets;
    settings.save = options.save.empty() ? engine::Paths::DefaultSavePath() : std::filesystem::path(options.save);
    settings.seed = options.seed;
    settings.dev = options.dev;
    settings.mainScene = options.scene;

    std::unique_ptr<GameSession> session;
    try {
        session = std::make_unique<GameSession>(settings);
    } catch (const engine::AssetError& e) {
        err << "shopfloor: " << e.what() << "\n";
        return 2;
    }

    engine::FixedStepDriver driver;
    const auto frames = static_cast<long long>(std::llround(options.seconds / engine::FixedStepDriver::kStep));
    const auto started = std::chrono::steady_clock::now();
    for (long long frame = 0; frame < frames; ++frame) {
        // Input waits until the game can take it (after the boot and the load).
        if (replay && session->Playable()) replay->FeedUntil(session->World().GetTime().unscaledTime, session->World());
        session->Step(driver.NextDelta());
        if (!session->FatalError().empty()) {
            err << "shopfloor: " << session->FatalError() << "\n";
            return 2;
        }
    }
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    nlohmann::ordered_json summary = session->Summary();
    summary["wall_ms_per_frame"] = frames > 0 ? wallMs / static_cast<double>(frames) : 0.0;
    out << summary.dump() << std::endl;
    return 0;
}

}  // namespace shopfloor
