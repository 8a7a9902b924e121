#pragma once
// Saving what the screen shows to an image file. The window installs its
// capture in the current runtime; without one (headless) a capture request is
// a warning.
#include <string>

namespace engine {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    // Saves the screen as shown at the end of the current frame to `path` (PNG).
    virtual void CaptureScreenshot(const std::string& path) = 0;

    // nullptr removes the installed capture.
    static void Use(ScreenCapture* capture);
    static ScreenCapture* Current();
    // Through the installed capture, or a warning naming the path.
    static void Capture(const std::string& path);
};

}  // namespace engine
