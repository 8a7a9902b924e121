#pragma once
// Where a UI element sits in its parent, in canvas pixels. The anchors are
// points of the parent (0..1 each way); where anchorMin and anchorMax differ
// on an axis the element stretches between them and `size` adds to that span.
// The element's `pivot` (0..1 of itself) sits at the anchor plus `offset`
// plus its object's local position (x, y); its object's local scale scales it
// and its children about the pivot. An element without a UiRect fills its parent.
// One that `followsWorld` (a badge kept over a character) moves with the
// picture: world labels keep clear of it, but it does not shape the screen's
// free area (see UiLayout).
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class UiRect : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offset;
    Vector2 size{100, 100};
    bool followsWorld = false;

    static void Describe(Fields<UiRect>& f) {
        f.Field("anchorMin", &UiRect::anchorMin).Field("anchorMax", &UiRect::anchorMax);
        f.Field("pivot", &UiRect::pivot).Field("offset", &UiRect::offset).Field("size", &UiRect::size);
    }
};

}  // namespace engine
