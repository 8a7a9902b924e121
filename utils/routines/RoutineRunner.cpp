/*
 * Creates the runner on demand, and again once mInstance is null, as after ForgetInstance; without
 * a world it creates nothing and returns what mInstance holds.
 */
#include "utils/routines/RoutineRunner.h"

#include "engine/scene/World.h"

namespace shopfloor {

RoutineRunner* RoutineRunner::Instance() {
    engine::World* world = engine::World::Current();
    if (world && !mInstance) {
        engine::SceneObject* object = world->CreateObject("[RoutineRunner]");
        RoutineRunner* runner = object->AddComponent<RoutineRunner>();
        world->DontDestroyOnLoad(object);
        mInstance = runner;
    }
    return mInstance.Get();
}

}  // namespace shopfloor
