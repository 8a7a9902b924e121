#pragma once
// The SDK facade offered to the game logic: its adverts and analytics as
// services of the registry (infrastructure/services/IAdsService.h and
// IAnalytics.h). Each call goes to SDKManager::Instance(), which is made on
// first use, as a call straight to the facade would.
#include <string>

#include "infrastructure/services/IAdsService.h"
#include "infrastructure/services/IAnalytics.h"

namespace shopfloor {

class AllServices;

class SdkAdsService final : public IAdsService {
public:
    void ShowBigNative() override;
    void ShowInters() override;
    void ShowBanner(const std::string& msg) override;
};

class SdkAnalytics final : public IAnalytics {
public:
    void CustomEvent(const std::string& eventName) override;
};

// Registers both in `services`.
void RegisterSdkServices(AllServices& services);

}  // namespace shopfloor
