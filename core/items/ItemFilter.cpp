/*
 * Tests an item against three lists of sample properties; empty lists and null entries reject
 * nothing, so a filter with no entries passes every item.
 */
#include "core/items/ItemFilter.h"

#include "core/items/Item.h"
#include "core/items/ItemProperty.h"

namespace shopfloor {

bool ItemFilter::IsPass(const Item& item) const {
    for (const auto& property : _containingProps) {
        if (property && !item.HasProperty(typeid(*property))) return false;
    }
    for (const auto& property : _compareProps) {
        if (!property) continue;
        const ItemProperty* own = item.GetProperty(typeid(*property));
        // A missing property fails like a differing one. Compare receives a property of the same
        // concrete type as the sample.
        if (!own || !property->Compare(*own)) return false;
    }
    for (const auto& property : _excludingProps) {
        if (property && item.HasProperty(typeid(*property))) return false;
    }
    return true;
}

}  // namespace shopfloor
