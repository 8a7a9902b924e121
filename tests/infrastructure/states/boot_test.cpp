/*
 * Boots whole sessions and follows them from the boot scene through loading into the game loop,
 * then drives the loading curtain alone in a bare world. The session tests step frames and read
 * the state name, the service container and the scenes. The curtain tests call Show, then Hide,
 * and step until the object goes inactive. The last test asks the state machine for a state it
 * does not hold and uses the curtain's alpha to tell how far the transition got.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "app/GameSession.h"
#include "core/items/IItemsFactory.h"
#include "engine/ui/UiGroup.h"
#include "gamelogic/machines/unlocking/IBorderArrowFactory.h"
#include "infrastructure/hotkeys/DebugHotKeysController.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/IAdsService.h"
#include "infrastructure/services/IAnalytics.h"
#include "infrastructure/services/IAssetProvider.h"
#include "infrastructure/services/IGameFactory.h"
#include "infrastructure/services/input/IInputService.h"
#include "infrastructure/states/GameBootstrapper.h"
#include "infrastructure/states/GameStateMachine.h"
#include "infrastructure/states/IState.h"
#include "infrastructure/states/LoadingCurtain.h"

namespace shopfloor {
namespace {

SessionSettings Settings(bool dev = false) {
    SessionSettings settings;
    settings.assets = SHOPFLOOR_DEFAULT_ASSETS;
    settings.dev = dev;
    return settings;
}

TEST(Boot, RunsFromTheBootSceneThroughTheOneSecondLoadIntoTheGameLoop) {
    GameSession session(Settings());
    engine::World& world = session.World();

    // The boot scene was active, so the boot state moved on inside its own Enter.
    EXPECT_EQ(session.StateName(), "LoadLevelState");
    AllServices& services = AllServices::Container();
    EXPECT_NE(services.Single<IInputService>(), nullptr);
    EXPECT_NE(services.Single<IAssetProvider>(), nullptr);
    EXPECT_NE(services.Single<ISaveLoadService>(), nullptr);
    EXPECT_NE(services.Single<IGameVariables>(), nullptr);
    EXPECT_NE(services.Single<IBorderArrowFactory>(), nullptr);
    EXPECT_NE(services.Single<IItemsFactory>(), nullptr);
    EXPECT_NE(services.Single<IAdsService>(), nullptr);
    EXPECT_NE(services.Single<IAnalytics>(), nullptr);
    EXPECT_NE(services.Single<IGameFactory>(), nullptr);
    // In this order: the store before the variables that load from it, the
    // asset provider before the factories that build from it.
    std::vector<const IService*> expected{
        services.Single<IInputService>(),  services.Single<IAssetProvider>(),      services.Single<ISaveLoadService>(),
        services.Single<IGameVariables>(), services.Single<IBorderArrowFactory>(), services.Single<IItemsFactory>(),
        services.Single<IAdsService>(),    services.Single<IAnalytics>(),          services.Single<IGameFactory>()};
    // Compared as a sequence of addresses, so a missing, extra or reordered service fails, not
    // just an absent one.
    std::vector<const IService*> registered;
    for (const auto& service : services.Registered()) registered.push_back(service.get());
    EXPECT_EQ(registered, expected);
    // This pointer is still used after the scene change below, which works only because the
    // curtain outlives the boot scene.
    auto* curtain = world.FindObjectOfType<LoadingCurtain>();
    ASSERT_NE(curtain, nullptr);
    EXPECT_FLOAT_EQ(curtain->Curtain->Alpha(), 1.0f);

    int frame = 0;
    // The limit of 200 frames, about 3.3 seconds, ends the loop if loading never finishes; the
    // state check after it then fails instead of the test hanging.
    while (session.StateName() != "GameLoopState" && frame < 200) {
        session.Step(1.0f / 60);
        ++frame;
        // The slack of 1e-6 covers rounding: sixty summed steps of 1/60 may land just under 1.0,
        // and such a frame is not held to the boot scene.
        if (world.GetTime().time < 1.0 - 1e-6) {
            ASSERT_EQ(world.ActiveScene()->Name(), "BootScene") << "activation is held back for one second";
        }
    }
    EXPECT_EQ(session.StateName(), "GameLoopState");
    EXPECT_GE(world.GetTime().time, 1.0);
    // One second is 60 frames, which leaves three for the scene switch and the state change.
    EXPECT_LE(frame, 63);
    EXPECT_EQ(world.ActiveScene()->Name(), "MainGameScene");
    EXPECT_NE(world.ActiveScene()->Find("Hud"), nullptr) << "the HUD is made before the game loop";
    EXPECT_EQ(world.ActiveScene()->Find("Hud")->GetComponent<DebugHotKeysController>(), nullptr)
        << "hot keys only in developer mode";
    EXPECT_LT(curtain->Curtain->Alpha(), 1.0f) << "leaving the load state started the fade";
    EXPECT_NE(world.FindObjectOfType<LoadingCurtain>(true), nullptr) << "the curtain survived the scene load";

    // 120 frames are two seconds, about twice what the fade takes.
    for (int i = 0; i < 120; ++i) session.Step(1.0f / 60);
    EXPECT_EQ(session.StateName(), "GameLoopState");
    EXPECT_FALSE(curtain->GetSceneObject().ActiveSelf());
}

TEST(Boot, DeveloperModeGivesTheHudItsHotKeys) {
    GameSession session(Settings(true));
    while (session.StateName() != "GameLoopState") session.Step(1.0f / 60);
    EXPECT_NE(session.World().ActiveScene()->Find("Hud")->GetComponent<DebugHotKeysController>(), nullptr);
}

TEST(LoadingCurtain, FadesInThirtyFourStepsAndEndsInactive) {
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Curtain");
    auto* group = object->AddComponent<engine::UiGroup>();
    auto* curtain = object->AddComponent<LoadingCurtain>();
    curtain->Curtain = group;
    curtain->Show();
    std::vector<float> alphas;
    std::vector<double> at;  // when each step came, on frames of 1 ms
    curtain->Hide();
    // Hide makes the first step before it returns, so this value is recorded before any frame has
    // run; otherwise the list would start one step late.
    alphas.push_back(group->Alpha());
    at.push_back(world.GetTime().time);
    // The 33 waits of 0.03 s after the first step take about 0.99 s, so 2000 frames of 1 ms are
    // twice the need and only stop a fade that never ends.
    for (int i = 0; i < 2000 && object->ActiveSelf(); ++i) {
        world.Step(0.001f);
        // An exact comparison is enough, because the alpha stays untouched between steps and any
        // change marks a new one.
        if (group->Alpha() != alphas.back()) {
            alphas.push_back(group->Alpha());
            at.push_back(world.GetTime().time);
        }
    }
    // Going down by 0.03 a step from 1, 33 steps leave about 0.01 and the 34th ends at 0, hence 34
    // values.
    EXPECT_EQ(alphas.size(), 34u);
    // A wait can end only on a 1 ms frame, so the tolerance lets an interval miss 0.03 s by one
    // frame but not by two.
    for (size_t i = 1; i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 0.03, 0.0015) << "step " << i;
    EXPECT_FLOAT_EQ(alphas.front(), 0.97f);
    EXPECT_EQ(alphas.back(), 0.0f);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST(LoadingCurtain, FadesOnRealTimeWhileTheGameIsPaused) {
    engine::World world;
    engine::SceneObject* object = world.CreateObject("Curtain");
    auto* group = object->AddComponent<engine::UiGroup>();
    auto* curtain = object->AddComponent<LoadingCurtain>();
    curtain->Curtain = group;
    curtain->Show();
    // At scale 0 the game clock stands still, so a fade that waited on it would never get past its
    // first step.
    world.GetTime().timeScale = 0;  // the settings opened in the first seconds
    curtain->Hide();
    // A wait of 0.03 s can take two frames of 1/60 s, so 33 waits need up to 66 frames, within the
    // 70 given here.
    for (int i = 0; i < 70 && object->ActiveSelf(); ++i) world.Step(1.0f / 60);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(object->ActiveSelf()) << "gone after about a second, paused or not";
    EXPECT_EQ(world.GetTime().time, 0.0);
}

// A valid state type that is not added to the machine, so that looking it up has to fail.
struct NeverAddedState : IState {
    void Enter() override {}
    void Exit() override {}
};

TEST(GameStateMachine, EnteringAStateItDoesNotHoldFailsAfterExitingTheActiveOne) {
    GameSession session(Settings());
    auto* bootstrapper = session.World().FindObjectOfType<GameBootstrapper>();
    auto* curtain = session.World().FindObjectOfType<LoadingCurtain>();
    // No frame has been stepped, so LoadLevelState is still active with its curtain at full alpha.
    // An alpha below 1 after the throw therefore shows that the exit ran before the lookup failed.
    EXPECT_THROW(bootstrapper->GetGame()->StateMachine.Enter<NeverAddedState>(), std::out_of_range);
    EXPECT_LT(curtain->Curtain->Alpha(), 1.0f) << "LoadLevelState was exited first (its exit starts the fade)";
}

}  // namespace
}  // namespace shopfloor
