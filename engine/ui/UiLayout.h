#pragma once
// Lays out the UI of a world for one frame: every active canvas with its
// elements as screen rectangles (pixels, origin bottom left), in drawing
// order, with the alpha of the groups above multiplied in, and the buttons
// and sliders that the pointer can hit. The image of a button that takes no
// clicks is drawn dimmed (colour times DisabledTint, half its alpha). A world-space canvas whose object
// is the open target of its PoseFromAnimator scales with the pose (hidden
// while closed to nothing). The window draws the items and routes the
// pointer with the hit targets; nothing here needs a window.
//
// The HUD never hides the world's labels. The pictures of canvases marked
// `coversWorldLabels` are its widgets; the largest rectangle of the picture
// clear of those docked to the screen (not the ones that follow the world)
// is the free area, which the window hands to the camera and the border
// arrows (engine::Screen::FreeArea). A world-space canvas (a price tag, a
// count, a bubble) whose point is on screen is kept inside the screen and
// moved the shortest way out from under a widget; it fades only when its own
// point lies under one (or no move gets it clear).
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/platform/Screen.h"

namespace engine {

class Camera;
class SceneObject;
class UiButton;
class UiCanvas;
class UiImage;
class UiRect;
class UiSlider;
class UiText;
class World;

struct UiScreenRect {
    Vector2 min;
    Vector2 max;
    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct UiDrawItem {
    enum class Kind { Image, Text, Slider };
    Kind kind = Kind::Image;
    UiScreenRect rect;
    Color color;  // the element's colour, alpha multiplied by its groups
    float scale = 1;  // screen pixels per canvas pixel
    float rotation = 0;  // images: radians counter-clockwise about the rectangle's centre
    const UiImage* image = nullptr;
    const UiText* text = nullptr;
    const UiSlider* slider = nullptr;
    bool followsWorld = false;  // under a UiRect that follows the world
};

struct UiHitTarget {
    UiScreenRect rect;
    UiButton* button = nullptr;  // a button, or
    UiSlider* slider = nullptr;  // a slider to drag
    bool interactable = true;  // the element and every group above it take input
    std::size_t canvasOrder = 0;  // that canvas's place in the drawing order (later on top)
    bool screenSpace = true;  // on a screen-space canvas, not on a label in the world
};

class UiLayout {
public:
    static constexpr float DisabledTint = 0.78f;
    // World-space canvases are projected with `camera`; without one they are left out.
    void Build(const World& world, const Camera* camera, int screenWidth, int screenHeight);

    const std::vector<UiDrawItem>& Items() const { return _items; }
    const std::vector<UiHitTarget>& HitTargets() const { return _targets; }
    // The topmost button or slider under the point, whether it takes input or not.
    const UiHitTarget* HitAt(Vector2 screenPoint) const;
    int ScreenWidth() const { return _screenWidth; }
    int ScreenHeight() const { return _screenHeight; }
    // Where an object was laid out, if it was.
    std::optional<UiScreenRect> RectOf(const SceneObject& object) const;
    // The HUD's widgets (see above) and the free area they leave.
    const std::vector<UiScreenRect>& Covers() const { return _covers; }
    const std::vector<UiScreenRect>& DockedCovers() const { return _docked; }
    Screen::Area FreeArea() const { return _free; }
    // Whether a world-space canvas was faded under the HUD this frame.
    bool Faded(const UiCanvas& canvas) const;

    static constexpr float kUnderCoverAlpha = 0.2f;
    static constexpr float kCoverGap = 6;  // screen pixels kept between a label and a widget

private:
    struct Frame {
        Vector2 origin;  // screen position of the rectangle's bottom left corner
        Vector2 size;  // in canvas pixels
        Vector2 scale;  // screen pixels per canvas pixel
        float rotation = 0;  // radians counter-clockwise, from the rectangles' rotations
    };
    struct Placed {
        const SceneObject* object;
        UiScreenRect rect;
    };
    struct CanvasEntry {
        const UiCanvas* canvas;
        int group;  // world-space canvases first
        float order;  // distance (far first) or sorting order
        size_t sequence;
    };

    void Collect(const SceneObject& object);
    void KeepApart(float width, float height);
    // Lays the covering canvases out on their own to find the widgets, then
    // takes the items back out.
    void FindCovers();
    void FindFreeArea(float width, float height, float bottom);
    // Keeps world labels inside the screen and out from under the widgets.
    void PlaceWorldLabels(float width, float height, float bottom);
    void LayOut(const SceneObject& object, const Frame& parent, float alpha, bool interactable, bool blocks,
                bool follows);
    void AddTarget(UiHitTarget target);
    // Where a UiRect puts its object inside its parent's frame.
    Frame Place(const SceneObject& object, const UiRect& rect, const Frame& parent) const;

    std::vector<CanvasEntry> _canvases;
    std::vector<UiDrawItem> _items;
    std::vector<UiHitTarget> _targets;
    std::vector<Placed> _placed;
    std::vector<Frame> _frames;  // per canvas, in drawing order
    std::vector<size_t> _apart;  // canvases kept apart, nearest first
    std::vector<size_t> _firstItem;  // per canvas, its first draw item (and one past the last)
    std::vector<UiScreenRect> _covers;
    std::vector<UiScreenRect> _docked;
    std::vector<Vector2> _anchors;  // per canvas: a world canvas's own point on screen
    std::vector<char> _faded;  // per canvas
    Screen::Area _free;
    float _canvasAspect = 1;  // of the canvas being laid out
    const Camera* _camera = nullptr;
    int _screenWidth = 0;
    int _screenHeight = 0;
    std::size_t _layingOut = 0;  // the canvas being laid out
};

}  // namespace engine
