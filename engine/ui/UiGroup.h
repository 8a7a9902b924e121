#pragma once
// A group of UI elements that fade together: alpha 0..1 multiplies every
// element under it.
#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class UiGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool interactable = true;
    bool blocksRaycasts = true;

    static void Describe(Fields<UiGroup>& f) {
        f.Field("alpha", &UiGroup::_alpha)
            .Field("interactable", &UiGroup::interactable)
            .Field("blocksRaycasts", &UiGroup::blocksRaycasts);
    }

private:
    float _alpha = 1;
};

}  // namespace engine
