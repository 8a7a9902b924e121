/*
 * Turns the active canvases of a world into flat lists of draw items, hit targets and object
 * rectangles for one frame. Build gathers and sorts the canvases, gives each a frame (origin, size
 * and scale on screen), adjusts the frames of world labels, and then walks each object tree,
 * handing frame, alpha and input flags down from parent to child. The passes share per-canvas
 * vectors that run parallel to the sorted canvas list, so an index means the same canvas in all of
 * them. Queries such as HitAt, RectOf and Faded read what the last Build left behind.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/PoseFromAnimator.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPortraitRect.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

// Rebuilds everything from scratch. The order matters: frames must exist before the widgets can be
// measured, the widgets before the labels can avoid them, and the label frames must be final
// before the last LayOut turns them into items. Pointers in the lists refer to live scene objects
// and components, so the result must not be used after those are destroyed.
void UiLayout::Build(const World& world, const Camera* camera, int screenWidth, int screenHeight) {
    _canvases.clear();
    _items.clear();
    _targets.clear();
    _placed.clear();
    // Set before the scenes are walked, because Collect projects world canvases with it.
    _camera = camera;
    _screenWidth = screenWidth;
    _screenHeight = screenHeight;

    for (size_t s = 0; s < world.SceneCount(); ++s) {
        const Scene* scene = world.SceneAt(s);
        for (size_t r = 0; r < scene->RootCount(); ++r) Collect(*scene->Root(r));
    }
    // World canvases (group 0) come before screen canvases (group 1) and so lie under them. The
    // sort is stable, so canvases with equal order keep the order in which the scenes were walked.
    std::stable_sort(_canvases.begin(), _canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.order < b.order;
    });

    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    _frames.clear();
    _anchors.clear();
    for (const CanvasEntry& entry : _canvases) {
        const UiCanvas& canvas = *entry.canvas;
        Frame frame;
        Vector2 anchor;
        if (canvas.renderMode == UiCanvas::RenderMode::ScreenSpace) {
            const float scale = canvas.ScaleFactor(screenWidth, screenHeight);
            // The size is in canvas pixels: a 1920x1080 screen at scale 1.5 gives a canvas of
            // 1280x720.
            frame = {{0, 0}, {width / scale, height / scale}, {scale, scale}};
        } else {
            // The camera is not null here, since Collect drops world canvases when there is none,
            // and it also drops those whose depth is not beyond the near plane.
            const Vector3 at = camera->WorldToScreenPoint(canvas.GetSceneObject().Position());
            anchor = {at.x, at.y};
            // Screen pixels per metre at that depth, then per canvas pixel.
            const float focal = height * 0.5f / std::tan(camera->EffectiveFieldOfView() * 3.14159265f / 360.0f);
            // Multiplying by pi / 360 halves the field of view and turns it into radians. With a
            // height of 720 and 60 degrees, focal is 360 / tan(30°), about 623.5; a pixelSize of
            // 0.01 at depth 10 then gives a scale of about 0.62.
            float scale = canvas.pixelSize * focal / at.z;
            // The cap is given for a screen 720 high and grows with the height, so at 1440 it is
            // twice maxScale. Zero or less means no cap.
            if (canvas.maxScale > 0) scale = std::min(scale, canvas.maxScale * height / 720.0f);
            // A canvas that pops open with its animator (a speech bubble) grows and shrinks with it.
            const SceneObject& object = canvas.GetSceneObject();
            if (const auto* pose = object.GetComponent<PoseFromAnimator>();
                pose && pose->Enabled() && pose->openTarget.Get() == &object) {
                scale *= pose->OpenPose().scale.y;
                if (scale <= 1e-4f) {
                    // A closed canvas still gets an entry in both vectors, or later indices would
                    // no longer match _canvases. Its zero scale is what the later passes test to
                    // skip it.
                    _frames.push_back({{0, 0}, {0, 0}, {0, 0}});
                    _anchors.push_back(anchor);
                    continue;
                }
            }
            // Centres the canvas on its projected point.
            frame = {{at.x - canvas.size.x * scale * 0.5f, at.y - canvas.size.y * scale * 0.5f},
                     canvas.size,
                     {scale, scale}};
        }
        _frames.push_back(frame);
        _anchors.push_back(anchor);
    }
    const float bottom = camera ? static_cast<float>(camera->BottomInset()) : 0.0f;
    FindCovers();
    FindFreeArea(width, height, bottom);
    KeepApart(width, height);
    PlaceWorldLabels(width, height, bottom);
    _firstItem.assign(_canvases.size() + 1, 0);
    for (size_t i = 0; i < _canvases.size(); ++i) {
        // Written before the skip below, so a closed canvas gets an empty range of items.
        _firstItem[i] = _items.size();
        if (_frames[i].scale.x <= 0) continue;  // closed to nothing
        _layingOut = i;
        // LayOut needs this and _layingOut set first: Place compares the aspect with
        // UiPortraitRect, and AddTarget looks up the canvas.
        _canvasAspect = _frames[i].size.x / std::max(_frames[i].size.y, 1e-3f);
        LayOut(_canvases[i].canvas->GetSceneObject(), _frames[i], _faded[i] ? kUnderCoverAlpha : 1.0f, true, true,
               false);
    }
    _firstItem.back() = _items.size();
}

// A canvas that was not gathered this frame counts as not faded.
bool UiLayout::Faded(const UiCanvas& canvas) const {
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (_canvases[i].canvas == &canvas) return _faded[i] != 0;
    }
    return false;
}

// Runs LayOut as a trial at full alpha, reads the images it produced and cuts the lists back to
// their old lengths. World canvases are left out, as they are the ones that must give way.
void UiLayout::FindCovers() {
    _covers.clear();
    _docked.clear();
    for (size_t i = 0; i < _canvases.size(); ++i) {
        if (_canvases[i].group == 0 || !_canvases[i].canvas->coversWorldLabels) continue;
        const size_t first = _items.size();
        const size_t targets = _targets.size();
        const size_t placed = _placed.size();
        _layingOut = i;
        _canvasAspect = _frames[i].size.x / std::max(_frames[i].size.y, 1e-3f);
        LayOut(_canvases[i].canvas->GetSceneObject(), _frames[i], 1.0f, true, true, false);
        for (size_t k = first; k < _items.size(); ++k) {
            const UiDrawItem& item = _items[k];
            // Faint pictures do not count as widgets. The alpha already includes groups and the
            // dimming of disabled buttons, so an image of alpha 0.5 on a disabled button ends at
            // 0.25 and is passed over.
            if (item.kind != UiDrawItem::Kind::Image || item.color.a <= 0.3f) continue;
            const UiScreenRect r = item.rect;
            // A picture inside another (an icon on its button) adds nothing.
            auto inside = [&r](const UiScreenRect& c) {
                return r.min.x >= c.min.x && r.min.y >= c.min.y && r.max.x <= c.max.x && r.max.y <= c.max.y;
            };
            std::vector<UiScreenRect>& list = item.followsWorld ? _covers : _docked;
            if (std::any_of(list.begin(), list.end(), inside)) continue;
            // The reverse case: a larger picture replaces the smaller ones it encloses. With the
            // check above, no rectangle in a list lies inside another of the same list.
            std::erase_if(list, [&r](const UiScreenRect& c) {
                return c.min.x >= r.min.x && c.min.y >= r.min.y && c.max.x <= r.max.x && c.max.y <= r.max.y;
            });
            list.push_back(r);
        }
        // Build lays these canvases out again in drawing order, so anything left here would be
        // drawn and listed twice.
        _items.resize(first);
        _targets.resize(targets);
        _placed.resize(placed);
    }
    // Until here _covers held just the widgets that follow the world; now it holds both kinds,
    // docked ones first.
    _covers.insert(_covers.begin(), _docked.begin(), _docked.end());
}

void UiLayout::FindFreeArea(float width, float height, float bottom) {
    // The largest rectangle of the picture that no docked widget reaches into:
    // its edges are the picture's or a widget's, so trying those is enough.
    std::vector<float> lefts{0}, rights{width}, bottoms{bottom};
    std::vector<UiScreenRect> widgets;
    for (const UiScreenRect& c : _docked) {
        // Grown by the gap, so the free area ends a little short of each widget.
        UiScreenRect r{{c.min.x - kCoverGap, c.min.y - kCoverGap}, {c.max.x + kCoverGap, c.max.y + kCoverGap}};
        if (r.max.x <= 0 || r.min.x >= width || r.max.y <= bottom || r.min.y >= height) continue;
        widgets.push_back(r);
        lefts.push_back(r.max.x);
        rights.push_back(r.min.x);
        bottoms.push_back(r.max.y);
    }
    // The whole picture above the bottom inset, which stands if no candidate below is at least a
    // pixel wide and high.
    _free = {0, bottom, width, height};
    float best = -1;
    for (const float l : lefts) {
        for (const float r : rights) {
            if (r - l < 1 || l < 0 || r > width) continue;
            for (const float b : bottoms) {
                if (b < bottom || b >= height) continue;
                // The top needs no candidate list: for a given left, right and bottom it is the
                // lowest widget edge above. On a 1000x600 picture with no inset, a full-width bar
                // from y 506 to 600 grows to 500..606, and the best area is 1000 wide and 500
                // high.
                float top = height;
                bool open = true;
                for (const UiScreenRect& w : widgets) {
                    // Widgets beside the strip or wholly below its bottom edge do not limit it.
                    if (w.min.x >= r || w.max.x <= l || w.max.y <= b) continue;
                    if (w.min.y < b) {
                        open = false;  // reaches across the bottom edge
                        break;
                    }
                    top = std::min(top, w.min.y);
                }
                const float area = (r - l) * (top - b);
                // The strict comparison keeps the first of equally large areas.
                if (open && top - b >= 1 && area > best) {
                    best = area;
                    _free = {l, b, r, top};
                }
            }
        }
    }
}

// Needs the anchors from Build, the covers from FindCovers and the origins KeepApart has settled.
// It changes only frame origins and _faded, which Build turns into a lower alpha.
void UiLayout::PlaceWorldLabels(float width, float height, float bottom) {
    constexpr float kMargin = 4;
    _faded.assign(_canvases.size(), 0);
    for (size_t i = 0; i < _canvases.size(); ++i) {
        Frame& frame = _frames[i];
        if (_canvases[i].group != 0 || frame.scale.x <= 0) continue;
        const Vector2 anchor = _anchors[i];
        const Vector2 size = Mul(frame.size, frame.scale);
        // A label of something out of view stays out of view; one that is
        // only partly in comes in whole.
        const Vector2 half = size * 0.5f;
        if (anchor.x < -half.x || anchor.x > width + half.x || anchor.y < bottom - half.y || anchor.y > height + half.y)
            continue;
        // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
        // does not allow. A label wider than the screen then sits at the left margin.
        frame.origin.x = std::clamp(frame.origin.x, kMargin, std::max(kMargin, width - size.x - kMargin));
        frame.origin.y =
            std::clamp(frame.origin.y, bottom + kMargin, std::max(bottom + kMargin, height - size.y - kMargin));
        auto under = [&](const UiScreenRect& c) { return c.Contains(anchor); };
        // Tests the object's own point, not the label's rectangle. Such a label is faded where it
        // stands instead of being moved.
        if (std::any_of(_covers.begin(), _covers.end(), under)) {
            _faded[i] = 1;
            continue;
        }
        // A few rounds: a move out from under one widget may land under another.
        bool clear = false;
        // Each move ends the round and the next starts again at the first cover; clear stays true
        // only after a full pass without a hit.
        for (int round = 0; round < 6 && !clear; ++round) {
            clear = true;
            for (const UiScreenRect& c : _covers) {
                const Vector2 min = frame.origin;
                const Vector2 max = min + size;
                if (min.x >= c.max.x + kCoverGap || max.x <= c.min.x - kCoverGap || min.y >= c.max.y + kCoverGap ||
                    max.y <= c.min.y - kCoverGap)
                    continue;
                clear = false;
                // The shortest way out that stays on the screen; off it only if nothing else is left.
                const Vector2 moves[4] = {{c.min.x - kCoverGap - max.x, 0},
                                          {c.max.x + kCoverGap - min.x, 0},
                                          {0, c.min.y - kCoverGap - max.y},
                                          {0, c.max.y + kCoverGap - min.y}};
                Vector2 chosen = moves[0];
                float shortest = -1;
                // For a label at x 50..150, y 200..240 and a widget at x 120..300, y 100..400, the
                // moves are 36 left, 256 right, 146 down and 206 up, so it goes left. The 1e6
                // penalty ranks a move that leaves the screen behind those that stay on it.
                for (const Vector2 move : moves) {
                    const Vector2 to = min + move;
                    const bool onScreen =
                        to.x >= 0 && to.x + size.x <= width && to.y >= bottom && to.y + size.y <= height;
                    const float length = std::abs(move.x) + std::abs(move.y) + (onScreen ? 0.0f : 1e6f);
                    if (shortest < 0 || length < shortest) {
                        shortest = length;
                        chosen = move;
                    }
                }
                frame.origin = frame.origin + chosen;
                break;
            }
        }
        if (!clear) _faded[i] = 1;
    }
}

void UiLayout::KeepApart(float width, float height) {
    // Nearest first: the bubble of the nearest client keeps its place, the
    // ones behind it move up until they are clear; then each is pushed back
    // inside the screen. A bubble whose centre is off the screen belongs to
    // someone out of view and is left there.
    _apart.clear();
    for (size_t i = 0; i < _canvases.size(); ++i) {
        const Frame& frame = _frames[i];
        if (!_canvases[i].canvas->keepApart || _canvases[i].group != 0 || frame.scale.x <= 0) continue;
        const Vector2 centre = frame.origin + Mul(frame.size, frame.scale) * 0.5f;
        if (centre.x < 0 || centre.x > width || centre.y < 0 || centre.y > height) continue;
        _apart.push_back(i);
    }
    // A world canvas's order is its negated depth, so the greatest order is the nearest.
    std::sort(_apart.begin(), _apart.end(),
              [this](size_t a, size_t b) { return _canvases[a].order > _canvases[b].order; });
    constexpr float kGap = 2;
    auto sizeOf = [this](size_t i) { return Mul(_frames[i].size, _frames[i].scale); };
    for (size_t n = 0; n < _apart.size(); ++n) {
        Frame& frame = _frames[_apart[n]];
        const Vector2 size = sizeOf(_apart[n]);
        // A few rounds: a move up may land on another placed bubble.
        for (int round = 0; round < 8; ++round) {
            bool moved = false;
            // Compares only with bubbles earlier in the list, whose places are settled, so a
            // nearer bubble never moves for a farther one.
            for (size_t m = 0; m < n; ++m) {
                const Frame& other = _frames[_apart[m]];
                const Vector2 otherSize = sizeOf(_apart[m]);
                const bool overlapX =
                    frame.origin.x < other.origin.x + otherSize.x && other.origin.x < frame.origin.x + size.x;
                const bool overlapY =
                    frame.origin.y < other.origin.y + otherSize.y && other.origin.y < frame.origin.y + size.y;
                if (overlapX && overlapY) {
                    // Above a bubble at y 100 that is 40 high, this one lands at 142. Moves only
                    // go up, so the rounds do not swing back and forth.
                    frame.origin.y = other.origin.y + otherSize.y + kGap;
                    moved = true;
                }
            }
            if (!moved) break;
        }
        const float margin = 4;
        frame.origin.x = std::clamp(frame.origin.x, margin, std::max(margin, width - size.x - margin));
        frame.origin.y = std::clamp(frame.origin.y, margin, std::max(margin, height - size.y - margin));
    }
}

// A disabled canvas is not taken, but its children are still searched, so an enabled canvas below
// it is laid out on its own. An inactive object ends the search of its branch.
void UiLayout::Collect(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return;
    if (const UiCanvas* canvas = object.GetComponent<UiCanvas>(); canvas && canvas->Enabled()) {
        CanvasEntry entry{canvas, 1, static_cast<float>(canvas->sortingOrder), _canvases.size()};
        if (canvas->renderMode == UiCanvas::RenderMode::WorldSpace) {
            if (!_camera) return;
            const float depth = _camera->WorldToScreenPoint(object.Position()).z;
            if (depth <= _camera->nearClipPlane) return;  // behind the camera
            entry.group = 0;
            // Negated so that an ascending sort puts far canvases first and near ones over them.
            entry.order = -depth;
        }
        _canvases.push_back(entry);
        return;  // a canvas lays out its whole tree, nested canvases included
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i));
}

// Works in the parent's canvas pixels and converts to screen pixels only for the origin.
// UiPortraitRect, when enabled and the canvas is narrower than its limit, replaces all five values
// of the rectangle.
UiLayout::Frame UiLayout::Place(const SceneObject& object, const UiRect& rect, const Frame& parent) const {
    Frame frame = parent;
    Vector2 rectAnchorMin = rect.anchorMin, rectAnchorMax = rect.anchorMax, rectPivot = rect.pivot;
    Vector2 rectOffset = rect.offset, rectSize = rect.size;
    if (const auto* tall = object.GetComponent<UiPortraitRect>();
        tall && tall->Enabled() && _canvasAspect < tall->belowAspect) {
        rectAnchorMin = tall->anchorMin;
        rectAnchorMax = tall->anchorMax;
        rectPivot = tall->pivot;
        rectOffset = tall->offset;
        rectSize = tall->size;
    }
    const Vector2 anchorMin = Mul(parent.size, rectAnchorMin);
    const Vector2 anchorMax = Mul(parent.size, rectAnchorMax);
    const Vector2 span = anchorMax - anchorMin;
    // The size is added to the span between the anchors: anchors 0 and 1 in a parent 200 wide with
    // a size of -20 give 180. With equal anchors the span is zero and the size stands alone.
    const Vector2 size = span + rectSize;
    const Vector3 local = object.LocalPosition();
    const Vector3 localScale = object.LocalScale();
    const Vector2 pivot = anchorMin + Mul(span, rectPivot) + rectOffset + Vector2{local.x, local.y};
    frame.scale = Mul(parent.scale, {localScale.x, localScale.y});
    frame.size = size;
    // The pivot point uses the parent's scale and the extent the object's own, so a local scale
    // grows the rectangle about its pivot. In the example above, with pivot 0.5 and no offset, the
    // pivot is at 100 and the left edge at 10.
    frame.origin = parent.origin + Mul(pivot, parent.scale) - Mul(Mul(size, rectPivot), frame.scale);
    // The turn in the screen's plane: where the rectangle's own x axis points.
    const Vector3 across = object.LocalRotation() * Vector3{1, 0, 0};
    // Only the angle adds up; origins and sizes stay unturned. An x axis pointing straight into
    // the screen has no direction in its plane, so the parent's angle stands.
    if (std::abs(across.x) + std::abs(across.y) > 1e-4f) frame.rotation += std::atan2(across.y, across.x);
    return frame;
}

// Walks depth first, adding an object's items before its children's, so children are drawn over
// parents and later siblings over earlier ones. The state is passed by value, so a group affects
// its own branch and not its siblings.
void UiLayout::LayOut(const SceneObject& object, const Frame& parent, float alpha, bool interactable, bool blocks,
                      bool follows) {
    if (!object.ActiveInHierarchy()) return;
    Frame frame = parent;
    // An object without a UiRect takes over its parent's frame unchanged.
    if (const UiRect* rect = object.GetComponent<UiRect>()) {
        follows = follows || rect->followsWorld;
        frame = Place(object, *rect, parent);
    }
    if (const UiGroup* group = object.GetComponent<UiGroup>(); group && group->Enabled()) {
        alpha *= group->Alpha();
        // The flags are only ever narrowed: a group cannot switch input back on below one that
        // turned it off.
        interactable = interactable && group->interactable;
        blocks = blocks && group->blocksRaycasts;
    }
    const UiScreenRect screen{frame.origin, frame.origin + Mul(frame.size, frame.scale)};
    // Recorded even if the object draws nothing, so RectOf also finds plain containers.
    _placed.push_back({&object, screen});

    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        if (!component->Enabled() || component->IsDestroying()) continue;
        if (const auto* image = dynamic_cast<const UiImage*>(component)) {
            Color color = image->color;
            // Looks for a button on the same object only, so pictures and texts on its children
            // keep their colours.
            color.a *= alpha;
            // A button that takes no clicks shows it: its own image is dimmed.
            if (const UiButton* button = object.GetComponent<UiButton>();
                button && !(interactable && button->interactable)) {
                color.r *= DisabledTint;
                color.g *= DisabledTint;
                color.b *= DisabledTint;
                color.a *= 0.5f;
            }
            if (color.a > 0)
                _items.push_back({UiDrawItem::Kind::Image, screen, color, frame.scale.y, frame.rotation, image, nullptr,
                                  nullptr, follows});
        } else if (const auto* text = dynamic_cast<const UiText*>(component)) {
            Color color = text->color;
            color.a *= alpha;
            if (color.a > 0 && !text->text.empty()) {
                _items.push_back(
                    {UiDrawItem::Kind::Text, screen, color, frame.scale.y, 0, nullptr, text, nullptr, follows});
            }
        } else if (auto* button = dynamic_cast<UiButton*>(component)) {
            // Added whatever the alpha, so an invisible button can still be hit. One that takes no
            // input is added too and shields what lies beneath; only a group with blocksRaycasts
            // off lets the pointer through.
            if (blocks) AddTarget({screen, button, nullptr, interactable && button->interactable});
        } else if (auto* slider = dynamic_cast<UiSlider*>(component)) {
            UiDrawItem item{
                UiDrawItem::Kind::Slider, screen, slider->fillColor, frame.scale.y, 0, nullptr, nullptr, slider};
            item.color.a *= alpha;
            if (item.color.a > 0) _items.push_back(item);
            if (blocks) AddTarget({screen, nullptr, slider, interactable && slider->interactable});
        }
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        LayOut(*object.Child(i), frame, alpha, interactable, blocks, follows);
}

// Relies on _layingOut, so it may only be called from within a LayOut that has set it.
void UiLayout::AddTarget(UiHitTarget target) {
    target.canvasOrder = _layingOut;
    target.screenSpace = _canvases[_layingOut].canvas->renderMode == UiCanvas::RenderMode::ScreenSpace;
    _targets.push_back(target);
}

// Targets are stored in drawing order, so searching from the back finds the one on top first.
const UiHitTarget* UiLayout::HitAt(Vector2 screenPoint) const {
    for (size_t i = _targets.size(); i-- > 0;) {
        if (_targets[i].rect.Contains(screenPoint)) return &_targets[i];
    }
    return nullptr;
}

// Gives nothing for objects that were inactive or under a canvas that was skipped.
std::optional<UiScreenRect> UiLayout::RectOf(const SceneObject& object) const {
    for (const Placed& placed : _placed) {
        if (placed.object == &object) return placed.rect;
    }
    return std::nullopt;
}

}  // namespace engine
