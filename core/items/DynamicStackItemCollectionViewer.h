#pragma once
// A stack that leans like a swaying tower on a moving carrier: every frame
// each slot sits at its stacked height above the viewer, shifted horizontally
// towards the lagging anchor by the position curve of its height (0 at the
// bottom, up to fully over the anchor at `maxHigh`). Heights never lean.
#include <vector>

#include "core/items/ItemMover.h"
#include "core/items/ItemSlot.h"
#include "core/items/ItemsCollection.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class DynamicStackItemCollectionViewer : public engine::Component {
public:
    static void Describe(engine::Fields<DynamicStackItemCollectionViewer>& f) {
        f.Field("_itemsCollection", &DynamicStackItemCollectionViewer::_itemsCollection).Required();
        f.Field("_itemMover", &DynamicStackItemCollectionViewer::_itemMover).Required();
        f.Field("_slots", &DynamicStackItemCollectionViewer::_slots);
        f.Field("_upAnchor", &DynamicStackItemCollectionViewer::_upAnchor).Required();
        f.Field("maxHigh", &DynamicStackItemCollectionViewer::maxHigh);
        f.Field("_positionCurve", &DynamicStackItemCollectionViewer::_positionCurve);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnItemRegistered(Item* item);
    void OnItemRemoved(Item* item);

    engine::Ref<ItemsCollection> _itemsCollection;
    engine::Ref<ItemMover> _itemMover;
    std::vector<engine::Ref<ItemSlot>> _slots;
    size_t _authoredSlots = 0;
    engine::Ref<engine::SceneObject> _upAnchor;
    float maxHigh = 2;
    engine::AnimationCurve _positionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

}  // namespace shopfloor
