/*
 * Builds the warnings about slots and items that do not match, naming the viewer by component type
 * and scene path and the item by its object's name, so the object concerned can be found in the
 * scene.
 */
#include "core/items/ViewerLog.h"

#include "engine/scene/SceneObject.h"
#include "infrastructure/debug/Debuger.h"

namespace shopfloor {

void LogNoFreeSlot(const engine::Component& viewer, const Item& item) {
    Debuger::LogWarning(engine::ComponentTypeName(viewer) + " on \"" + viewer.GetSceneObject().Path() +
                        "\": no free slot for item \"" + item.GetSceneObject().Name() + "\"");
}

void LogNoSlot(const engine::Component& viewer, const Item& item) {
    Debuger::LogWarning(engine::ComponentTypeName(viewer) + " on \"" + viewer.GetSceneObject().Path() + "\": item \"" +
                        item.GetSceneObject().Name() + "\" has no slot");
}

}  // namespace shopfloor
