#pragma once
// What the headless and the window runner share: the assets folder, the replay
// script and the game session, checked before anything is written.
#include <memory>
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

// Writes each line of `text` to `err` as "shopfloor: LINE", escaped.
void PrintErrorLines(const std::string& text, std::ostream& err);

// On a problem writes one line per error to `err` and returns nothing (exit code 2).
// A window run asks the scene's time servers; a headless one only those given
// with --time-server, each answer within its frame, and watches every video
// and closes every interstitial by itself.
std::optional<PreparedRun> PrepareRun(const CommandLine& options, std::ostream& err, bool window = false);

// Exit code of a strict run stopped by an error.
constexpr int kStrictStopCode = 3;
// With --strict, once the session has logged an error: writes the line that
// stops the run to `err` and returns true.
bool StoppedByStrict(const CommandLine& options, const GameSession& session, std::ostream& err);

}  // namespace shopfloor
