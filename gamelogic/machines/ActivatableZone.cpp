#include "gamelogic/machines/ActivatableZone.h"

namespace shopfloor {

void ActivatableZone::Start() {
    _isActive = _defaultActiveStatus;
    ApplyColor();
}

void ActivatableZone::SetIsActive(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    ApplyColor();
}

void ActivatableZone::ApplyColor() { _zoneSprite->color = _isActive ? _activeColor : _defaultColor; }

}  // namespace shopfloor
