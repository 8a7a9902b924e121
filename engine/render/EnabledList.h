#pragma once
// The enabled components of one type in a runtime (engine/core/Runtime.h),
// across its worlds, kept up to date by the components' own OnEnable and
// OnDisable: what the renderer draws each frame without walking the scene.
// Adding and removing are constant time; the order is that of enabling,
// except that a removal moves the last entry into the freed place.
#include <cstddef>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/World.h"

namespace engine {

template <class T>
class EnabledList {
public:
    static const std::vector<T*>& All(const World& world) { return Items(world.GetRuntime()); }

    // `slot` is the component's own bookkeeping: its place in the list, or npos.
    static void Add(T* item, std::size_t& slot) {
        if (slot != npos) return;
        std::vector<T*>& items = Items(item->GetWorld().GetRuntime());
        slot = items.size();
        items.push_back(item);
    }
    static void Remove(T* item, std::size_t& slot) {
        if (slot == npos) return;
        std::vector<T*>& items = Items(item->GetWorld().GetRuntime());
        T* last = items.back();
        items[slot] = last;
        SlotOf(last) = slot;
        items.pop_back();
        slot = npos;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    struct List {
        std::vector<T*> items;
    };
    static std::vector<T*>& Items(Runtime& runtime) { return runtime.Get<List>().items; }
    static std::size_t& SlotOf(T* item) { return item->_enabledSlot; }
};

}  // namespace engine
