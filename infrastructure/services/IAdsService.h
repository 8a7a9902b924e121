#pragma once
// The adverts the game logic asks for (a popup's big native, interstitial and
// banner). The meta layer's SDK facade serves them; the game logic reaches it
// through this interface in the service registry and never includes meta/.
#include <string>

#include "infrastructure/services/IService.h"

namespace shopfloor {

class IAdsService : public IService {
public:
    virtual void ShowBigNative() = 0;
    // A gated interstitial, nothing to do when it closes.
    virtual void ShowInters() = 0;
    virtual void ShowBanner(const std::string& msg) = 0;
};

}  // namespace shopfloor
