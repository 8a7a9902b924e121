/*
 * Reads the window's back buffer once and writes the same pixels as a PNG for each queued path. It
 * has to run after drawing and before the buffer swap, as the back buffer's content is undefined
 * after a swap.
 */
#include "engine/render/device/WindowScreenCapture.h"

#include <stb_image_write.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/device/GL.h"

namespace engine {

bool WindowScreenCapture::WritePending(int width, int height) {
    if (_pending.empty()) return true;
    const size_t row = static_cast<size_t>(width) * 4;
    _pixels.resize(row * static_cast<size_t>(height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // No row padding, so that rows are exactly width * 4 bytes apart, as the flip below expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
    // OpenGL's rows run bottom up, PNG's top down; the picture is opaque.
    std::vector<unsigned char> flipped(_pixels.size());
    for (int y = 0; y < height; ++y) {
        std::memcpy(&flipped[static_cast<size_t>(y) * row], &_pixels[static_cast<size_t>(height - 1 - y) * row], row);
    }
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;

    bool allWritten = true;
    for (const std::string& path : _pending) {
        const std::filesystem::path file(path);
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        if (!stbi_write_png(path.c_str(), width, height, 4, flipped.data(), static_cast<int>(row))) {
            Log::Error("screenshot " + path + " could not be written");
            allWritten = false;
        } else {
            Log::Info("screenshot saved: " + path);
        }
    }
    // Paths that failed are dropped too, so a bad path is reported once and not again in later
    // frames.
    _pending.clear();
    return allWritten;
}

}  // namespace engine
