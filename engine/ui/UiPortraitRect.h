#pragma once
// A second placement of an element's UiRect for tall screens: while its
// canvas is narrower than `belowAspect` (width / height), the element is laid
// out with these anchors, pivot, offset and size instead of its UiRect's (a
// HUD label that shares the top row in landscape takes the second row in
// portrait). The UiRect itself is never changed.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class UiPortraitRect : public Component {
public:
    float belowAspect = 1;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offset;
    Vector2 size{100, 100};

    static void Describe(Fields<UiPortraitRect>& f) {
        f.Field("belowAspect", &UiPortraitRect::belowAspect).Field("anchorMin", &UiPortraitRect::anchorMin);
        f.Field("anchorMax", &UiPortraitRect::anchorMax).Field("pivot", &UiPortraitRect::pivot);
        f.Field("offset", &UiPortraitRect::offset).Field("size", &UiPortraitRect::size);
    }
};

}  // namespace engine
