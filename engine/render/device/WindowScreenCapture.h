#pragma once
// Screen capture of the game window: requests made during a frame are written
// once that frame has been drawn, from the back buffer, as PNG files.
#include <string>
#include <vector>

#include "engine/platform/ScreenCapture.h"

namespace engine {

class WindowScreenCapture : public ScreenCapture {
public:
    void CaptureScreenshot(const std::string& path) override { _pending.push_back(path); }
    bool HasPending() const { return !_pending.empty(); }
    // Reads the drawn frame (width × height pixels) and writes every pending
    // file. Returns false if one could not be written (logged as an error).
    bool WritePending(int width, int height);

private:
    std::vector<std::string> _pending;
    std::vector<unsigned char> _pixels;
};

}  // namespace engine
