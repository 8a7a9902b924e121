#pragma once
// Hides the toast's object `_showSeconds` of real time after it was shown.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ToastHider : public engine::Component {
public:
    static void Describe(engine::Fields<ToastHider>& f) { f.Field("_showSeconds", &ToastHider::_showSeconds); }

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
    float _showSeconds = 2;
};

}  // namespace shopfloor
