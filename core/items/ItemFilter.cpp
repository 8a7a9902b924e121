/*
 * Tests an item against three lists of sample properties, matched by exact concrete type; unset
 * entries are skipped, and with three empty lists any item passes.
 */
#include "core/items/ItemFilter.h"

#include "core/items/Item.h"
#include "core/items/ItemProperty.h"

namespace shopfloor {

bool ItemFilter::IsPass(const Item& item) const {
    for (const auto& property : _containingProps) {
        if (!property) continue;
        const ItemProperty& wanted = *property;
        if (!item.HasProperty(typeid(wanted))) return false;
    }
    for (const auto& property : _compareProps) {
        if (!property) continue;
        const ItemProperty& compared = *property;
        const ItemProperty* own = item.GetProperty(typeid(compared));
        // Compare is asked of the filter's entry: a MoneyProperty entry with Cost 5 rejects money
        // of 5 and passes money of 8.
        if (!own || !compared.Compare(*own)) return false;
    }
    for (const auto& property : _excludingProps) {
        if (!property) continue;
        const ItemProperty& excluded = *property;
        if (item.HasProperty(typeid(excluded))) return false;
    }
    return true;
}

}  // namespace shopfloor
