#pragma once
// The role of something items can be taken from (a pile, a carried stack).
namespace shopfloor {

class Item;
class ItemFilter;

class IItemGiver {
public:
    virtual ~IItemGiver() = default;
    // Multiplier on a taker's cool-down when it takes from this giver.
    virtual float TakeCoolDownCoeff() const = 0;
    // The first arrived item that passes `filter`, or nullptr.
    virtual Item* GetItem(const ItemFilter& filter) const = 0;
    virtual bool HasItem(const Item* item) const = 0;
    virtual void RemoveItem(Item* item) = 0;
};

}  // namespace shopfloor
