#pragma once
// The service registry of the run: one slot per service interface, kept in
// the current engine::Runtime, so a new session (or test) starts with none. A
// lookup is an index into the slots. Services live for the whole run; an
// instance replaced by a second registration is kept alive so no reference
// dangles.
#include <cstddef>
#include <memory>
#include <vector>

#include "infrastructure/services/IService.h"

namespace shopfloor {

class AllServices {
public:
    // The current runtime's registry; std::logic_error when no runtime is current.
    static AllServices& Container();

    AllServices() = default;
    ~AllServices() { Reset(); }
    AllServices(const AllServices&) = delete;
    AllServices& operator=(const AllServices&) = delete;

    template <class TService>
    void RegisterSingle(std::shared_ptr<TService> implementation) {
        static_assert(std::is_base_of_v<IService, TService>, "services derive from IService");
        const std::size_t slot = SlotOf<TService>();
        if (slot >= _slots.size()) _slots.resize(slot + 1, nullptr);
        _slots[slot] = implementation.get();
        _owned.push_back(std::move(implementation));
    }

    // The registered instance, or nullptr if nothing was registered.
    template <class TService>
    TService* Single() const {
        const std::size_t slot = SlotOf<TService>();
        return slot < _slots.size() ? static_cast<TService*>(_slots[slot]) : nullptr;
    }

    // Every instance registered since the last Reset, in registration order
    // (replaced ones included).
    const std::vector<std::shared_ptr<IService>>& Registered() const { return _owned; }

    // Empties every slot and releases the instances, later ones first. The
    // session does so at its end, after its world and before its runtime
    // goes; the game itself never unregisters a service.
    void Reset();

private:
    // A number per service interface, the same in every run (the numbering
    // is the process's, the slots are the run's).
    static std::size_t NextSlot();
    template <class TService>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::vector<void*> _slots;  // TService* of the interface numbered by the index
    std::vector<std::shared_ptr<IService>> _owned;
};

}  // namespace shopfloor
