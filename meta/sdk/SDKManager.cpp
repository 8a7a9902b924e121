/*
 * Stands between the game and the SDK: requests pass gates and readiness checks here, are counted,
 * and then reach the SDK, whose answer codes come back through callback slots filled by this code.
 * Update drives what depends on time, namely reopening the banner and interstitial gates and the
 * reward countdown. Steps for a video go into the slot before the SDK is called, because an SDK
 * may answer before its show call returns. The channel sets the pacing once, when the manager is
 * made, and is read again where a request or the ReturnGame event depends on it.
 */
#include "meta/sdk/SDKManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Network.h"
#include "engine/platform/Platform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/events/EventManager.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/sdk/GameSetting.h"
#include "meta/localization/LocalizationManager.h"
#include "meta/sdk/SdkCallback.h"
#include "meta/sdk/SdkInterface.h"
#include "meta/sdk/TimerTool.h"
#include "meta/toasts/ToastMgr.h"

namespace shopfloor {

namespace {
constexpr const char* RewardCode = "1";
constexpr const char* NoRewardCode = "0";
constexpr const char* IntersClosedCode = "106";
constexpr int SplashInterval = 10;

SdkInterface& Sdk() { return SdkInterface::Instance(); }

GameSetting* Setting() { return GameSetting::Instance(); }
}  // namespace

SDKManager::Counters& SDKManager::Stats() { return RunState<Run>("SDKManager").counters; }

SDKManager& SDKManager::Instance() {
    if (SDKManager* made = _instance->Get()) return *made;
    engine::World* world = engine::World::Current();
    if (!world) throw std::logic_error("SDKManager needs a world");
    engine::SceneObject* object = world->CreateObject("SDKManager");
    SDKManager* manager = object->AddComponent<SDKManager>();
    // Stored before the calls below, so that a nested Instance() call finds this manager instead
    // of making a second one.
    _instance = manager;
    SdkCallback::InitCallback();
    if (const GameSetting* setting = Setting()) {
        switch (setting->Channel()) {
            case ChannelType::TikTaok:
                mShowBannerOffestTime = 15.0f;
                mShowIntersOffestTime = 15.0f;
                break;
            case ChannelType::XiaoMi:
            case ChannelType::Vivo:
            case ChannelType::Oppo:
            case ChannelType::Huawei:
            case ChannelType::HuaweiTest:
                mShowBannerOffestTime = 0.0f;
                mShowIntersOffestTime = 0.0f;
                break;
            // The remaining channels, NoAd among them, keep the run's current intervals, which
            // start at 0.
            default: break;
        }
    }
    world->DontDestroyOnLoad(object);
    return *manager;
}

void SDKManager::Start() {
    EventManager::Instance().RegisterClientEventListener(ClientEventType::ReturnGame, this);
    // Remembered because the object can be destroyed before Start has run; OnDestroy then has
    // nothing to unregister.
    _registered = true;
}

void SDKManager::OnDestroy() {
    // The manager lives as long as the game; on a device the app quits with
    // it. Here that is the end of the session anyway.
    if (_registered) EventManager::Instance().UnRegisterClientEventListener(ClientEventType::ReturnGame, this);
    _registered = false;
}

void SDKManager::Update() {
    const float delta = Component::GetTime().deltaTime;
    if (engine::Platform::IsAndroid()) {
        const engine::Input& input = GetWorld().GetInput();
        if (input.GetKeyDown(engine::Key::Escape)) Exit();
        if (input.GetKeyDown(engine::Key::Home)) Exit();
    }
    // The timer runs only while the gate is shut, and the comparison is strict. With an interval
    // of 15 and frames of 0.5 s, the 30th frame reaches 15.0 and the gate stays shut; the 31st
    // opens it. With an interval of 0 the next frame of nonzero length opens it.
    if (!mCanShowBanner) {
        mBannerTimer += delta;
        if (mBannerTimer > mShowBannerOffestTime) {
            mBannerTimer = 0;
            mCanShowBanner = true;
        }
    }
    if (!mCanShowInters) {
        mIntersTimer += delta;
        if (mIntersTimer > mShowIntersOffestTime) {
            mIntersTimer = 0;
            mCanShowInters = true;
        }
    }
    RewardCountdown(delta);
}

// Takes at most one second off per call, however long the frame was, and drops the remainder when
// totalTime returns to 0. From 120, the first full second leaves 119 and sends "01:59".
void SDKManager::RewardCountdown(float deltaTime) {
    if (RavoTool::ADTime <= 0) return;
    totalTime += deltaTime;
    if (totalTime < 1.0f) return;
    --RavoTool::ADTime;
    const std::string text = fmt::format("{0:02d}:{1:02d}", RavoTool::ADTime / 60, RavoTool::ADTime % 60);
    EventManager::Instance().DispatchClientEvent(ClientEventType::RewardTimer, {std::any(text)});
    totalTime = 0;
    if (RavoTool::ADTime <= 0) {
        // Listeners have already received "00:00"; reloading starts the next round, since a value
        // of 0 would stop the countdown at the check on top.
        RavoTool::ADTime = 120;
        engine::Log::Info("发放奖励");
    }
}

// --- videos ---------------------------------------------------------------

void SDKManager::InstallVideoHandler(std::function<void()> success, std::function<void()> fail) {
    // Rewarded and hidden videos share this one slot, so a new request replaces the steps of the
    // previous one. A "1" is counted even when no success step was given, and a code other than
    // "1" or "0" runs neither step. The steps stay in place after an answer.
    Sdk().OnRewardVideo = [success = std::move(success), fail = std::move(fail)](const std::string& code) {
        if (code == RewardCode) {
            ++Stats().reward_granted;
            if (success) success();
        } else if (code == NoRewardCode) {
            if (fail) fail();
        }
    };
}

bool SDKManager::RewardRequestPasses() {
    // The connection is checked first, so a refused request shows one toast, and an offline one
    // does not ask the SDK for its flag.
    if (!engine::Network::IsReachable()) {
        Toast(LocalizationManager::Text(Texts::NoConnection));
        return false;
    }
    if (!Sdk().getVideoFlag()) {
        Toast(LocalizationManager::Text(Texts::NoAd));
        return false;
    }
    return true;
}

void SDKManager::ShowReward(std::function<void()> success, std::function<void()> fail) {
    // The steps of a request go in only once it reaches the SDK: a refused
    // request must not take the reward away from one still being watched.
    if (!RewardRequestPasses()) return;
    InstallVideoHandler(std::move(success), std::move(fail));
    ++Stats().reward;
    Sdk().ShowReward();
}

void SDKManager::ShowReward() {
    // Leaves the slot alone: the answer runs whichever steps were installed last, or none if there
    // were none.
    if (!RewardRequestPasses()) return;
    ++Stats().reward;
    Sdk().ShowReward();
}

bool SDKManager::HiddenVideoRequestPasses() { return engine::Network::IsReachable() && Sdk().getHiddenVideoFlag(); }

void SDKManager::ShowHidenVideo(std::function<void()> success, std::function<void()> fail) {
    if (!HiddenVideoRequestPasses()) return;
    InstallVideoHandler(std::move(success), std::move(fail));
    // ReturnGame goes out before PauseGame, so a listener to both ends on the pause. This manager
    // listens to ReturnGame too once started, so its first-show flags change here as well.
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
    EventManager::Instance().DispatchClientEvent(ClientEventType::PauseGame);
    ++Stats().reward;
    Sdk().ShowHiddenVideo();
}

void SDKManager::ShowHiddenVideo() {
    if (!HiddenVideoRequestPasses()) return;
    EventManager::Instance().DispatchClientEvent(ClientEventType::ReturnGame);
    EventManager::Instance().DispatchClientEvent(ClientEventType::PauseGame);
    ++Stats().reward;
    Sdk().ShowHiddenVideo();
}

void SDKManager::RewardVideoCallBack() {
    // Calls a copy, because a success step may request another video and so replace the slot while
    // the handler is still running. Going through the handler also counts the granted reward.
    if (SdkInterface::RewardVideo handler = Sdk().OnRewardVideo) handler(RewardCode);
}

// --- interstitials, banners, big natives ------------------------------------

void SDKManager::RequestInters() {
    // A request stopped here changes nothing: the gate shuts and the counter rises only when the
    // SDK is really asked, so an unready ad costs no waiting time.
    if (!mCanShowInters || !Sdk().getIntersFlag()) return;
    mCanShowInters = false;
    ++Stats().inters;
    Sdk().ShowInters();
}

void SDKManager::ShowInters(std::function<void()> success, const std::function<void()>& fail) {
    (void)fail;
    // The close step goes in before the gate is asked, so it replaces the earlier one even if no
    // interstitial follows. Codes other than "106" are ignored.
    Sdk().OnIntersClose = [success = std::move(success)](const std::string& code) {
        if (code == IntersClosedCode && success) success();
    };
    RequestInters();
}

void SDKManager::ShowBanner(const std::string& msg) {
    GameSetting* setting = Setting();
    if ((setting && setting->IsHuaweiTest()) || !mCanShowBanner) return;
    // Banner and big native ad displace each other: each show call first hides both kinds. This
    // happens only after the gate has passed, so a refused banner leaves the current ad standing.
    HidenBanner();
    HidenBigNative();
    mCanShowBanner = false;
    ++Stats().banner;
    Sdk().ShowBanner(msg);
}

void SDKManager::HidenBanner() { Sdk().HideBanner(); }

void SDKManager::ShowBigNative() {
    GameSetting* setting = Setting();
    if ((setting && setting->IsHuaweiTest()) || !Sdk().getBigNativeFlag()) return;
    HidenBigNative();
    HidenBanner();
    ++Stats().big_native;
    Sdk().showBigNative();
}

void SDKManager::HidenBigNative() { Sdk().hideBigNative(); }

void SDKManager::ShowBigNativeInters() {
    // Checks only the SDK's own flag: it neither waits for the interstitial gate nor shuts it,
    // though it adds to the same counter.
    if (!IsNativeIntersFlag()) return;
    ++Stats().inters;
    Sdk().showNativeInters();
}

// --- splash, account, analytics, the rest -----------------------------------

void SDKManager::ShowSplash() {
    // The clock restarts only when a splash is shown. With 9 since the last one, the call becomes
    // an interstitial, which still has to pass its own gate, and the clock runs on; at 10 a splash
    // shows again.
    if (!TimerTool::IsHaveShowSplash) {
        ++Stats().splash;
        Sdk().ShowSplash();
        TimerTool::IsHaveShowSplash = true;
        TimerTool::SetLastDateTime();
    } else if (TimerTool::GetSpawn() < SplashInterval) {
        RequestInters();
    } else {
        ++Stats().splash;
        Sdk().ShowSplash();
        TimerTool::SetLastDateTime();
    }
}

void SDKManager::Login() {
    // Depends on the flag in SdkCallback, so repeated calls still reach the SDK until that flag is
    // set.
    if (SdkCallback::IsLogin) {
        engine::Log::Info("玩家已经登录");
        return;
    }
    Sdk().Login();
}

void SDKManager::QueryGameDate(const std::string& url) { Sdk().queryGameData(url); }
void SDKManager::Exit() { Sdk().Exit(); }
bool SDKManager::IsVideoFlag() { return Sdk().getVideoFlag(); }
bool SDKManager::IsInterFlag() { return Sdk().getIntersFlag(); }
bool SDKManager::IsBigNativeFlag() { return Sdk().getBigNativeFlag(); }
bool SDKManager::IsNativeIntersFlag() { return Sdk().getNativeIntersFlag(); }

void SDKManager::UmCustomeEvent(const std::string& eventName) {
    ++Stats().analytics;
    Sdk().UmCustomEvent(eventName);
}

void SDKManager::OpenMoreGame() { Sdk().OpenMoreGame(); }
void SDKManager::ShowFloatIcon(float x, float y) { Sdk().ShowFloatIcon(x, y); }
void SDKManager::HidenFloatIcon() { Sdk().HideFloatIcon(); }
void SDKManager::CentermutualPush() { Sdk().CentermutualPush(1); }
void SDKManager::SelectmutualPush() { Sdk().CentermutualPush(2); }

void SDKManager::Init() {
    // A running stopwatch keeps running.
    if (!_stopwatchStart) _stopwatchStart = TimerTool::MonotonicNow();
}

int SDKManager::GetTime() const {
    // Reads 0 before Init, the same as during the first second after it. Later fractions are cut
    // off: 2.75 s becomes 2750 ms and then 2.
    if (!_stopwatchStart) return 0;
    const double ms = (TimerTool::MonotonicNow() - *_stopwatchStart) * 1000.0;
    return static_cast<int>(ms) / 1000;
}

void SDKManager::Toast(const std::string& mess) {
    ++Stats().toasts;
    ToastMgr::Show(mess);
}

void SDKManager::OnClientEventHandler(ClientEventType type, const std::vector<std::any>& param) {
    (void)param;
    if (type != ClientEventType::ReturnGame) return;
    const GameSetting* setting = Setting();
    if (!setting) return;
    // Which flag is cleared follows the channel: the interstitial one for the first group, the
    // splash one for Oppo and Vivo. Other channels leave both as they are.
    switch (setting->Channel()) {
        case ChannelType::XiaoMi:
        case ChannelType::TikTaok:
        case ChannelType::Huawei:
        case ChannelType::HuaweiTest: TimerTool::IsFirstShowInters = false; break;
        case ChannelType::Oppo:
        case ChannelType::Vivo: TimerTool::IsFirstShowSplash = false; break;
        default: break;
    }
}

// --- screenshots --------------------------------------------------------------

Texture2D SDKManager::CombineTextures(const Texture2D& base, const Texture2D& overlay) {
    tempVignetting = overlay;
    // Scaled to the base picture, so both loops below can use the same coordinates in the two
    // pictures and the result keeps the base's size.
    const Texture2D scaled = tempVignetting.Rescaled(base.width, base.height);
    Texture2D result = base;
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            const engine::Color o = scaled.GetPixel(x, y);
            const engine::Color r = result.GetPixel(x, y);
            const float a = o.a;
            // With a = 0 the base pixel stays, with a = 1 the overlay replaces it. At a = 0.5 keep
            // is 0.75, so a base channel of 0.4 under an overlay channel of 1.0 gives 0.3 + 0.5 =
            // 0.8.
            const float keep = 1.0f - a * a;
            result.SetPixel(x, y,
                            {r.r * keep + o.r * a, r.g * keep + o.g * a, r.b * keep + o.b * a, r.a * keep + o.a * a});
        }
    }
    return result;
}

void SDKManager::ShareScreenshot(const Texture2D& screenshot) {
    const Texture2D combined = CombineTextures(screenshot, img_vignetting);
    engine::Log::Info(fmt::format("ShareScreenshot: no share sheet on this platform ({}x{} picture not shared)",
                                  combined.width, combined.height));
}

}  // namespace shopfloor
