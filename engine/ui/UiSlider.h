#pragma once
// A slider: a value between minValue and maxValue, drawn as a bar filled up
// to the value with a handle on its end. Dragging the pointer along it sets
// the value (UiPointer); code sets it with SetValue. onValueChanged is raised
// only when the value really changes, after it is stored.
#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

class UiSlider : public Component {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    Color backgroundColor{0.25f, 0.18f, 0.14f, 0.6f};
    Color fillColor{0.98f, 0.78f, 0.22f, 1};
    Color handleColor{1, 1, 1, 1};

    float Value() const { return Clamped(_value); }
    // Kept within minValue..maxValue (either way round).
    void SetValue(float value) {
        const float before = Value();
        _value = Clamped(value);
        if (_value != before) onValueChanged.Raise(_value);
    }
    void SetValueWithoutNotify(float value) { _value = Clamped(value); }

    // 0 at minValue, 1 at maxValue; 0 when the two are equal.
    float NormalizedValue() const {
        if (maxValue == minValue) return 0;
        return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
    }
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f)); }

    // The pointer at screen x over a bar from left to right: the value under
    // it. Refused (false) while the slider takes no input.
    bool DragTo(float x, float left, float right) {
        if (!interactable || !IsActiveAndEnabled()) return false;
        SetNormalizedValue(right > left ? (x - left) / (right - left) : 0.0f);
        return true;
    }

    static void Describe(Fields<UiSlider>& f) {
        f.Field("minValue", &UiSlider::minValue).Field("maxValue", &UiSlider::maxValue);
        f.Field("value", &UiSlider::_value).Field("interactable", &UiSlider::interactable);
        f.Field("backgroundColor", &UiSlider::backgroundColor).Field("fillColor", &UiSlider::fillColor);
        f.Field("handleColor", &UiSlider::handleColor);
    }

private:
    float Clamped(float value) const {
        return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    }

    float _value = 0;
};

}  // namespace engine
