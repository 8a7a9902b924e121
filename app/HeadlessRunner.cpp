/*
 * Plays the game in a plain loop on a fixed step, without waiting for real time, and prints one
 * line of JSON at the end. PrepareRun makes the session from the options; after each step the loop
 * looks for a failed scene load, then a strict stop, then a request to quit. Only a run that gets
 * past the first two prints the summary and returns 0.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/RunSetup.h"
#include "engine/core/FrameDriver.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

namespace shopfloor {

int RunHeadless(const CommandLine& options, std::ostream& out, std::ostream& err) {
    std::optional<PreparedRun> run = PrepareRun(options, err);
    if (!run) return 2;
    // Errors may already have been logged while the session was made, so a strict run can end
    // before its first frame.
    if (StoppedByStrict(options, *run->session, err)) return kStrictStopCode;

    // The screen that cameras project onto, as a window of the given size would
    // be (the session's, so it goes with it).
    engine::Screen::SetSize(options.width, options.height);

    engine::FixedStepDriver driver;
    // Rounds to the nearest frame, because the division can land just below a whole number: with a
    // step of 1/60 s, 10 s must give 600 frames and not 599.
    const auto frames = static_cast<long long>(std::llround(options.seconds / engine::FixedStepDriver::kStep));
    const auto started = std::chrono::steady_clock::now();
    for (long long frame = 0; frame < frames; ++frame) {
        run->Step(driver.NextDelta());
        if (!run->session->FatalError().empty()) {
            PrintErrorLines(run->session->FatalError(), err);
            return 2;
        }
        if (StoppedByStrict(options, *run->session, err)) return kStrictStopCode;
        // Quitting early is a normal end: the summary is still printed and the code is 0.
        if (engine::Platform::QuitRequested()) break;
    }
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    nlohmann::ordered_json summary = run->session->Summary();
    AddVersion(summary);
    if (run->autopilot) {
        const bool somethingLeft = summary.value("purchases_left", 0) > 0;
        summary["autopilot"] = {{"longest_idle_s", run->autopilot->LongestIdleSeconds()},
                                {"upgrades_bought", run->autopilot->UpgradesBought()},
                                {"purchases", run->autopilot->Purchases()},
                                {"longest_purchase_gap_s", run->autopilot->LongestPurchaseGapSeconds(somethingLeft)}};
    }
    summary["wall_ms_per_frame"] = frames > 0 ? wallMs / static_cast<double>(frames) : 0.0;
    out << summary.dump() << std::endl;
    return 0;
}

}  // namespace shopfloor
