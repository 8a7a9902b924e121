#pragma once
#include <string_view>

#include "engine/math/Vector.h"
#include "infrastructure/services/IService.h"

namespace shopfloor {

class Item;

// Makes the game's items from their templates.
class IItemsFactory : public IService {
public:
    // A resource box at `at`, identity rotation.
    virtual Item* CreateResourceItem(engine::Vector3 at) = 0;
    // A resource box of another look, from the template at `templatePath`
    // (it must carry an Item); an empty path makes the default box.
    virtual Item* CreateResourceItemFrom(std::string_view templatePath, engine::Vector3 at) {
        (void)templatePath;
        return CreateResourceItem(at);
    }
    // A money item at `at` worth `cost` coins.
    virtual Item* CreateMoneyItem(engine::Vector3 at, int cost) = 0;
};

}  // namespace shopfloor
