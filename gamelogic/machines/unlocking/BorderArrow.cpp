/*
 * Points an arrow at a target: at the target's place on screen, or on the border when the target
 * lies outside. Refresh measures the target from the centre of the free screen area, Place chooses
 * the spot, and the result becomes the pivot's local position. Border points are kept in screen
 * units around that centre, so SpreadAlongBorder can shift several arrows together and
 * MoveAlongBorder can convert the result back. SetScreenArea has to run before Place, which uses
 * the sizes it derives.
 */
#include "gamelogic/machines/unlocking/BorderArrow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/Screen.h"

namespace shopfloor {

void BorderArrow::Awake() {
    if (engine::SceneObject* parent = GetSceneObject().Parent()) {
        _canvas = parent->GetComponent<engine::UiCanvas>();
        _canvasRect = parent->GetComponent<engine::UiRect>();
    }
    SetScreenSize(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    if (!_canvasCamera) _canvasCamera = engine::Camera::Main();
}

// Screen units per local unit of the pivot's parent space. In a screen-space canvas the two
// factors multiply: a parent scale of 2 and a scale factor of 1.5 give 3.
engine::Vector2 BorderArrow::CanvasScale() const {
    engine::Vector2 scale{1, 1};
    if (const engine::SceneObject* parent = GetSceneObject().Parent()) {
        scale = {parent->LocalScale().x, parent->LocalScale().y};
    }
    if (const engine::UiCanvas* canvas = _canvas.Get();
        canvas && canvas->renderMode == engine::UiCanvas::RenderMode::ScreenSpace) {
        scale = scale * canvas->ScaleFactor();
    }
    return scale;
}

void BorderArrow::Refresh() {
    // A camera made after the arrow (a scene loaded later) is picked up here.
    if (!_canvasCamera) _canvasCamera = engine::Camera::Main();
    const engine::SceneObject* target = _target.Get();
    const engine::Camera* camera = _canvasCamera.Get();
    // Cleared before the early return, so an arrow without a target or camera does not stay listed
    // as on the border.
    _onBorder = false;
    if (!target || !camera || !_arrowPivot) return;
    // Read again on each refresh, so a changed free area moves the border and its centre at once.
    const engine::Screen::Area free = engine::Screen::FreeArea();
    SetScreenArea(free.minX, free.minY, free.maxX, free.maxY);
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->Position());
    const engine::Vector2 r{screen.x - _center.x, screen.y - _center.y};
    const Placement placement = Place(r, CanvasScale());
    _arrowPivot->SetLocalPosition(placement.pivotLocalPosition);
    if (placement.onBorder) {
        const engine::Vector2 scale = CanvasScale();
        _onBorder = true;
        // Undoes the conversion made in Place, giving the border point in screen units with the
        // centre at 0.
        _borderPoint = {placement.pivotLocalPosition.x * scale.x - _center.x,
                        placement.pivotLocalPosition.y * scale.y - _center.y};
    }
    // A hidden arrow keeps its last rotation.
    if (!placement.hidden) {
        _arrowPivot->SetLocalRotation(engine::Quaternion::LookRotation({r.x, r.y, 0}, {0, 0, -1}));
    }
}

void BorderArrow::SetScreenSize(float width, float height) { SetScreenArea(0, 0, width, height); }

// An area from (0, 0) to (1000, 2000) with an offset of 50 gives half sizes 450 and 950 and the
// centre (500, 1000). The lower limit of 1 keeps the half sizes positive when the offset eats up
// the area, so the ratio never divides by zero.
void BorderArrow::SetScreenArea(float minX, float minY, float maxX, float maxY) {
    _screenXh = std::max((maxX - minX) * 0.5f - _borderOffset, 1.0f);
    _screenYh = std::max((maxY - minY) * 0.5f - _borderOffset, 1.0f);
    _screenTg = _screenYh / _screenXh;
    _center = {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f};
}

// The longer side of the pivot's rectangle in screen units, or 0 without a rectangle, which then
// asks for no spacing.
float BorderArrow::Footprint() const {
    const engine::UiRect* rect = _arrowPivot ? _arrowPivot->GetComponent<engine::UiRect>() : nullptr;
    const engine::Vector2 scale = CanvasScale();
    return rect ? std::max(rect->size.x * scale.x, rect->size.y * scale.y) : 0.0f;
}

void BorderArrow::MoveAlongBorder(engine::Vector2 point) {
    // Only an arrow that the last Refresh put on the border may be moved along it.
    if (!_onBorder || !_arrowPivot) return;
    const engine::Vector2 scale = CanvasScale();
    _borderPoint = point;
    _arrowPivot->SetLocalPosition({(point.x + _center.x) / scale.x, (point.y + _center.y) / scale.y, 0});
}

namespace {
// The way round a rectangle's border (half sizes h, centre at 0),
// counter-clockwise from its bottom left corner, and back.
float AlongBorder(engine::Vector2 p, engine::Vector2 h) {
    const float toSide = h.x - std::fabs(p.x);
    const float toTopOrBottom = h.y - std::fabs(p.y);
    if (toTopOrBottom <= toSide) {
        if (p.y < 0) return p.x + h.x;  // bottom, left to right
        return 2 * h.x + 2 * h.y + (h.x - p.x);  // top, right to left
    }
    if (p.x > 0) return 2 * h.x + (p.y + h.y);  // right, upwards
    return 4 * h.x + 2 * h.y + (h.y - p.y);  // left, downwards
}

// Wraps t into one turn first, so values pushed below 0 or past the perimeter still land on the
// border. With h = (4, 3), t = 10 gives (4, -1), and t = -1 becomes 27 and gives (-4, -2).
engine::Vector2 OnBorderAt(float t, engine::Vector2 h) {
    const float perimeter = 4 * (h.x + h.y);
    t = std::fmod(t, perimeter);
    if (t < 0) t += perimeter;
    if (t < 2 * h.x) return {t - h.x, -h.y};
    t -= 2 * h.x;
    if (t < 2 * h.y) return {h.x, t - h.y};
    t -= 2 * h.y;
    if (t < 2 * h.x) return {h.x - t, h.y};
    t -= 2 * h.x;
    return {-h.x, h.y - t};
}
}  // namespace

// Moves points apart along the border until neighbours are about gap away from each other, writing
// the results back at the same indices. Fewer than two points or an empty rectangle leave the
// input as it is.
void BorderArrow::SpreadAlongBorder(std::vector<engine::Vector2>& points, engine::Vector2 halfSize, float gap) {
    const size_t n = points.size();
    if (n < 2 || halfSize.x <= 0 || halfSize.y <= 0) return;
    const float perimeter = 4 * (halfSize.x + halfSize.y);
    // No more than an equal share each can be met: a perimeter of 28 and four points limit the gap
    // to 7.
    gap = std::min(gap, perimeter / static_cast<float>(n));
    std::vector<float> t(n);
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) {
        t[i] = AlongBorder(points[i], halfSize);
        order[i] = i;
    }
    // Equal positions are ordered by index, so arrows in the same spot separate the same way each
    // time.
    std::sort(order.begin(), order.end(), [&t](size_t a, size_t b) { return t[a] < t[b] || (t[a] == t[b] && a < b); });
    if (gap * static_cast<float>(n) >= perimeter * 0.999f) {
        // The border only just holds them: evenly round it, in their order.
        for (size_t k = 1; k < n; ++k) t[order[k]] = t[order[0]] + gap * static_cast<float>(k);
        for (size_t i = 0; i < n; ++i) points[i] = OnBorderAt(t[i], halfSize);
        return;
    }
    // Neighbours too close push each other apart by halves, round the border,
    // until the crowd has settled.
    for (int round = 0; round < 200; ++round) {
        bool moved = false;
        for (size_t k = 0; k < n; ++k) {
            const size_t a = order[k];
            // The last point's neighbour is the first one, a full turn further on, hence the added
            // perimeter below.
            const size_t b = order[(k + 1) % n];
            float distance = t[b] - t[a];
            if (k + 1 == n) distance += perimeter;
            const float missing = gap - distance;
            if (missing <= 0.01f) continue;
            // With a gap of 10, points at 100 and 104 lack 6 and go to 97 and 107. That can crowd
            // the next neighbour, so the rounds repeat, up to 200 times; shortfalls of 0.01 or
            // less count as settled.
            t[a] -= missing * 0.5f;
            t[b] += missing * 0.5f;
            moved = true;
        }
        if (!moved) break;
    }
    for (size_t i = 0; i < n; ++i) points[i] = OnBorderAt(t[i], halfSize);
}

