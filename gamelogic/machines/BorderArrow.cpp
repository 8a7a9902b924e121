#include "gamelogic/machines/BorderArrow.h"

#include <cmath>
#include <limits>

namespace shopfloor {

void BorderArrow::SetScreenSize(float width, float height) {
    _screenXh = width * 0.5f - _borderOffset;
    _screenYh = height * 0.5f - _borderOffset;
    _screenTg = _screenYh / _screenXh;
    _center = {_borderOffset + _screenXh, _borderOffset + _screenYh};
}

BorderArrow::Placement BorderArrow::Place(engine::Vector2 r, engine::Vector2 canvasScale) const {
    Placement placement;
    placement.direction = r;
    if (std::fabs(r.x) > _screenXh || std::fabs(r.y) > _screenYh) {
        const float sx = r.x < 0 ? -1.0f : 1.0f;
        const float sy = r.y < 0 ? -1.0f : 1.0f;
        const float slope = r.x == 0 ? std::numeric_limits<float>::max() : std::fabs(r.y) / std::fabs(r.x);
        float x;
        float y;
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
    if (!_viewInScreen || r.x * r.x + r.y * r.y < _screenXh * _screenXh * _centerOffZone) {
        placement.hidden = true;
        placement.pivotLocalPosition = {_center.x * 10, _center.y * 10, 0};
        return placement;
    }
    placement.pivotLocalPosition = {(r.x + _center.x) / canvasScale.x, (r.y + _center.y) / canvasScale.y, 0};
    return placement;
}

}  // namespace shopfloor
