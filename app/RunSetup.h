#pragma once
// What the headless and the window runner share: the assets folder, the replay
// script and the game session, checked before anything is written.
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <ostream>

#include "app/Autopilot.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ReplayScript.h"

namespace shopfloor {

struct PreparedRun {
    std::unique_ptr<GameSession> session;
    std::optional<ReplayScript> replay;
    std::optional<Autopilot> autopilot;

    // Feeds the replay's due events and the autopilot's stick once the game
    // can take them, then steps.
    void Step(float unscaledDeltaTime);
};

// The assets folder a run plays without --assets.
struct DefaultAssets {
    std::filesystem::path folder;
    bool installed = false;  // the folder of an installed game, beside its binary
};
// A binary in the build folder plays the source tree's assets; any other (an
// installed one, or a copy of an installed prefix) plays the assets installed
// beside it: `installed` taken from the binary's folder ("../share/shopfloor"
// for <prefix>/bin/shopfloor).
DefaultAssets DefaultAssetsFor(const std::filesystem::path& executable, const std::filesystem::path& buildFolder,
                               const std::filesystem::path& sourceAssets, const std::filesystem::path& installed);

// Writes each line of `text` to `err` as "shopfloor: LINE", escaped.
void PrintErrorLines(const std::string& text, std::ostream& err);

// On a problem writes one line per error to `err` and returns nothing (exit code 2).
// A window run asks the scene's time servers; a headless one only those given
// with --time-server, each answer within its frame, and watches every video
// and closes every interstitial by itself.
std::optional<PreparedRun> PrepareRun(const CommandLine& options, std::ostream& err, bool window = false);

// Adds "version" and "commit" (empty outside a git checkout) to a run's summary.
void AddVersion(nlohmann::ordered_json& summary);

// Exit code of a strict run stopped by an error.
constexpr int kStrictStopCode = 3;
// With --strict, once the session has logged an error: writes the line that
// stops the run to `err` and returns true.
bool StoppedByStrict(const CommandLine& options, const GameSession& session, std::ostream& err);

}  // namespace shopfloor
