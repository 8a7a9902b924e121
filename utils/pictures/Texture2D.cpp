/*
 * Builds pictures and rescales them into a new one, blending up to four source pixels for each
 * target pixel.
 */
#include "utils/pictures/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace shopfloor {

// Negative sizes become 0. `width` and `height` must stay declared before `pixels`, whose size is
// taken from them.
Texture2D::Texture2D(int w, int h, engine::Color fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

Texture2D Texture2D::Rescaled(int w, int h) const {
    Texture2D out(w, h);
    // Without source pixels there is nothing to sample; the result keeps the requested size in the
    // default transparent fill.
    if (Empty() || out.Empty()) return out;
    auto lerp = [](const engine::Color& a, const engine::Color& b, float t) {
        return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                             a.a + (b.a - a.a) * t};
    };
    for (int y = 0; y < h; ++y) {
        // Maps centre to centre: 2 rows scaled to 4 give -0.25, 0.25, 0.75 and 1.25, and the clamp
        // turns the outer two into 0 and 1.
        const float sy =
            std::clamp((static_cast<float>(y) + 0.5f) * static_cast<float>(height) / static_cast<float>(h) - 0.5f, 0.0f,
                       static_cast<float>(height - 1));
        const int y0 = static_cast<int>(std::floor(sy));
        // On the last row both indices are the same, so nothing is read past the edge.
        const int y1 = std::min(y0 + 1, height - 1);
        const float ty = sy - static_cast<float>(y0);
        for (int x = 0; x < w; ++x) {
            const float sx =
                std::clamp((static_cast<float>(x) + 0.5f) * static_cast<float>(width) / static_cast<float>(w) - 0.5f,
                           0.0f, static_cast<float>(width - 1));
            const int x0 = static_cast<int>(std::floor(sx));
            const int x1 = std::min(x0 + 1, width - 1);
            const float tx = sx - static_cast<float>(x0);
            out.SetPixel(
                x, y,
                lerp(lerp(GetPixel(x0, y0), GetPixel(x1, y0), tx), lerp(GetPixel(x0, y1), GetPixel(x1, y1), tx), ty));
        }
    }
    return out;
}

}  // namespace shopfloor
