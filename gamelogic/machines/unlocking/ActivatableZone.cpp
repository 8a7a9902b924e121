/*
 * Tints a zone's marker by its active state, and reads that marker from an object path. The state
 * lives in the component, while the marker only holds references to the mesh or image to be
 * coloured.
 */
#include "gamelogic/machines/unlocking/ActivatableZone.h"

#include <nlohmann/json.hpp>

namespace shopfloor {

void ZoneMarker::SetColor(const engine::Color& color) const {
    if (mesh) mesh->color = color;
    if (image) image->color = color;
}

void ActivatableZone::Start() {
    _isActive = _defaultActiveStatus;
    // Colours the marker unconditionally; going through SetIsActive would skip an unchanged state
    // and leave an inactive zone without its default colour.
    ApplyColor();
}

void ActivatableZone::SetIsActive(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    ApplyColor();
}

void ActivatableZone::ApplyColor() { _zoneSprite.SetColor(_isActive ? _activeColor : _defaultColor); }

}  // namespace shopfloor

void engine::FieldCodec<shopfloor::ZoneMarker>::Read(const Json& v, shopfloor::ZoneMarker& out, ReadContext& context) {
    if (!v.is_string()) throw FieldError("expected an object path, got " + v.dump());
    // The path is only recorded here; the lambda picks the component once the object is resolved.
    // It returns the error text, and an empty string means success.
    context.DeferReference(
        v.get<std::string>(), out, [](shopfloor::ZoneMarker& target, SceneObject* object) -> std::string {
            target.mesh = object->GetComponent<MeshRenderer>();
            // The image is tried only when there is no mesh, so at most one of the two is set
            // here.
            if (!target.mesh) target.image = object->GetComponent<UiImage>();
            if (!target) return "object \"" + object->Path() + "\" has no MeshRenderer or UiImage";
            // An image draws only on a canvas: without one the zone would tint nothing the player sees.
            if (target.image && !object->GetComponentInParent<UiCanvas>()) {
                return "object \"" + object->Path() + "\" has a UiImage on no canvas, so the zone would show nothing";
            }
            return {};
        });
}
