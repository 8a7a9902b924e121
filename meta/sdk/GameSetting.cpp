#include "meta/sdk/GameSetting.h"

#include "engine/scene/SceneObject.h"

namespace shopfloor {

namespace {

// The first object under `object` (itself included) that carries a GameSetting
// and is not `first`; sets `first` when it is still empty.
const engine::SceneObject* Second(const engine::SceneObject& object, const engine::SceneObject*& first) {
    if (object.GetComponent<GameSetting>()) {
        if (first) return &object;
        first = &object;
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (const engine::SceneObject* found = Second(*object.Child(i), first)) return found;
    }
    return nullptr;
}

}  // namespace

std::string FindSecondGameSetting(const std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
    const engine::SceneObject* first = nullptr;
    for (const auto& root : roots) {
        if (const engine::SceneObject* second = Second(*root, first)) {
            return "objects " + engine::Quoted(first->Path()) + " and " + engine::Quoted(second->Path()) +
                   " both carry a GameSetting: a scene sets the store channel once; remove one";
        }
    }
    return {};
}

}  // namespace shopfloor
