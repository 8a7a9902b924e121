#pragma once
// The floor marker of a purchase spot or upgrade zone: it takes the active
// colour while someone stands on the zone. The marker is what the player
// sees of the zone: the pad's mesh on the floor, or an image on a canvas.
#include <string>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"

namespace shopfloor {

// What a zone tints, written in files as an object path: the object's
// MeshRenderer, or else its UiImage.
struct ZoneMarker {
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::UiImage> image;

    explicit operator bool() const { return mesh || image; }
    void SetColor(const engine::Color& color) const;
};

class ActivatableZone : public engine::Component {
public:
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active);

    static void Describe(engine::Fields<ActivatableZone>& f) {
        f.Field("_defaultActiveStatus", &ActivatableZone::_defaultActiveStatus);
        f.Field("_zoneSprite", &ActivatableZone::_zoneSprite).Check([](const ActivatableZone& zone) {
            return zone._zoneSprite ? std::string() : std::string("required, but not set");
        });
        f.Field("_defaultColor", &ActivatableZone::_defaultColor);
        f.Field("_activeColor", &ActivatableZone::_activeColor);
    }

protected:
    void Start() override;

private:
    void ApplyColor();

    bool _defaultActiveStatus = false;
    ZoneMarker _zoneSprite;
    engine::Color _defaultColor;
    engine::Color _activeColor;
    bool _isActive = false;
};

}  // namespace shopfloor

template <>
struct engine::FieldCodec<shopfloor::ZoneMarker> {
    static void Read(const Json& v, shopfloor::ZoneMarker& out, ReadContext& context);
};
