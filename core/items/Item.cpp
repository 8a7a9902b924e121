/*
 * Keeps a table of the item's property components, keyed by concrete type, which Awake fills and
 * GetProperty searches; a property added later is not found until the table is rebuilt.
 */
#include "core/items/Item.h"

#include <stdexcept>

#include "core/items/ItemProperty.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace shopfloor {

void Item::CreatePropertyDictionary() {
    _properties.clear();
    GetSceneObject().ForEachComponent<ItemProperty>([this](ItemProperty* property) {
        // typeid of the dereferenced pointer gives the most derived type, so a MoneyProperty is
        // filed as MoneyProperty and not as ItemProperty.
        const std::type_index type(typeid(*property));
        for (const auto& [known, unused] : _properties) {
            if (known == type) {
                throw std::logic_error("item \"" + GetSceneObject().Path() + "\" has two " +
                                       engine::ShortTypeName(typeid(*property)) + " properties");
            }
        }
        _properties.emplace_back(type, property);
    });
}

ItemProperty* Item::GetProperty(const std::type_info& propType) const {
    const std::type_index type(propType);
    for (const auto& [known, property] : _properties) {
        if (known == type) return property.Get();
    }
    return nullptr;
}

void Item::Dispose() { GetWorld().Destroy(&GetSceneObject()); }

}  // namespace shopfloor
