#pragma once
// The root of a UI tree. A screen-space canvas covers the window: its size in
// canvas pixels is the window's divided by the scale factor, which follows
// the reference resolution (`matchWidthOrHeight` 0 matches the width, 1 the
// height, between blends the two). A world-space canvas is `size` canvas
// pixels large, `pixelSize` metres each, centred on its object and turned
// towards the screen; it follows the object, projected with the main camera.
// World-space canvases marked `keepApart` (speech bubbles) are moved up out
// of each other's way, nearest first, and kept inside the screen (those of
// objects out of view stay out of it). A world-space canvas with a
// `maxScale` above 0 draws at most that many screen pixels per canvas pixel
// on a 720-line screen (in proportion on others), so a bubble right under the
// camera stays the size of the others. A screen-space canvas marked
// `coversWorldLabels` (the HUD) keeps world-space labels from showing through
// its pictures: a world-space canvas a quarter or more of which lies under
// one of its images fades.
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"

namespace engine {

class UiCanvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpace;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;  // screen-space canvases draw in this order, later on top
    Vector2 size{200, 100};
    float pixelSize = 0.01f;
    bool keepApart = false;
    float maxScale = 0;
    bool coversWorldLabels = false;

    // Screen pixels per canvas pixel of a screen-space canvas, on the screen
    // as it is now (see engine/platform/Screen.h) or on one of the given size.
    float ScaleFactor() const { return ScaleFactor(Screen::Width(), Screen::Height()); }
    float ScaleFactor(int screenWidth, int screenHeight) const {
        const float w = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
        const float h = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
        return std::exp2(w + (h - w) * matchWidthOrHeight);
    }

    static void Describe(Fields<UiCanvas>& f) {
        f.Field("renderMode", &UiCanvas::renderMode).Field("referenceResolution", &UiCanvas::referenceResolution);
        f.Field("matchWidthOrHeight", &UiCanvas::matchWidthOrHeight).Field("sortingOrder", &UiCanvas::sortingOrder);
        f.Field("size", &UiCanvas::size).Field("pixelSize", &UiCanvas::pixelSize);
        f.Field("keepApart", &UiCanvas::keepApart).Field("maxScale", &UiCanvas::maxScale);
        f.Field("coversWorldLabels", &UiCanvas::coversWorldLabels);
    }
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::UiCanvas::RenderMode> {
    static constexpr std::pair<engine::UiCanvas::RenderMode, const char*> Table[] = {
        {engine::UiCanvas::RenderMode::ScreenSpace, "ScreenSpace"},
        {engine::UiCanvas::RenderMode::WorldSpace, "WorldSpace"}};
};
