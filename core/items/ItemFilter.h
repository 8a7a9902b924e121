#pragma once
// Decides whether an item is acceptable, by the presence, absence and values
// of its properties. The lists hold property components (usually on the
// filter's own object) whose concrete types and values are what is tested.
#include <vector>

#include "engine/assets/Fields.h"
#include "core/items/ItemProperty.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class Item;

class ItemFilter : public engine::Component {
public:
    // Containing, then compare, then excluding; the first failing test decides.
    bool IsPass(const Item& item) const;

    static void Describe(engine::Fields<ItemFilter>& f) {
        f.Field("_containingProps", &ItemFilter::_containingProps);
        f.Field("_compareProps", &ItemFilter::_compareProps);
        f.Field("_excludingProps", &ItemFilter::_excludingProps);
    }

    std::vector<engine::Ref<ItemProperty>> _containingProps;
    std::vector<engine::Ref<ItemProperty>> _compareProps;
    std::vector<engine::Ref<ItemProperty>> _excludingProps;
};

}  // namespace shopfloor