// Decides among three cases from the target's offset r: outside the half sizes it goes on the
// border, inside it is either hidden or placed right on the target. Changes no member; Refresh
// applies the result.
BorderArrow::Placement BorderArrow::Place(engine::Vector2 r, engine::Vector2 canvasScale) const {
    Placement placement;
    placement.direction = r;
    if (std::fabs(r.x) > _screenXh || std::fabs(r.y) > _screenYh) {
        const float sx = r.x < 0 ? -1.0f : 1.0f;
        const float sy = r.y < 0 ? -1.0f : 1.0f;
        // A target straight above or below has no finite slope; the largest float selects the top
        // or bottom edge and brings x to practically 0.
        const float slope = r.x == 0 ? std::numeric_limits<float>::max() : std::fabs(r.y) / std::fabs(r.x);
        float x;
        float y;
        // The screen's own ratio separates the edges. With half sizes 450 and 950 it is about
        // 2.11, so r = (900, 300) with slope 1/3 leaves through the right edge at (450, 150).
        if (slope > _screenTg) {  // leaves through the top or bottom edge
            y = sy * _screenYh;
            x = sx * _screenYh / slope;
        } else {  // through the left or right edge
            x = sx * _screenXh;
            y = sy * slope * _screenXh;
        }
        placement.onBorder = true;
        placement.pivotLocalPosition = {(x + _center.x) / canvasScale.x, (y + _center.y) / canvasScale.y, 0};
        return placement;
    }
    // _centerOffZone is a share of the squared half width: 0.04 with a half width of 450 hides
    // targets closer than 90 to the centre. Without _viewInScreen, a target within the half sizes
    // is hidden at any distance.
    if (!_viewInScreen || r.x * r.x + r.y * r.y < _screenXh * _screenXh * _centerOffZone) {
        placement.hidden = true;
        // Hiding moves the pivot to ten times the centre and switches no object off.
        placement.pivotLocalPosition = {_center.x * 10, _center.y * 10, 0};
        return placement;
    }
    placement.pivotLocalPosition = {(r.x + _center.x) / canvasScale.x, (r.y + _center.y) / canvasScale.y, 0};
    return placement;
}

}  // namespace shopfloor
