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

// On a problem writes one line to `err` and returns nothing (exit code 2).
// `scriptedAdViewer`: headless runs watch every video and close every
// interstitial by themselves.
std::optional<PreparedRun> PrepareRun(const CommandLine& options, std::ostream& err, bool scriptedAdViewer = false);

}  // namespace shopfloor
