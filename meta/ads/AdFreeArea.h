#pragma once
// Keeps a UI rectangle clear of the simulated ads at the bottom of the screen
// (see AdScreenArea), as the layouts of ad-supported builds do. A rectangle
// that stretches up and down (the HUD's safe area) gives up the banner's
// strip; one of a fixed size (a panel's window, a popup) moves up above the
// banner or, with `_bigNative`, above the big native ad too, and shrinks
// when the space left is smaller than itself. Without ads on screen it is
// what the scene made it.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

namespace shopfloor {

class AdFreeArea : public engine::Component {
public:
    static void Describe(engine::Fields<AdFreeArea>& f) {
        f.Field("_bigNative", &AdFreeArea::_bigNative).Field("_margin", &AdFreeArea::_margin);
    }

    // Places the rectangle for the ads on screen now; runs every frame.
    void Apply();

protected:
    void Awake() override;
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
    void OnDisable() override;

private:
    void Restore();

    bool _bigNative = false;
    float _margin = 12;  // canvas pixels between the ad and the rectangle (and the top edge)
    engine::Ref<engine::UiRect> _rect;
    engine::Vector2 _offset;
    engine::Vector2 _size;
    engine::Vector3 _scale{1, 1, 1};
};

}  // namespace shopfloor
