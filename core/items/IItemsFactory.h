#pragma once
#include "engine/math/Vector.h"
#include "infrastructure/services/IService.h"

namespace shopfloor {

class Item;

// Makes the game's items from their templates.
class IItemsFactory : public IService {
public:
    // A resource box at `at`, identity rotation.
    virtual Item* CreateResourceItem(engine::Vector3 at) = 0;
    // A money item at `at` worth `cost` coins.
    virtual Item* CreateMoneyItem(engine::Vector3 at, int cost) = 0;
};

}  // namespace shopfloor
