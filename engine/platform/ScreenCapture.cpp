/*
 * Routes a capture request to the object installed in the current runtime, or logs a warning
 * without one. The runtime holds a plain pointer, so a capture must be removed before it is
 * destroyed.
 */
#include "engine/platform/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
ScreenCapture*& InstalledCapture() { return Runtime::Current("engine::ScreenCapture").screenCapture; }
}  // namespace

void ScreenCapture::Use(ScreenCapture* capture) { InstalledCapture() = capture; }

ScreenCapture* ScreenCapture::Current() { return InstalledCapture(); }

void ScreenCapture::Capture(const std::string& path) {
    if (ScreenCapture* capture = InstalledCapture()) {
        capture->CaptureScreenshot(path);
    } else {
        Log::Warning("no screen to capture (headless): " + path + " not written");
    }
}

}  // namespace engine
