#pragma once
// The floor marker of a purchase spot or upgrade zone: its image takes the
// active colour while someone stands on the zone.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"

namespace shopfloor {

class ActivatableZone : public engine::Component {
public:
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);

    static void Describe(engine::Fields<ActivatableZone>& f) {
        f.Field("_defaultActiveStatus", &ActivatableZone::_defaultActiveStatus);
        f.Field("_zoneSprite", &ActivatableZone::_zoneSprite).Required();
        f.Field("_defaultColor", &ActivatableZone::_defaultColor);
        f.Field("_activeColor", &ActivatableZone::_activeColor);
    }

protected:
    void Start() override;

private:
    void ApplyColor();

    bool _defaultActiveStatus = false;
    engine::Ref<engine::UiImage> _zoneSprite;
    engine::Color _defaultColor;
    engine::Color _activeColor;
    bool _isActive = false;
};

}  // namespace shopfloor
