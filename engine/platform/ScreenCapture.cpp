/*
 * Forwards capture requests to one process-wide pointer, and logs a warning while it is null.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Returned by reference so that Use can assign it. Nothing here deletes the capture, so its owner
// must outlive the installation.
ScreenCapture*& Installed() {
    static ScreenCapture* capture = nullptr;
    return capture;
}
}  // namespace

void ScreenCapture::Use(ScreenCapture* capture) { Installed() = capture; }

ScreenCapture* ScreenCapture::Current() { return Installed(); }

void ScreenCapture::Capture(const std::string& path) {
    if (ScreenCapture* capture = Installed()) {
        capture->CaptureScreenshot(path);
    } else {
        Log::Warning("no screen to capture (headless): " + path + " not written");
    }
}

}  // namespace engine
