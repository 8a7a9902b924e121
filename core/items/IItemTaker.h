#pragma once
// The role of something that takes items in (a carried stack, a station's input).
namespace shopfloor {

class Item;
class ItemFilter;

class IItemTaker {
public:
    virtual ~IItemTaker() = default;
    virtual const ItemFilter& Filter() const = 0;
    // Seconds per item, before the giver's multiplier.
    virtual float TakeItemCoolDown() const = 0;
    virtual bool IsFool() const = 0;
    // Registers the item with the receiving collection; false when it is full.
    virtual bool TryTakeItem(Item* item) = 0;
};

}  // namespace shopfloor
