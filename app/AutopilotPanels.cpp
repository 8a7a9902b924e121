/*
 * Taps panel and HUD buttons for the autopilot, with at most one accepted click per call. Tap
 * refreshes the remembered panels, then handles the first one showing in a fixed order, and turns
 * to the HUD only when none is up. Read holds back the tap until a panel has been up for a while,
 * and TapOnce does the click and its log line. Tap times, the panel last seen and the count of
 * daily openings carry over between calls.
 */
#include "app/AutopilotPanels.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/GameUI.h"
#include "meta/SimulatedSdk.h"
#include "meta/UiCanvas_AddMoney.h"
#include "meta/UiCanvas_DailyRewrad.h"
#include "meta/UiCanvas_Inters.h"
#include "meta/UiCanvas_MoneyPanel.h"
#include "meta/UiCanvas_RewardVideo.h"
#include "meta/UiCanvas_Setting.h"
#include "meta/UiCanvas_TryProp.h"

namespace shopfloor {

namespace {

// Seconds of game time before the same button is tapped again.
constexpr double kPanelRetapSeconds = 5;
// The HUD fades in 2 s after it starts; the daily reward waits for it.
constexpr double kDailyRewardAfterSeconds = 3;
// How long a panel is looked at before a tap in it.
constexpr double kPanelReadSeconds = 1;

bool Usable(const engine::UiButton* button) { return button && button->IsActiveAndEnabled() && button->interactable; }

// Openings of the daily reward a run: the gift, the video money, one spare.
constexpr int kDailyRewardOpenings = 3;
constexpr std::uint64_t kPanelLookAroundFrames = 20;

template <class T>
T* Shown(const engine::Ref<T>& panel) {
    // Checked on every call, because the remembered references are up to 20 frames old and a panel
    // may have closed since.
    return panel && panel->GetSceneObject().ActiveInHierarchy() ? panel.Get() : nullptr;
}

}  // namespace

// Returns true only for an accepted click. The time is stored before clicking, so a refused click
// also starts the wait: a gated button tried at 10 s is left alone until 15 s.
bool AutopilotPanels::TapOnce(engine::World& world, engine::UiButton* button, const char* what, bool gated) {
    if (!Usable(button)) return false;
    const double now = world.GetTime().time;
    const auto last = _lastTap.find(button);
    if (gated && last != _lastTap.end() && now - last->second < kPanelRetapSeconds) return false;
    _lastTap[button] = now;
    if (!button->Click()) return false;
    ++_taps;
    char line[96];
    std::snprintf(line, sizeof line, "autopilot: %.1f s taps %s", now, what);
    engine::Log::Info(line);
    return true;
}

void AutopilotPanels::LookAround(const engine::World& world) {
    const std::uint64_t frame = world.GetTime().frameCount;
    if (_lookedAtFrame != 0 && frame < _lookedAtFrame + kPanelLookAroundFrames) return;
    _lookedAtFrame = frame;
    _hud = world.FindObjectOfType<GameUI>();
    _video = world.FindObjectOfType<UiCanvas_RewardVideo>(true);
    _inters = world.FindObjectOfType<UiCanvas_Inters>(true);
    _offer = world.FindObjectOfType<UiCanvas_TryProp>(true);
    _daily = world.FindObjectOfType<UiCanvas_DailyRewrad>(true);
    _money = world.FindObjectOfType<UiCanvas_MoneyPanel>(true);
    _addMoney = world.FindObjectOfType<UiCanvas_AddMoney>(true);
    _setting = world.FindObjectOfType<UiCanvas_Setting>(true);
}

// A different panel restarts the clock: one first seen at 12 s may be tapped from 13 s.
bool AutopilotPanels::Read(const void* panel, double now) {
    if (panel != _panelSeen) {
        _panelSeen = panel;
        _panelSeenSince = now;
    }
    return now - _panelSeenSince >= kPanelReadSeconds;
}

// Returns true after an accepted tap, and also whenever an ad is up, tapped or not.
bool AutopilotPanels::Tap(engine::World& world) {
    LookAround(world);
    const double now = world.GetTime().time;
    // An ad on screen covers everything else.
    if (auto* video = Shown(_video)) {
        // Ungated, so the close is tried again on each call while the ad stays up.
        if (!SimulatedSdk::Settings.scriptedViewer) TapOnce(world, video->BtnClose.Get(), "the video's close", false);
        return true;
    }
    if (auto* inters = Shown(_inters)) {
        if (!SimulatedSdk::Settings.scriptedViewer)
            TapOnce(world, inters->BtnClose.Get(), "the interstitial's close", false);
        return true;
    }
    if (auto* offer = Shown(_offer))
        return Read(offer, now) && TapOnce(world, offer->BtnTryProp.Get(), "the boost offer");
    if (auto* daily = Shown(_daily)) {
        if (!Read(daily, now)) return false;
        // A button still in its retap wait counts as refused, so later calls move on from the gift
        // to the video money, then to the close.
        return TapOnce(world, daily->BtnGift.Get(), "the daily gift") ||
               TapOnce(world, daily->BtnMoney.Get(), "the daily video money") ||
               TapOnce(world, daily->BtnClose.Get(), "the daily reward's close");
    }
    if (auto* money = Shown(_money))
        return Read(money, now) && TapOnce(world, money->BtnClose.Get(), "the money panel's close");
    if (auto* add = Shown(_addMoney))
        return Read(add, now) && TapOnce(world, add->BtnClose.Get(), "the add-money panel's close");
    if (auto* setting = Shown(_setting))
        return Read(setting, now) && TapOnce(world, setting->BtnClose.Get(), "the settings' close");
    // Forgets the last panel, so the same one waits its full second again when it reopens.
    Read(nullptr, now);

    GameUI* hud = _hud.Get();
    if (!hud) return false;
    for (const auto* button : {&hud->BtnPropEarn, &hud->BtnPropMove, &hud->BtnPropSuper}) {
        const Prop* prop = (*button) ? (*button)->GetComponent<Prop>() : nullptr;
        if (prop && !prop->InUse() && TapOnce(world, button->Get(), "a boost button")) return true;
    }
    if (TapOnce(world, hud->BtnMoney.Get(), "the money button")) return true;
    // The tap is tested last, so it happens only when the other conditions hold, and only an
    // accepted one uses up an opening.
    if (_dailyOpenings < kDailyRewardOpenings && world.GetTime().time >= kDailyRewardAfterSeconds &&
        (RavoTool::CanShowDailyGift() || RavoTool::CanShowDailyMoney()) &&
        TapOnce(world, hud->BtnDailyReward.Get(), "the daily reward")) {
        ++_dailyOpenings;
        return true;
    }
    return false;
}

}  // namespace shopfloor
