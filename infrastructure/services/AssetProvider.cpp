/*
 * Builds an object from a template and hands it to the running world, either as a root of the
 * active scene or under a given parent. The world is looked up afresh on each call, so no pointer
 * to an earlier world is kept.
 */
#include "infrastructure/services/AssetProvider.h"

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/World.h"

namespace shopfloor {

namespace {
// Throws when no world runs or it has no assets, so callers can use Assets() without a check.
engine::World& CurrentWorld() {
    engine::World* world = engine::World::Current();
    if (!world || !world->Assets()) throw std::logic_error("AssetProvider: no world with assets is running");
    return *world;
}
}  // namespace

engine::SceneObject* AssetProvider::Instantiate(std::string_view path) {
    engine::World& world = CurrentWorld();
    return world.AttachRoot(world.Assets()->BuildTemplate(world, path), world.ActiveScene());
}

engine::SceneObject* AssetProvider::Instantiate(std::string_view path, engine::Vector3 at) {
    engine::World& world = CurrentWorld();
    auto object = world.Assets()->BuildTemplate(world, path);
    // Placement is set before attaching, so the object enters the scene already in position. It
    // becomes a root, so these local values are its scene placement.
    object->SetLocalPosition(at);
    object->SetLocalRotation(engine::Quaternion::Identity());
    return world.AttachRoot(std::move(object), world.ActiveScene());
}

engine::SceneObject* AssetProvider::Instantiate(std::string_view path, engine::SceneObject* parent) {
    engine::World& world = CurrentWorld();
    return world.AttachChild(world.Assets()->BuildTemplate(world, path), parent);
}

}  // namespace shopfloor
