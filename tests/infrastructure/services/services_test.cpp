/*
 * Tests the service container, the two input services and the debug hot keys. Services live in one
 * process-wide container, which the fixture empties after each test. Input is set on a world's
 * Input and read back through the services after a Step, while the hot-key test judges its result
 * by what is left in the save service and the store.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Prefs.h"
#include "infrastructure/hotkeys/DebugHotKeysController.h"
#include "infrastructure/saveload/GameVariables.h"
#include "infrastructure/saveload/SaveLoadService.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/input/InputService.h"

namespace shopfloor {
namespace {

struct IProbe : IService {
    virtual int Id() const = 0;
};
struct Probe : IProbe {
    explicit Probe(int value) : id(value) {}
    int Id() const override { return id; }
    int id;
};

class ServicesTest : public ::testing::Test {
protected:
    // Runs after a failed test body too, so no service leaks into the next test; the nullptr check
    // for IProbe depends on that.
    ~ServicesTest() override { AllServices::Container().Reset(); }
};

TEST_F(ServicesTest, OneContainerAndTheLastRegistrationWins) {
    EXPECT_EQ(&AllServices::Container(), &AllServices::Container());
    EXPECT_EQ(AllServices::Container().Single<IProbe>(), nullptr);
    auto first = std::make_shared<Probe>(1);
    AllServices::Container().RegisterSingle<IProbe>(first);
    AllServices::Container().RegisterSingle<IProbe>(std::make_shared<Probe>(2));
    EXPECT_EQ(AllServices::Container().Single<IProbe>()->Id(), 2);
    EXPECT_EQ(first->Id(), 1) << "the replaced instance stays alive";
}

TEST_F(ServicesTest, StandaloneInputPrefersTheJoystickOverTheKeyboard) {
    engine::World world;
    StandaloneInputService standalone;
    MobileInputService mobile;
    engine::Input& input = world.GetInput();

    // W is not released anywhere in this test, so it is what the last Axis check falls back to
    // once the joystick is centred again.
    input.PressKey(engine::Key::W);
    world.Step(1.0f / 60);
    EXPECT_EQ(standalone.Axis(), engine::Vector2(0, 1)) << "centred joystick: the keyboard";
    EXPECT_EQ(mobile.Axis(), engine::Vector2(0, 0));

    input.SetJoystick({-0.5f, 0});
    world.Step(1.0f / 60);
    EXPECT_EQ(standalone.Axis(), engine::Vector2(-0.5f, 0)) << "pushed joystick wins whatever the keyboard says";

    input.SetJoystick({0, 0});
    input.PressButton("Fire");
    world.Step(1.0f / 60);
    EXPECT_FALSE(standalone.IsAttackButtonUp());
    input.ReleaseButton("Fire");
    world.Step(1.0f / 60);
    EXPECT_TRUE(standalone.IsAttackButtonUp());
    EXPECT_EQ(standalone.Axis(), engine::Vector2(0, 1));
}

TEST_F(ServicesTest, HotKeysInOneFrameWipeFirstThenAddCoinsThenLevelUp) {
    auto saveLoad = std::make_shared<SaveLoadService>();
    auto variables = std::make_shared<GameVariables>(*saveLoad);
    AllServices::Container().RegisterSingle<ISaveLoadService>(saveLoad);
    AllServices::Container().RegisterSingle<IGameVariables>(variables);
    // A marker for the wipe: it must be gone at the end while coins and level are there, which
    // holds only if the wipe ran before them.
    saveLoad->SaveInt("Machine_WashIsCreated", 1);
    {
        engine::World world;
        world.CreateObject("Hud")->AddComponent<DebugHotKeysController>();
        world.Step(1.0f / 60);
        // All three keys go down before the same Step, so the order of effects must come from the
        // controller and not from separate frames.
        for (auto key : {engine::Key::L, engine::Key::N, engine::Key::M}) world.GetInput().PressKey(key);
        world.Step(1.0f / 60);
    }
    EXPECT_FALSE(engine::Prefs::Store().HasKey("Machine_WashIsCreated"));
    // A default of -1 cannot be mistaken for a stored amount.
    EXPECT_EQ(saveLoad->LoadInt("CoinsCount", -1), 10000);
    EXPECT_EQ(saveLoad->LoadInt("LevelNumber", -1), 2);
}

}  // namespace
}  // namespace shopfloor
