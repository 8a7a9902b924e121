#pragma once
// A full-screen image whose opacity fades in (FadeOn) and out (FadeOff) in
// real time, so fades also run while the game is paused. One per run: it
// survives scene loads, and a second one destroys itself.
#include "engine/assets/Fields.h"
#include "engine/math/Vector.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiImage.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class Fade : public engine::Component {
public:
    static Fade* Instance() { return _instance->Get(); }

    void FadeOn(float duration);
    void FadeOff(float duration);

    static void Describe(engine::Fields<Fade>& f) {
        f.Field("_isOn", &Fade::_isOn);
        f.Field("_image", &Fade::_image).Required();
    }

protected:
    void Awake() override;

private:
    engine::Routine FadeRoutine(float target, float duration);
    void SetAlpha(float alpha);

    struct Run {
        engine::Ref<Fade> instance;
    };
    static constexpr RunField<Run, &Run::instance> _instance{};

    bool _isOn = false;
    engine::Ref<engine::UiImage> _image;
    engine::RoutineHandle _routine;
    engine::Color _color;
};

}  // namespace shopfloor
