#include "infrastructure/states/LoadingCurtain.h"

#include "engine/scene/World.h"

namespace shopfloor {

void LoadingCurtain::Awake() { GetWorld().DontDestroyOnLoad(&GetSceneObject()); }

void LoadingCurtain::Show() {
    GetSceneObject().SetActive(true);
    Curtain->SetAlpha(1);
}

void LoadingCurtain::Hide() { StartRoutine(FadeIn()); }

engine::Routine LoadingCurtain::FadeIn() {
    while (Curtain->Alpha() > 0) {
        Curtain->SetAlpha(Curtain->Alpha() - 0.03f);  // clamps at 0
        // Real time: a pause (the settings) must not hold the curtain over the game.
        co_await engine::WaitForSecondsRealtime{0.03f};
    }
    GetSceneObject().SetActive(false);
}

}  // namespace shopfloor
