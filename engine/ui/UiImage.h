/*
 * Keeps an image element's look as plain component data, lists it by name for the field system,
 * and pairs each fill method with its text name.
 */
#pragma once
#include <algorithm>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

// An image: a sprite name, a colour, and a fill amount (0..1) for radial or
// bar fills.
class UiImage : public Component {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    std::string sprite;
    Color color;
    FillMethod fillMethod = FillMethod::None;

    float FillAmount() const { return _fillAmount; }
    // Out-of-range input is pinned rather than refused: 1.3 is stored as 1 and -0.2 as 0.
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

    static void Describe(Fields<UiImage>& f) {
        f.Field("sprite", &UiImage::sprite).Field("color", &UiImage::color).Field("fillMethod", &UiImage::fillMethod);
        f.Field("fillAmount", &UiImage::_fillAmount);
    }

private:
    float _fillAmount = 1;
};

}  // namespace engine

// Each enumerator has its row in this table, so a new fill method needs one here too.
template <>
struct engine::EnumNames<engine::UiImage::FillMethod> {
    static constexpr std::pair<engine::UiImage::FillMethod, const char*> Table[] = {
        {engine::UiImage::FillMethod::None, "None"},
        {engine::UiImage::FillMethod::Horizontal, "Horizontal"},
        {engine::UiImage::FillMethod::Vertical, "Vertical"},
        {engine::UiImage::FillMethod::Radial, "Radial"}};
};
