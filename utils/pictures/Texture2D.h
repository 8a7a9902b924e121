#pragma once
// Pictures: a picture in memory, and the key that saves a screenshot.
//
// A picture in memory: width × height colours, row by row from the top.
#include <vector>

#include "engine/math/Vector.h"

namespace shopfloor {

struct Texture2D {
    int width = 0;
    int height = 0;
    std::vector<engine::Color> pixels;

    Texture2D() = default;
    Texture2D(int w, int h, engine::Color fill = {0, 0, 0, 0});

    bool Empty() const { return width <= 0 || height <= 0; }
    engine::Color GetPixel(int x, int y) const { return pixels[Index(x, y)]; }
    void SetPixel(int x, int y, engine::Color c) { pixels[Index(x, y)] = c; }
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
    // This picture scaled to w × h, sampling bilinearly between pixel centres.
    Texture2D Rescaled(int w, int h) const;
};

}  // namespace shopfloor
