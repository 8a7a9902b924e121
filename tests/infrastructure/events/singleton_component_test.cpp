/*
 * Checks how two kinds of object outlive or leave an engine world: a component that builds itself
 * on first access and tolerates no second instance, and scene objects kept in the persistent scene
 * until released. Each test builds its own world and steps it one frame before checking what was
 * destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "infrastructure/events/GlobalObjectManager.h"
#include "infrastructure/events/SingletonComponent.h"
#include "tests/support/TestSupport.h"

namespace shopfloor {
namespace {

class Settings : public SingletonComponent<Settings> {};

TEST(SingletonComponent, CreatesItselfOnceWhenMissingAndSecondInstancesGo) {
    testsupport::ExpectLoggedErrors();
    engine::LogCapture log;
    engine::World world;
    Settings* first = Settings::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().Name(), "Settings");
    EXPECT_EQ(Settings::Instance(), first);
    // Three Instance calls have no part in this count beyond the first: only the creating access
    // logs the error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Settingsis nothing"), 1);

    engine::SceneObject* other = world.CreateObject("Other");
    engine::Ref<Settings> second = other->AddComponent<Settings>();
    world.Step(1.0f / 60);
    // A Ref turns false once its target is destroyed, so it can be tested here without touching
    // freed memory.
    EXPECT_FALSE(second) << "the second instance destroyed itself";
    EXPECT_NE(world.ActiveScene()->Find("Other"), nullptr) << "but not its object";
    EXPECT_EQ(Settings::Instance(), first);
}

TEST(GlobalObjectManager, RetainedSceneObjectsSurviveLoadsUntilReleased) {
    engine::World world;
    world.CreateScene("Shop");
    engine::Ref<engine::SceneObject> kept = world.CreateObject("Kept");
    GlobalObjectManager::Retain(kept.Get());
    EXPECT_EQ(kept->GetScene(), &world.PersistentScene());
    // The object is checked only after the following step, by which time its Ref must read empty.
    GlobalObjectManager::Release();
    world.Step(1.0f / 60);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace shopfloor
