#pragma once
#include <memory>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "infrastructure/states/Game.h"
#include "infrastructure/states/IRoutineRunner.h"
#include "infrastructure/states/LoadingCurtain.h"

namespace shopfloor {

// The program's entry, in the scene the app opens: builds the game and enters
// its boot state, then stays for the whole run.
class GameBootstrapper : public engine::Component, public IRoutineRunner {
public:
    engine::Ref<shopfloor::LoadingCurtain> LoadingCurtain;

    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Component::StartRoutine(std::move(routine));
    }
    // The running game, or nullptr before the bootstrapper was created.
    Game* GetGame() const { return _game.get(); }

    static void Describe(engine::Fields<GameBootstrapper>& f) {
        f.Field("LoadingCurtain", &GameBootstrapper::LoadingCurtain).Required();
    }

protected:
    void Awake() override;

private:
    std::unique_ptr<Game> _game;
};

}  // namespace shopfloor
