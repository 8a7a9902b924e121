#pragma once
// The service registry: one static slot per service interface. A lookup is a
// direct read of that slot. Services live for the whole run; an instance
// replaced by a second registration is kept alive so no reference dangles.
#include <memory>
#include <vector>

#include "infrastructure/services/IService.h"

namespace shopfloor {

class AllServices {
public:
    static AllServices& Container();

    template <class TService>
    void RegisterSingle(std::shared_ptr<TService> implementation) {
        static_assert(std::is_base_of_v<IService, TService>, "services derive from IService");
        if (!Implementation<TService>::Registered) {
            Implementation<TService>::Registered = true;
            _resetters.push_back([] {
                Implementation<TService>::ServiceInstance = nullptr;
                Implementation<TService>::Registered = false;
            });
        }
        Implementation<TService>::ServiceInstance = implementation.get();
        _owned.push_back(std::move(implementation));
    }

    // The registered instance, or nullptr if nothing was registered.
    template <class TService>
    TService* Single() const {
        return Implementation<TService>::ServiceInstance;
    }

    // Every instance registered since the last Reset, in registration order
    // (replaced ones included).
    const std::vector<std::shared_ptr<IService>>& Registered() const { return _owned; }

    // Empties every slot and releases the instances. Only for tests and for
    // the end of the process: the game itself never unregisters a service.
    void Reset();

private:
    template <class TService>
    struct Implementation {
        static inline TService* ServiceInstance = nullptr;
        static inline bool Registered = false;
    };

    std::vector<std::shared_ptr<IService>> _owned;
    std::vector<void (*)()> _resetters;
};

}  // namespace shopfloor
