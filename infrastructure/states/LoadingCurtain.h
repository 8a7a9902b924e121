#pragma once
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGroup.h"

namespace shopfloor {

// Covers the screen while a scene loads, then fades away.
class LoadingCurtain : public engine::Component {
public:
    engine::Ref<engine::UiGroup> Curtain;

    void Show();
    void Hide();
    // The fade routine, not started.
    engine::Routine FadeIn();

    static void Describe(engine::Fields<LoadingCurtain>& f) { f.Field("Curtain", &LoadingCurtain::Curtain).Required(); }

protected:
    void Awake() override;
};

}  // namespace shopfloor
