/*
 * Reports mismatches between slots and items as warnings, and seats the items a collection already
 * holds. The log functions change nothing; they name the viewer's type, its object's path and the
 * item, so the faulty setup can be found in the scene.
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

void PlaceHeldItems(const engine::Component& viewer, const ItemsCollection& collection,
                    std::vector<engine::Ref<ItemSlot>>& slots, size_t layer, float rise) {
    for (const auto& held : collection.GetEnumerator(false)) {
        Item* item = held.Get();
        if (!item) continue;
        if (ItemSlot* slot = ItemSlot::FindOrAdd(slots, layer, rise)) {
            slot->PlaceAtOnce(*item);
        } else {
            // An item without a slot is logged and the loop goes on, so one missing slot does not
            // hide the others.
            LogNoFreeSlot(viewer, *item);
        }
    }
}

}  // namespace shopfloor
