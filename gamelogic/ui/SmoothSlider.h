#pragma once
// Eases a slider towards `Value`: each frame it covers 1 − `_smoothnes` of
// what is left (0 jumps at once, near 1 creeps). HardSetValue jumps.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiSlider.h"

namespace shopfloor {

class SmoothSlider : public engine::Component {
public:
    engine::Ref<engine::UiSlider> _slider;
    float _smoothnes = 0.8f;
    float _value = 0;

    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    void HardSetValue(float value);

    static void Describe(engine::Fields<SmoothSlider>& f) {
        f.Field("_slider", &SmoothSlider::_slider).Field("_smoothnes", &SmoothSlider::_smoothnes);
        f.Field("_value", &SmoothSlider::_value);
    }

protected:
    void Update() override;
};

}  // namespace shopfloor
