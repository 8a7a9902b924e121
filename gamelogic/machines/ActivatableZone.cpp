/*
 * Keeps a zone's marker tinted to match its active flag.
 */
#include "gamelogic/machines/ActivatableZone.h"

namespace shopfloor {

void ZoneMarker::SetColor(const engine::Color& color) const {
    if (mesh) mesh->color = color;
    if (image) image->color = color;
}

void ActivatableZone::Start() {
    _isActive = _defaultActiveStatus;
    // Applied directly because SetIsActive returns early when the flag does not change, which
    // would leave the marker untinted at the start.
    ApplyColor();
}

void ActivatableZone::SetIsActive(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    ApplyColor();
}

void ActivatableZone::ApplyColor() { _zoneSprite.SetColor(_isActive ? _activeColor : _defaultColor); }

}  // namespace shopfloor
