#include "meta/sdk/FirstIn.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/events/EventManager.h"
#include "meta/sdk/SDKManager.h"
#include "meta/sdk/SdkCallback.h"
#include "meta/sdk/SdkInterface.h"

namespace shopfloor {

namespace {
// Made once, handed to the SDK by every start component.
const SdkInterface::LoginSuccess& LoginSuccessHandler() {
    static const SdkInterface::LoginSuccess handler = [] {
        engine::Log::Info("登录成功,进入游戏...");
        SdkCallback::IsLogin = true;
    };
    return handler;
}
const SdkInterface::LoginFail& LoginFailHandler() {
    static const SdkInterface::LoginFail handler = [] { engine::Log::Error("登录失败！"); };
    return handler;
}
const SdkInterface::InitSDKSuccessful& InitSuccessHandler() {
    static const SdkInterface::InitSDKSuccessful handler = [] { engine::Log::Info("初始化成功，登录游戏"); };
    return handler;
}
const SdkInterface::InitSDKFail& InitFailHandler() {
    static const SdkInterface::InitSDKFail handler = [] { engine::Log::Info("SDK初始化失败！"); };
    return handler;
}
}  // namespace

void FirstIn::Awake() {
    if (_instance->Get() && _instance->Get() != this) {
        GetWorld().Destroy(&GetSceneObject());
        return;
    }
    _instance = this;
    GetWorld().DontDestroyOnLoad(&GetSceneObject());

    SdkInterface& sdk = SdkInterface::Instance();
    sdk.OnLoginSuccess = LoginSuccessHandler();
    sdk.OnLoginFail = LoginFailHandler();
    sdk.OnInitSDKSuccessful = InitSuccessHandler();
    sdk.OnInitSDKFail = InitFailHandler();

    if (!SdkCallback::IsLogin && !SdkCallback::IsShowLogin) {
        SdkCallback::IsShowLogin = true;
        SDKManager::Instance().ShowSplash();
        EventManager::Instance().RegisterClientEventListener(ClientEventType::Skip, this);
        _registeredSkip = true;
    }

    if (!KeepDebugLog) Debuger::EnableLog = false;

    EventManager::Instance().RegisterClientEventListener(ClientEventType::StopShowBanner, this);
    _registeredStopShowBanner = true;
}

void FirstIn::OnDestroy() {
    if (_registeredStopShowBanner) {
        EventManager::Instance().UnRegisterClientEventListener(ClientEventType::StopShowBanner, this);
    }
    // The bus keeps plain pointers: every registration goes, not only the one above.
    if (_registeredSkip) EventManager::Instance().UnRegisterClientEventListener(ClientEventType::Skip, this);
    _registeredStopShowBanner = _registeredSkip = false;
}

void FirstIn::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) {
    // Neither event asks anything of the start component.
    (void)type;
    (void)param;
}

}  // namespace shopfloor
