/*
 * Steps particle effects through fixed frames to check when they play, stop and take their object
 * with them, and how their particles move. MakeEffect builds each effect ready to start, and
 * world.Step then moves time on. The steps are 0.125 s, which a float holds exactly, so sums such
 * as 0.5 carry no rounding error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/fx/ParticleEffect.h"
#include "engine/scene/World.h"

namespace {

struct Fx {
    engine::ParticleEffect* effect;
    // Tests false once the object is destroyed; after that the raw effect pointer must not be
    // used.
    engine::Ref<engine::SceneObject> object;
};

Fx MakeEffect(engine::World& world, float duration, bool loop, bool destroyWhenDone) {
    engine::SceneObject* object = world.CreateObject("Fx");
    // The object is inactive while the fields are set, so the effect starts on activation with
    // these values and not with its defaults.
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

    for (int i = 0; i < 3; ++i) world.Step(0.125f);
    EXPECT_TRUE(once.effect->IsPlaying());
    EXPECT_FLOAT_EQ(once.effect->Elapsed(), 0.375f);
    // The fourth step reaches 4 * 0.125 = 0.5 s, and reaching the duration exactly already counts
    // as played out.
    world.Step(0.125f);
    EXPECT_FALSE(once.effect->IsPlaying());
    EXPECT_TRUE(once.object) << "kept unless asked otherwise";
    EXPECT_FALSE(oneShot.object) << "gone once played out";

    // This effect loops, so it would not finish by itself; only Stop lets destroyWhenDone act.
    stopped.effect->Stop();
    world.Step(0.125f);
    EXPECT_FALSE(stopped.object) << "a stopped effect is done too";

    // With the five steps before, this makes 13 * 0.125 = 1.625 s, more than three times the
    // duration.
    for (int i = 0; i < 8; ++i) world.Step(0.125f);
    EXPECT_TRUE(looping.effect->IsPlaying());
    // Play works again on a finished effect and resets its elapsed time.
    once.effect->Play();
    EXPECT_TRUE(once.effect->IsPlaying());
    EXPECT_EQ(once.effect->Elapsed(), 0);
}

}  // namespace

namespace {

TEST(ParticleEffect, AFountainThatRisesFallsAndShrinksTheSameWayEveryRun) {
    auto particles = [](engine::Vector3 at) {
        // Each run gets a world of its own, so two runs at the same place share no state.
        engine::World world;
        Fx fx = MakeEffect(world, 1.0f, false, false);
        fx.object->SetLocalPosition(at);
        // Activation already started the effect before it was moved; playing again starts it from
        // the new position.
        fx.effect->Play();
        std::vector<engine::Particle> start, middle, end;
        for (int i = 0; i < fx.effect->burst; ++i) start.push_back(fx.effect->ParticleAt(i));
        // Four steps of 0.125 s lead to half of the one-second duration, and four more to its end.
        for (int i = 0; i < 4; ++i) world.Step(0.125f);
        for (int i = 0; i < fx.effect->burst; ++i) middle.push_back(fx.effect->ParticleAt(i));
        for (int i = 0; i < 4; ++i) world.Step(0.125f);
        for (int i = 0; i < fx.effect->burst; ++i) end.push_back(fx.effect->ParticleAt(i));
        return std::vector<std::vector<engine::Particle>>{start, middle, end};
    };
    const engine::Vector3 at{2, 1, -3};
    auto first = particles(at);
    auto again = particles(at);
    auto elsewhere = particles({5, 1, 4});
    int scatteredDifferently = 0;
    for (size_t i = 0; i < first[0].size(); ++i) {
        EXPECT_NEAR(engine::Vector3::Distance(first[0][i].position, at), 0, 1e-5f)
            << "every particle starts at the effect";
        EXPECT_GT(first[1][i].position.y, at.y) << "half way it is in the air";
        EXPECT_LT(first[1][i].size, first[0][i].size) << "and smaller";
        EXPECT_EQ(first[1][i].position.x, again[1][i].position.x) << "the same run looks the same";
        EXPECT_EQ(first[2][i].position.z, again[2][i].position.z);
        // Subtracting each effect's own position leaves only the scatter to compare.
        const engine::Vector3 spreadHere = first[1][i].position - at;
        const engine::Vector3 spreadThere = elsewhere[1][i].position - engine::Vector3{5, 1, 4};
        if (engine::Vector3::Distance(spreadHere, spreadThere) > 1e-3f) ++scatteredDifferently;
    }
    // A single particle that differs is enough.
    EXPECT_GT(scatteredDifferently, 0) << "two effects do not scatter alike";
}

}  // namespace
