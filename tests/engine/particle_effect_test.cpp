/*
 * Runs four effects side by side in one world to compare playing out, looping, removing the object
 * and being stopped.
 */
#include <gtest/gtest.h>

#include "engine/fx/ParticleEffect.h"
#include "engine/scene/World.h"

namespace {

// The effect pointer dangles once the object is destroyed, so the Ref is asked first.
struct Fx {
    engine::ParticleEffect* effect;
    engine::Ref<engine::SceneObject> object;
};

Fx MakeEffect(engine::World& world, float duration, bool loop, bool destroyWhenDone) {
    engine::SceneObject* object = world.CreateObject("Fx");
    // Kept inactive while the fields are set, so that playing on awake starts with these values
    // and not the defaults.
    object->SetActive(false);
    auto* effect = object->AddComponent<engine::ParticleEffect>();
    effect->duration = duration;
    effect->loop = loop;
    effect->destroyWhenDone = destroyWhenDone;
    object->SetActive(true);
    return {effect, object};
}

TEST(ParticleEffect, PlaysForItsDurationLoopsOrStopsAndCanTakeItsObjectAlong) {
    engine::World world;
    Fx once = MakeEffect(world, 0.5f, false, false);
    Fx looping = MakeEffect(world, 0.5f, true, false);
    Fx oneShot = MakeEffect(world, 0.5f, false, true);
    Fx stopped = MakeEffect(world, 0.5f, true, true);
    EXPECT_TRUE(once.effect->IsPlaying()) << "plays on awake";

    // 0.125 is exact in binary, so four steps add up to exactly 0.5 and the fourth ends the effect
    // without rounding doubts.
    for (int i = 0; i < 3; ++i) world.Step(0.125f);
    EXPECT_TRUE(once.effect->IsPlaying());
    EXPECT_FLOAT_EQ(once.effect->Elapsed(), 0.375f);
    world.Step(0.125f);
    EXPECT_FALSE(once.effect->IsPlaying());
    EXPECT_TRUE(once.object) << "kept unless asked otherwise";
    EXPECT_FALSE(oneShot.object) << "gone once played out";

    stopped.effect->Stop();
    world.Step(0.125f);
    EXPECT_FALSE(stopped.object) << "a stopped effect is done too";

    // Another full second is two more rounds of 0.5.
    for (int i = 0; i < 8; ++i) world.Step(0.125f);
    EXPECT_TRUE(looping.effect->IsPlaying());
    once.effect->Play();
    EXPECT_TRUE(once.effect->IsPlaying());
    EXPECT_EQ(once.effect->Elapsed(), 0);
}

}  // namespace
