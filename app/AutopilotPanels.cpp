/*
 * Works the HUD and the panels by tapping buttons in a fixed order of urgency. Each call to Tap
 * refreshes its references, answers what is on screen, ads before panels, and turns to the HUD
 * only when none of them is shown. Panels pass through Read, which holds the tap back for a
 * second, and taps go through TapOnce, which keeps a time for each button. A panel is thus worked
 * through over several calls, the wait on one button passing the turn to the next.
 */
#include "app/AutopilotPanels.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "infrastructure/saveload/RavoTool.h"
#include "meta/hud/GameUI.h"
#include "meta/sdk/SimulatedSdk.h"
#include "meta/panels/UiCanvas_AddMoney.h"
#include "meta/panels/UiCanvas_DailyRewrad.h"
#include "meta/ads/UiCanvas_Inters.h"
#include "meta/panels/UiCanvas_MoneyPanel.h"
#include "meta/ads/UiCanvas_RewardVideo.h"
#include "meta/panels/UiCanvas_Setting.h"
#include "meta/panels/UiCanvas_TryProp.h"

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
// A third of a second at 60 frames a second.
constexpr std::uint64_t kPanelLookAroundFrames = 20;

template <class T>
T* Shown(const engine::Ref<T>& panel) {
    return panel && panel->GetSceneObject().ActiveInHierarchy() ? panel.Get() : nullptr;
}

template <class T>
void Keep(const engine::World& world, engine::Ref<T>& panel) {
    if (!panel) panel = world.FindObjectOfType<T>(true);
}

}  // namespace

// The time is noted before the click, so a click that fails starts the wait as well: a gated
// button tried at 10.0 s is tried again from 15.0 s. A false return, be it from the wait, an
// unusable button or a failed click, lets the caller go on to its next button.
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
    // Zero means no look has been made yet; after a look at frame 100 the next comes at frame 120.
    if (_lookedAtFrame != 0 && frame < _lookedAtFrame + kPanelLookAroundFrames) return;
    _lookedAtFrame = frame;
    // A panel found stays the first of its kind until it is destroyed, so
    // only the missing ones are looked for (each look is a walk over the world).
    if (!Shown(_hud)) _hud = world.FindObjectOfType<GameUI>();
    Keep(world, _video);
    Keep(world, _inters);
    Keep(world, _offer);
    Keep(world, _daily);
    Keep(world, _money);
    Keep(world, _addMoney);
    Keep(world, _setting);
}

bool AutopilotPanels::Read(const void* panel, double now) {
    if (panel != _panelSeen) {
        _panelSeen = panel;
        _panelSeenSince = now;
    }
    return now - _panelSeenSince >= kPanelReadSeconds;
}

bool AutopilotPanels::Tap(engine::World& world) {
    LookAround(world);
    const double now = world.GetTime().time;
    // An ad on screen covers everything else.
    if (auto* video = Shown(_video)) {
        // With the scripted viewer on, the close is left to it. Either way the call ends with
        // true, tapped or not, so nothing under the ad is touched.
        if (!SimulatedSdk::Settings->scriptedViewer) TapOnce(world, video->BtnClose.Get(), "the video's close", false);
        return true;
    }
    if (auto* inters = Shown(_inters)) {
        if (!SimulatedSdk::Settings->scriptedViewer)
            TapOnce(world, inters->BtnClose.Get(), "the interstitial's close", false);
        return true;
    }
    if (auto* offer = Shown(_offer))
        return Read(offer, now) && TapOnce(world, offer->BtnTryProp.Get(), "the boost offer");
    if (auto* daily = Shown(_daily)) {
        if (!Read(daily, now)) return false;
        // While the panel stays open, the gift tapped in one call is held back by its wait in the
        // next, which then reaches the money, and the one after that the close.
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
    // With no panel up the memory is cleared, so the same panel opened again is read for a full
    // second afresh.
    Read(nullptr, now);

    GameUI* hud = _hud.Get();
    if (!hud) return false;
    for (const auto* button : {&hud->BtnPropEarn, &hud->BtnPropMove, &hud->BtnPropSuper}) {
        const Prop* prop = (*button) ? (*button)->GetComponent<Prop>() : nullptr;
        if (prop && !prop->InUse() && TapOnce(world, button->Get(), "a boost button")) return true;
    }
    if (TapOnce(world, hud->BtnMoney.Get(), "the money button")) return true;
    // An opening counts only when its tap went through.
    if (_dailyOpenings < kDailyRewardOpenings && world.GetTime().time >= kDailyRewardAfterSeconds &&
        (RavoTool::CanShowDailyGift() || RavoTool::CanShowDailyMoney()) &&
        TapOnce(world, hud->BtnDailyReward.Get(), "the daily reward")) {
        ++_dailyOpenings;
        return true;
    }
    return false;
}

}  // namespace shopfloor
