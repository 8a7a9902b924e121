/*
 * Puts the ad and analytics services in front of SDKManager. Each call looks the manager up anew,
 * so registering creates none and the first service call may.
 */
#include "meta/sdk/SdkServices.h"

#include <memory>

#include "infrastructure/services/AllServices.h"
#include "meta/sdk/SDKManager.h"

namespace shopfloor {

void SdkAdsService::ShowBigNative() { SDKManager::Instance().ShowBigNative(); }

// The null step also clears a close step left by an earlier caller.
void SdkAdsService::ShowInters() { SDKManager::Instance().ShowInters(nullptr, nullptr); }

void SdkAdsService::ShowBanner(const std::string& msg) { SDKManager::Instance().ShowBanner(msg); }

void SdkAnalytics::CustomEvent(const std::string& eventName) { SDKManager::Instance().UmCustomeEvent(eventName); }

void RegisterSdkServices(AllServices& services) {
    services.RegisterSingle<IAdsService>(std::make_shared<SdkAdsService>());
    services.RegisterSingle<IAnalytics>(std::make_shared<SdkAnalytics>());
}

}  // namespace shopfloor
