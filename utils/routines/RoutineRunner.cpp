/*
 * Makes the runner on demand and holds it in per-run state, so later calls reuse that component
 * until it is forgotten.
 */
#include "utils/routines/RoutineRunner.h"

#include "engine/scene/World.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

namespace {
struct HeldRunner {
    engine::Ref<RoutineRunner> runner;
};
}  // namespace

engine::Ref<RoutineRunner>& RoutineRunner::Held() { return RunState<HeldRunner>("RoutineRunner").runner; }

RoutineRunner* RoutineRunner::ExistingInstance() {
    engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
    return runtime ? runtime->Get<HeldRunner>().runner.Get() : nullptr;
}

// Clears only the reference, without destroying the scene object here; the next Instance call with
// a world makes a new runner.
void RoutineRunner::ForgetInstance() { Held() = nullptr; }

RoutineRunner* RoutineRunner::Instance() {
    engine::World* world = engine::World::Current();
    // Without a world no object can be created, but a runner already held is still returned.
    if (!world) return ExistingInstance();
    engine::Ref<RoutineRunner>& held = Held();
    if (!held) {
        engine::SceneObject* object = world->CreateObject("[RoutineRunner]");
        RoutineRunner* runner = object->AddComponent<RoutineRunner>();
        world->DontDestroyOnLoad(object);
        held = runner;
    }
    return held.Get();
}

}  // namespace shopfloor
