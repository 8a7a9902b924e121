#pragma once
// Keeps a pile full of fresh resource items: fills it on its first frame, then
// adds one item per cool-down while the pile is below its stock.
#include <string>

#include "core/items/IItemsFactory.h"
#include "core/items/ItemsCollection.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ResourceCreator : public engine::Component {
public:
    static void Describe(engine::Fields<ResourceCreator>& f) {
        f.Field("_itemsCollection", &ResourceCreator::_itemsCollection).Required();
        f.Field("_createCoolDown", &ResourceCreator::_createCoolDown);
        f.Field("_itemTemplate", &ResourceCreator::_itemTemplate);
    }

    engine::Ref<ItemsCollection> _itemsCollection;
    float _createCoolDown = 1;
    // The box's template, for a room whose boxes look their own; empty: the default box.
    std::string _itemTemplate;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CreateItem();

    IItemsFactory* _itemsFactory = nullptr;
    // Starts at 0 and holds while the pile is full, so the first item taken
    // from a full pile comes back on the next frame.
    float _createTimer = 0;
};

}  // namespace shopfloor
