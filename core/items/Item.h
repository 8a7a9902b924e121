#pragma once
// An item that characters carry, stack and hand over. What kind of item it is
// is told only by the property components on its own object.
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "core/items/ItemProperty.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class Item : public engine::Component {
public:
    // Raised once when the item is destroyed, while it still exists: the
    // collections holding it let it go.
    engine::Event<Item*> DestroyedEvent;

    engine::SceneObject& Transform() const { return GetSceneObject(); }
    // Height in a stack.
    float Size() const { return _size; }

    bool HasProperty(const std::type_info& propType) const { return GetProperty(propType) != nullptr; }
    // The property of exactly that concrete type, or nullptr.
    ItemProperty* GetProperty(const std::type_info& propType) const;
    template <class P>
    P* GetProperty() const {
        return static_cast<P*>(GetProperty(typeid(P)));
    }

    // Destroys the item's scene object.
    virtual void Dispose();

    static void Describe(engine::Fields<Item>& f) { f.Field("_size", &Item::_size); }

protected:
    void Awake() override { CreatePropertyDictionary(); }
    void OnDestroy() override { DestroyedEvent.Raise(this); }
    // Two properties of one concrete type on an item are a data error (std::logic_error).
    virtual void CreatePropertyDictionary();

private:
    engine::RecycledVector<std::pair<std::type_index, engine::Ref<ItemProperty>>> _properties;
    float _size = 0.3f;
};

}  // namespace shopfloor
