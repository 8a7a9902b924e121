#pragma once
// The client event bus: components that do not know each other raise and
// handle ClientEventType events through it.
#include <any>
#include <unordered_map>
#include <vector>

#include "infrastructure/events/ClientEventType.h"
#include "infrastructure/events/GlobalObject.h"
#include "infrastructure/events/IClientEventListener.h"

namespace shopfloor {

class EventManager : public GlobalObject<EventManager> {
public:
    EventManager() = default;

    // A listener already registered for `type` is logged and not added again.
    void RegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Unknown types and listeners are ignored.
    void UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener);
    // Calls the listeners of `type`, the most recently registered first.
    void DispatchClientEvent(ClientEventType type, const std::vector<std::any>& param = {});

private:
    std::unordered_map<ClientEventType, std::vector<IClientEventListener*>> _clientEventListener;
};

}  // namespace shopfloor
