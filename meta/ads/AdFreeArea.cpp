/*
 * Fits a rectangle into the screen height that the ads leave free. Awake() records the authored
 * offset, size and scale; Apply() puts these back and derives the new placement from them, so
 * running it every frame never adds one shift to the last. The strip comes in screen pixels and is
 * divided by the canvas scale before use.
 */
#include "meta/ads/AdFreeArea.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "meta/ads/AdScreenArea.h"

namespace shopfloor {

void AdFreeArea::Awake() {
    _rect = GetComponent<engine::UiRect>();
    if (!_rect) {
        engine::Log::Warning(GetSceneObject().Path() + ": AdFreeArea needs a UiRect on its object");
        return;
    }
    _offset = _rect->offset;
    _size = _rect->size;
    _scale = GetSceneObject().LocalScale();
}

void AdFreeArea::OnDisable() { Restore(); }

void AdFreeArea::Restore() {
    if (!_rect) return;
    _rect->offset = _offset;
    _rect->size = _size;
    GetSceneObject().SetLocalScale(_scale);
}

void AdFreeArea::Apply() {
    if (!_rect) return;
    Restore();
    const float reservedPixels = std::max(AdScreenArea::Banner(), _bigNative ? AdScreenArea::BigNative() : 0.0f);
    const auto* canvas = GetSceneObject().GetComponentInParent<engine::UiCanvas>();
    if (reservedPixels <= 0 || !canvas) return;
    // In the canvas pixels of the screen-wide parent the rectangle sits in.
    const float scale = canvas->ScaleFactor();
    const float height = static_cast<float>(engine::Screen::Height()) / scale;
    const float reserved = reservedPixels / scale;
    // Differing vertical anchors mean the height follows the parent, so shortening the rectangle
    // is enough and no scaling is needed.
    if (_rect->anchorMin.y != _rect->anchorMax.y) {
        // Stretched: the bottom edge moves up by the strip, the top stays.
        _rect->size.y = _size.y - reserved;
        // With pivot 0.5 and 100 reserved, the height drops by 100 and the pivot rises by 50.
        _rect->offset.y = _offset.y + reserved * (1 - _rect->pivot.y);
        return;
    }
    const float bottomFree = reserved + _margin;
    const float topFree = height - _margin;
    const float tall = _size.y * _scale.y;
    // The floor of 1 avoids a division by zero, and 0.1 keeps the scale positive when no room is
    // left.
    const float fit = std::clamp((topFree - bottomFree) / std::max(tall, 1.0f), 0.1f, 1.0f);
    const float pivotY = _rect->anchorMin.y * height + _offset.y;
    float moved = std::max(pivotY, bottomFree + _rect->pivot.y * tall * fit);
    // Runs after the lower limit, so the top edge wins if both cannot hold. With height 1000,
    // reserved 188, margin 12, a 700 tall window and its centre at 500, the lower limit gives 550,
    // the upper one 638, and the window moves up by 50.
    moved = std::min(moved, topFree - (1 - _rect->pivot.y) * tall * fit);
    _rect->offset.y = _offset.y + (moved - pivotY);
    GetSceneObject().SetLocalScale({_scale.x * fit, _scale.y * fit, _scale.z});
}

}  // namespace shopfloor
