#pragma once
#include <any>
#include <string>
#include <vector>

#include "infrastructure/events/ClientEventType.h"

namespace shopfloor {

class IClientEventListener {
public:
    virtual ~IClientEventListener() = default;
    // `param` is empty when the event carries nothing, else one boxed value.
    virtual void OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) = 0;
    // The listener's text form in log lines; the class name unless overridden.
    virtual std::string ToString() const;
};

}  // namespace shopfloor
