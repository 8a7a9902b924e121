/*
 * Turns ad requests into log lines and client events, and reports start-up and log-in through the
 * callback slots inherited from SdkInterface. Those reports go through Later, which posts a step
 * to the main thread, so the constructor returns before a slot is called and the owner has time to
 * fill them. A successful initialisation leads on to Login, whose answer arrives in a second
 * posted step.
 */
#include "meta/sdk/SimulatedSdk.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/platform/Network.h"
#include "infrastructure/events/EventManager.h"

namespace shopfloor {

namespace {
void Raise(ClientEventType type, const std::vector<std::any>& param = {}) {
    EventManager::Instance().DispatchClientEvent(type, param);
}
}  // namespace

bool SimulatedSdk::Ready(bool flag) { return flag && engine::Network::IsReachable(); }

void SimulatedSdk::Later(std::function<void(SimulatedSdk&)> step) {
    // The step captures a weak pointer because it may run after the SDK is destroyed; capturing
    // `this` would then dangle, and capturing _self would keep the pointer cell alive and let the
    // step through.
    std::weak_ptr<SimulatedSdk*> self = _self;
    engine::MainThreadDispatcher::Post([self, step = std::move(step)] {
        if (auto alive = self.lock()) step(**alive);
    });
}

SimulatedSdk::SimulatedSdk() {
    // A native SDK reports its initialisation from its own thread, onto the main one.
    Later([](SimulatedSdk& sdk) {
        // Settings is read when the step runs, not in the constructor, so a change made in between
        // counts.
        if (!Settings->initSucceeds) {
            if (sdk.OnInitSDKFail) sdk.OnInitSDKFail();
            return;
        }
        // The slot runs before Login, so a handler that logs in itself turns the call below into a
        // no-op.
        if (sdk.OnInitSDKSuccessful) sdk.OnInitSDKSuccessful();
        sdk.Login();
    });
}

void SimulatedSdk::Login() {
    if (_loggingIn) return;
    _loggingIn = true;
    Later([](SimulatedSdk& sdk) {
        // Cleared before the slots run, so a failure handler can call Login again and have a new
        // attempt posted.
        sdk._loggingIn = false;
        if (Settings->loginSucceeds) {
            if (sdk.OnLoginSuccess) sdk.OnLoginSuccess();
        } else if (sdk.OnLoginFail) {
            sdk.OnLoginFail();
        }
    });
}

void SimulatedSdk::ShowBanner(const std::string& msg) {
    // The facade asks for banners without a readiness check; the SDK shows one only if it has it.
    if (!Ready(Settings->bannerReady)) {
        engine::Log::Info("Simulated SDK: no banner ready");
        return;
    }
    engine::Log::Info("Simulated SDK: banner " + msg);
    Raise(ClientEventType::OpenBanner);
}

void SimulatedSdk::HideBanner() { Raise(ClientEventType::HiddenBanner); }

void SimulatedSdk::ShowSplash() {
    // Shares intersReady with the interstitials and raises no event.
    engine::Log::Info(Ready(Settings->intersReady) ? "Simulated SDK: splash" : "Simulated SDK: no splash ready");
}

void SimulatedSdk::ShowInters() {
    engine::Log::Info("Simulated SDK: interstitial");
    Raise(ClientEventType::OpenInters);
}

void SimulatedSdk::ShowReward() {
    engine::Log::Info("Simulated SDK: rewarded video");
    Raise(ClientEventType::OpenRewardVideo);
}

// Raises the same event type as ShowReward; only the log line differs.
void SimulatedSdk::ShowHiddenVideo() {
    engine::Log::Info("Simulated SDK: hidden video");
    Raise(ClientEventType::OpenRewardVideo);
}

void SimulatedSdk::Exit() { engine::Log::Info("Simulated SDK: exit"); }

void SimulatedSdk::queryGameData(const std::string& Url) {
    engine::Log::Info("Simulated SDK: game data query " + Url + " (not sent)");
}

void SimulatedSdk::showBigNative() {
    engine::Log::Info("Simulated SDK: big native");
    Raise(ClientEventType::OpenBigNative);
}

void SimulatedSdk::hideBigNative() { Raise(ClientEventType::HidenBigNative); }

void SimulatedSdk::OpenMoreGame() { engine::Log::Info("Simulated SDK: more games"); }

void SimulatedSdk::UmCustomEvent(const std::string& eventName) {
    engine::Log::Info("Simulated SDK: analytics event " + eventName);
}

void SimulatedSdk::showNativeInters() { ShowInters(); }

void SimulatedSdk::ShowFloatIcon(float posx, float posy) {
    // Both values are stored as float, x first; a listener that casts them to double gets
    // std::bad_any_cast.
    Raise(ClientEventType::OpenIcon, {std::any(posx), std::any(posy)});
}

void SimulatedSdk::HideFloatIcon() { Raise(ClientEventType::HiddenIcon); }

void SimulatedSdk::CentermutualPush(int valueType) {
    engine::Log::Info(fmt::format("Simulated SDK: cross-promotion page {}", valueType));
}

}  // namespace shopfloor
