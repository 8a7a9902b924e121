#pragma once
// Analytics events by name ("Level_Start_2"), reported through the meta
// layer's SDK facade; the game logic reaches it through the service registry.
#include <string>

#include "infrastructure/services/IService.h"

namespace shopfloor {

class IAnalytics : public IService {
public:
    virtual void CustomEvent(const std::string& eventName) = 0;
};

}  // namespace shopfloor
