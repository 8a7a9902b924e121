/*
 * Declares the factory that builds resource and money items from templates obtained through an
 * asset provider.
 */
#pragma once
#include <string_view>

#include "core/items/IItemsFactory.h"
#include "infrastructure/services/IAssetProvider.h"

namespace shopfloor {

class ItemsFactory final : public IItemsFactory {
public:
    explicit ItemsFactory(IAssetProvider& assets) : _assets(assets) {}
    Item* CreateResourceItem(engine::Vector3 at) override;
    Item* CreateMoneyItem(engine::Vector3 at, int cost) override;
    Item* CreateResourceItemFrom(std::string_view templatePath, engine::Vector3 at) override;

private:
    Item* Create(std::string_view path, engine::Vector3 at);

    // Held by reference and not owned, so the provider must outlive the factory.
    IAssetProvider& _assets;
};

}  // namespace shopfloor
