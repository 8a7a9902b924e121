/*
 * Makes items by instantiating asset templates and checks that the components needed are there.
 * The creating methods choose a template path and end in Create, which throws AssetError when the
 * template has no Item, so callers need no null check.
 */
#include "core/items/ItemsFactory.h"

#include <string>

#include "core/items/Item.h"
#include "core/items/ItemProperty.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "infrastructure/services/AssetPath.h"

namespace shopfloor {

Item* ItemsFactory::Create(std::string_view path, engine::Vector3 at) {
    engine::SceneObject* object = _assets.Instantiate(path, at);
    Item* item = object->GetComponent<Item>();
    if (!item) throw engine::AssetError("template \"" + std::string(path) + "\" has no Item component");
    return item;
}

Item* ItemsFactory::CreateResourceItem(engine::Vector3 at) { return Create(AssetPath::ResourceItemPath, at); }

Item* ItemsFactory::CreateResourceItemFrom(std::string_view templatePath, engine::Vector3 at) {
    if (templatePath.empty()) return CreateResourceItem(at);
    return Create(templatePath, at);
}

Item* ItemsFactory::CreateMoneyItem(engine::Vector3 at, int cost) {
    Item* item = Create(AssetPath::MoneyItemPath, at);
    // GetProperty searches the table that Item fills in Awake, so the new object must have woken
    // by now, or its money property would be reported as missing.
    auto* money = item->GetProperty<MoneyProperty>();
    if (!money) {
        throw engine::AssetError("template \"" + std::string(AssetPath::MoneyItemPath) +
                                 "\" has no MoneyProperty component");
    }
    money->Cost = cost;
    return item;
}

}  // namespace shopfloor
