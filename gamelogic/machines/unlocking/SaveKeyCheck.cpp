/*
 * Walks the scene's object trees depth first and reports the first name taken twice within one
 * kind. FindSharedSaveKeys passes one Seen through every root, so a clash between different trees
 * is found too. Visit checks an object before its children, and a non-empty result ends the whole
 * walk at once.
 */
#include "gamelogic/machines/unlocking/SaveKeyCheck.h"

#include <unordered_map>

#include "engine/scene/SceneObject.h"
#include "gamelogic/machines/unlocking/Machine.h"
#include "gamelogic/machines/unlocking/MachineActivator.h"

namespace shopfloor {

namespace {

// First holder of each name, in one map per kind. A machine and an activator may share a name,
// since their keys end differently: "IsOpen" and "CurrentSum".
struct Seen {
    std::unordered_map<std::string, const engine::SceneObject*> machines;
    std::unordered_map<std::string, const engine::SceneObject*> activators;
};

std::string Clash(const char* kind, const engine::SceneObject& first, const engine::SceneObject& second,
                  const std::string& key) {
    return "objects \"" + first.Path() + "\" and \"" + second.Path() + "\" are both " + kind + " named \"" +
           second.Name() + "\": they would share the save key \"" + key + "\"; rename one";
}

std::string Visit(const engine::SceneObject& object, Seen& seen) {
    if (object.GetComponent<Machine>()) {
        // emplace keeps an entry that already exists, so on a clash it->second is still the
        // earlier object.
        auto [it, added] = seen.machines.emplace(object.Name(), &object);
        if (!added)
            return Clash("machines", *it->second, object, Machine::SaveKeyPrefixStart + object.Name() + "IsOpen");
    }
    if (object.GetComponent<MachineActivator>()) {
        auto [it, added] = seen.activators.emplace(object.Name(), &object);
        if (!added) return Clash("machine activators", *it->second, object, object.Name() + "CurrentSum");
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        std::string problem = Visit(*object.Child(i), seen);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace

std::string FindSharedSaveKeys(const std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
    Seen seen;
    for (const auto& root : roots) {
        std::string problem = Visit(*root, seen);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace shopfloor
