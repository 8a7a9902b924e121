#include "infrastructure/events/EventManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace shopfloor {

void EventManager::RegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    std::vector<IClientEventListener*>& listeners = _clientEventListener[type];
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) {
        engine::Log::Info(fmt::format("The listener({0}) has been registered for Client Event({1}).",
                                      listener->ToString(), ToString(type)));
        return;
    }
    listeners.push_back(listener);
}

void EventManager::UnRegisterClientEventListener(ClientEventType type, IClientEventListener* listener) {
    const auto found = _clientEventListener.find(type);
    if (found == _clientEventListener.end()) return;
    std::vector<IClientEventListener*>& listeners = found->second;
    if (const auto entry = std::find(listeners.begin(), listeners.end(), listener); entry != listeners.end()) {
        listeners.erase(entry);
    }
}

void EventManager::DispatchClientEvent(ClientEventType type, const std::vector<std::any>& param) {
    const auto found = _clientEventListener.find(type);
    if (found == _clientEventListener.end()) return;
    // The live list, not a copy: handlers register and unregister while we
    // walk it. Walking down by index, an entry appended behind us is never
    // reached, and after each call the walk goes on with the entry before the
    // one just called, found anew in case the handler removed entries before it.
    const std::vector<IClientEventListener*>& listeners = found->second;
    for (size_t i = listeners.size(); i > 0;) {
        --i;
        IClientEventListener* const called = listeners[i];
        called->OnClientEventHandler(type, param);
        if (i < listeners.size() && listeners[i] == called) continue;
        // The list changed under us. If the handler is still there, entries
        // before it went away: go on from its new place. If it removed itself,
        // the entry before it is at the index below i, as if nothing else moved.
        const size_t end = std::min(i, listeners.size());
        const auto self = std::find(listeners.begin(), listeners.begin() + static_cast<std::ptrdiff_t>(end), called);
        i = self != listeners.begin() + static_cast<std::ptrdiff_t>(end) ? static_cast<size_t>(self - listeners.begin())
                                                                         : end;
    }
}

}  // namespace shopfloor
