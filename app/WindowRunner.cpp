/*
 * Plays one session in an SDL window: opens the window, readies both renderers, prepares the run,
 * then repeats events, one game step, sound, drawing, capture and buffer swap until a stop
 * condition is met. The step moves the world, the layout is built from that world, and focus, free
 * area and UI drawing read the layout. Locals are torn down in reverse, so the session goes before
 * the renderers and the window after them.
 */
#include "app/WindowRunner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

#include "app/RunSetup.h"
#include "engine/audio/device/AudioOutput.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/input/device/ControllerRumble.h"
#include "engine/input/device/GameControllers.h"
#include "engine/input/device/SdlInput.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/device/GameWindow.h"
#include "engine/render/device/SceneRenderer.h"
#include "engine/render/device/UiRenderer.h"
#include "engine/render/device/WindowScreenCapture.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiPointer.h"

namespace shopfloor {

namespace {
// Installs the window's capture in the session's runtime and removes it again.
struct CaptureInstall {
    explicit CaptureInstall(engine::ScreenCapture* capture) { engine::ScreenCapture::Use(capture); }
    ~CaptureInstall() { engine::ScreenCapture::Use(nullptr); }
};
}  // namespace

// Returns nothing only when no window could be opened; a later failure gives a code, so the caller
// does not start over headless. The code is 2 for a failed start or fatal error, kStrictStopCode
// for a strict stop, 1 for an unwritten screenshot, else 0.
std::optional<int> RunWindowed(const CommandLine& options, std::ostream& out, std::ostream& err,
                               std::string& noWindow) {
    engine::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    // A screenshot run shows what a player sees, as fast as the machine draws it.
    settings.vsync = options.screenshot.empty();
    std::unique_ptr<engine::GameWindow> window = engine::GameWindow::Open(settings, noWindow);
    if (!window) return std::nullopt;

    engine::SceneRenderer renderer;
    engine::UiRenderer ui;
    std::string problem;
    if (!renderer.Init(problem) || !ui.Init(window->Handle(), window->Context(), problem)) {
        err << "shopfloor: " << problem << "\n";
        return 2;
    }
    // Multisampling costs a software rasteriser more than the rest of the frame.
    renderer.SetSamples(options.msaa >= 0 ? options.msaa : renderer.SoftwareRasteriser() ? 0 : 4);
    std::optional<PreparedRun> run = PrepareRun(options, err, /*window=*/true);
    if (!run) return 2;
    engine::Graphics::SetSoftwareRasteriser(renderer.SoftwareRasteriser());
    // The sound (its clips) and the controller (the haptics backend) are the session's runtime's.
    engine::AudioOutput audio;
    audio.Open();
    engine::ControllerRumble rumble;
    if (StoppedByStrict(options, *run->session, err)) return kStrictStopCode;
    engine::World& world = run->session->World();
    ui.SetPictureFolder(run->session->Assets().Root() / "icons");

    engine::WindowScreenCapture capture;
    // Declared after `capture` and `run`, so on every return from here the pointer is taken out
    // while both still exist.
    CaptureInstall install(&capture);
    engine::RealClockDriver driver;
    engine::FrameStats stats;
    engine::UiLayout layout;
    engine::DebugOverlay overlay;
    engine::UiPointer pointer;
    engine::UiFocus focus;
    engine::GameControllers controllers;
    // Without --seconds or --screenshot, the value in options.seconds does not end the run.
    const bool timed = options.secondsGiven || !options.screenshot.empty();
    bool screenshotRequested = false;
    int code = 0;
    auto lastFrame = std::chrono::steady_clock::now();

    auto onEvent = [&](const SDL_Event& event) {
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window->Handle(), &windowWidth, &windowHeight);
        // Ratio of the drawing size to SDL's window size, for displays where the two differ: 2560
        // against 1280 gives 2. The fallback to 1 avoids dividing by a zero width.
        const float scale =
            windowWidth > 0 ? static_cast<float>(window->Width()) / static_cast<float>(windowWidth) : 1.0f;
        // Controllers see the event first; one they take never reaches the mouse and keyboard
        // handling below.
        if (controllers.Feed(event, world.GetInput(), focus, layout)) return;
        if (event.type == SDL_MOUSEBUTTONDOWN) focus.Hide();
        engine::FeedSdlEvent(event, world.GetInput(), pointer, layout, scale, window->Height());
    };

    while (!window->CloseRequested() && !engine::Platform::QuitRequested()) {
        window->PollEvents(onEvent);
        if (window->Minimised()) {
            // Paused: no frames, and the time spent minimised is not played.
            window->WaitEvents(100, onEvent);
            // A new driver holds no clock reading from before the pause, and resetting lastFrame
            // keeps the pause out of the frame statistics.
            driver = engine::RealClockDriver();
            lastFrame = std::chrono::steady_clock::now();
            continue;
        }
        const int width = window->Width();
        const int height = window->Height();
        engine::Screen::SetSize(width, height);
        // A tenth of the shorter side, so 72 at 1280 by 720, worked out each frame because the
        // window size can change.
        pointer.joystick.radius = static_cast<float>(std::min(width, height)) * 0.1f;

        // A fixed step still reads the clock, so that leaving it for the real one starts afresh.
        const float realDelta = driver.NextDelta();
        run->Step(options.fixedStep ? engine::FixedStepDriver::kStep : realDelta);
        if (!run->session->FatalError().empty()) {
            PrintErrorLines(run->session->FatalError(), err);
            return 2;
        }
        if (StoppedByStrict(options, *run->session, err)) return kStrictStopCode;
        audio.Pump(world);

        const engine::Camera* camera = engine::Camera::Main();
        renderer.SetPreset(engine::Graphics::Choice());
        renderer.Render(world, camera, width, height);
        // Built after the step so that it shows this frame's world, and before focus and free
        // area, which read it. The free area set here is there for the next step, as this one has
        // already run.
        layout.Build(world, camera, width, height);
        focus.Refresh(layout);
        // The camera and the border arrows keep to what the HUD leaves free.
        engine::Screen::SetFreeArea(layout.FreeArea());
        overlay.Pass(world);
        const std::optional<engine::UiScreenRect> focusRect = focus.ShownRect(layout);
        ui.Render(layout, pointer.joystick, width, height, &overlay, focusRect ? &*focusRect : nullptr);

        const double played = world.GetTime().unscaledTime;
        // Asked for after drawing and before WritePending, so the picture is taken in this same
        // pass, ahead of the swap.
        if (!options.screenshot.empty() && !screenshotRequested && played >= options.seconds) {
            capture.CaptureScreenshot(options.screenshot);
            screenshotRequested = true;
        }
        // WritePending stands on the left of && so that it runs each frame, whether or not this
        // run has asked for its screenshot. A failure changes the exit code only once it has.
        if (!capture.WritePending(width, height) && screenshotRequested) code = 1;
        window->SwapBuffers();

        const auto now = std::chrono::steady_clock::now();
        stats.Add(std::chrono::duration<double>(now - lastFrame).count());
        lastFrame = now;
        if (screenshotRequested || (timed && played >= options.seconds)) break;
    }

    nlohmann::ordered_json summary = run->session->Summary();
    AddVersion(summary);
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

void ShowErrorBox(const std::string& text) {
    // SDL shows a simple box without its video subsystem started; the window,
    // if one was open, is gone by now.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Shopfloor", text.c_str(), nullptr);
}

}  // namespace shopfloor
