#pragma once
// Columns of slots over a collection. Each registered item takes the first
// free slot and is handed to the mover; after every change the slots glide to
// their stacked heights: in each column the first item (from the head) rests
// at the bottom and each further one sits on the sum of the sizes below it, so
// removing one from the middle lets the ones above slide down. Slot i stands
// in column i modulo the number of `_columns` (their places on the floor of
// the viewer; none: one column at the viewer's origin), so a big stack stays
// a low pile instead of a tower.
#include <vector>

#include "core/items/ItemMover.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class StackItemCollectionViewer : public engine::Component {
public:
    static void Describe(engine::Fields<StackItemCollectionViewer>& f) {
        f.Field("_itemsCollection", &StackItemCollectionViewer::_itemsCollection).Required();
        f.Field("_itemMover", &StackItemCollectionViewer::_itemMover).Required();
        f.Field("_slots", &StackItemCollectionViewer::_slots);
        f.Field("_refreshPositionsDuration", &StackItemCollectionViewer::_refreshPositionsDuration);
        f.Field("_columns", &StackItemCollectionViewer::_columns);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnItemRegistered(Item* item);
    void OnItemRemoved(Item* item);
    // Stops the running glides and starts one per item towards its height.
    void RefreshPositions();
    engine::Routine Glide(engine::Ref<ItemSlot> slot, engine::Vector3 to, float duration);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<ItemMover> _itemMover;
    std::vector<engine::Ref<ItemSlot>> _slots;
    size_t _authoredSlots = 0;
    float _refreshPositionsDuration = 0.1f;
    std::vector<engine::Vector3> _columns;
    std::vector<engine::RoutineHandle> _glides;
    std::vector<float> _heights;  // per column, while restacking
};

}  // namespace shopfloor
