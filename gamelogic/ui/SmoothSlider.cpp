/*
 * Moves a slider part of the way to _value each update: with _smoothnes at 0.5, going from 0 to 8
 * gives 4, then 6.
 */
#include "gamelogic/ui/SmoothSlider.h"

namespace shopfloor {

void SmoothSlider::HardSetValue(float value) {
    if (!_slider) return;
    _value = value;
    _slider->SetValue(value);
}

void SmoothSlider::Update() {
    if (!_slider || _slider->Value() == _value) return;
    const float current = _slider->Value();
    _slider->SetValue(current + (_value - current) * (1 - _smoothnes));
}

}  // namespace shopfloor
