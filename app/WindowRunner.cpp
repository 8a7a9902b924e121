#include "app/WindowRunner.h"

#include <SDL.h>

#include <chrono>

#include "app/RunSetup.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/FrameStats.h"
#include "engine/platform/Screen.h"
#include "engine/render/device/GL.h"
#include "engine/render/device/GameWindow.h"
#include "engine/render/device/WindowScreenCapture.h"

namespace shopfloor {

namespace {
// Installs the window's capture for the run and removes it again.
struct CaptureInstall {
    explicit CaptureInstall(engine::ScreenCapture* capture) { engine::ScreenCapture::Use(capture); }
    ~CaptureInstall() { engine::ScreenCapture::Use(nullptr); }
};
}  // namespace

std::optional<int> RunWindowed(const CommandLine& options, std::ostream& out, std::ostream& err, std::string& noWindow) {
    engine::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    // A screenshot run shows what a player sees, as fast as the machine draws it.
    settings.vsync = options.screenshot.empty();
    std::unique_ptr<engine::GameWindow> window = engine::GameWindow::Open(settings, noWindow);
    if (!window) return std::nullopt;

    std::optional<PreparedRun> run = PrepareRun(options, err);
    if (!run) return 2;

    engine::WindowScreenCapture capture;
    CaptureInstall install(&capture);
    engine::RealClockDriver driver;
    engine::FrameStats stats;
    const bool timed = options.secondsGiven || !options.screenshot.empty();
    bool screenshotRequested = false;
    int code = 0;
    auto lastFrame = std::chrono::steady_clock::now();
    auto onEvent = [](const SDL_Event&) {};

    while (!window->CloseRequested()) {
        window->PollEvents(onEvent);
        if (window->Minimised()) {
            // Paused: no frames, and the time spent minimised is not played.
            window->WaitEvents(100, onEvent);
            driver = engine::RealClockDriver();
            lastFrame = std::chrono::steady_clock::now();
            continue;
        }
        engine::Screen::SetSize(window->Width(), window->Height());
        run->Step(driver.NextDelta());
        if (!run->session->FatalError().empty()) {
            err << "shopfloor: " << run->session->FatalError() << "\n";
            return 2;
        }

        glViewport(0, 0, window->Width(), window->Height());
        glClearColor(0.96f, 0.89f, 0.78f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        const double played = run->session->World().GetTime().unscaledTime;
        if (!options.screenshot.empty() && !screenshotRequested && played >= options.seconds) {
            capture.CaptureScreenshot(options.screenshot);
            screenshotRequested = true;
        }
        if (!capture.WritePending(window->Width(), window->Height()) && screenshotRequested) code = 1;
        window->SwapBuffers();

        const auto now = std::chrono::steady_clock::now();
        stats.Add(std::chrono::duration<double>(now - lastFrame).count());
        lastFrame = now;
        if (screenshotRequested || (timed && played >= options.seconds)) break;
    }

    nlohmann::ordered_json summary = run->session->Summary();
    summary["width"] = window->Width();
    summary["height"] = window->Height();
    if (options.stats) {
        summary["stats_frames"] = stats.Count();
        summary["frame_ms_median"] = stats.Median() * 1000.0;
        summary["frame_ms_p99"] = stats.Percentile(99) * 1000.0;
    }
    out << summary.dump() << std::endl;
    return code;
}

}  // namespace shopfloor
