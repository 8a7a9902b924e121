#pragma once
// What an item is: property components next to its Item. Filters compare them.
#include <typeinfo>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class ItemProperty : public engine::Component {
public:
    // True when `property` has the same concrete type as this one.
    bool CompareType(const ItemProperty& property) const { return typeid(*this) == typeid(property); }
    // A property without a value only compares types.
    virtual bool Compare(const ItemProperty& property) const { return CompareType(property); }
};

// Money: worth `Cost` coins (set by the factory when the money item is made).
class MoneyProperty : public ItemProperty {
public:
    int Cost = 0;
    // True for another cost: a filter entry passes money of other values.
    bool Compare(const ItemProperty& property) const override {
        return CompareType(property) && Cost != static_cast<const MoneyProperty&>(property).Cost;
    }
    static void Describe(engine::Fields<MoneyProperty>& f) { f.Field("Cost", &MoneyProperty::Cost); }
};

enum class ResourceType : int { DEFAULT_BOX = 0, MAGICK_BOX = 1 };

class ResourceTypeProperty : public ItemProperty {
public:
    ResourceType Type() const { return _type; }
    // True for another type: a filter entry passes resources of other types.
    bool Compare(const ItemProperty& property) const override {
        return CompareType(property) && _type != static_cast<const ResourceTypeProperty&>(property)._type;
    }
    static void Describe(engine::Fields<ResourceTypeProperty>& f) { f.Field("_type", &ResourceTypeProperty::_type); }

private:
    ResourceType _type = ResourceType::DEFAULT_BOX;
};

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::ResourceType> {
    static constexpr std::pair<shopfloor::ResourceType, const char*> Table[] = {
        {shopfloor::ResourceType::DEFAULT_BOX, "DEFAULT_BOX"}, {shopfloor::ResourceType::MAGICK_BOX, "MAGICK_BOX"}};
};
