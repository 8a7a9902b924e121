#pragma once
// The autopilot's thumb: it takes what the HUD and the panels offer, as a
// player keen on coins would. It accepts every boost offer and taps prop
// buttons still on offer, takes the money button, opens the daily reward once
// a run and takes both its rewards, and closes the panels it has no use for
// (money, add money, settings). In a window it also closes the simulated ads
// when their close buttons appear; headless, the scripted viewer does.
// It reads a panel for a second before it taps in it. The same button is
// tapped at most once every few seconds, so a refused
// video is not asked for again at once.
#include <cstdint>
#include <map>

#include "engine/scene/Object.h"

namespace engine {
class World;
class UiButton;
}  // namespace engine

namespace shopfloor {

class GameUI;
class UiCanvas_RewardVideo;
class UiCanvas_Inters;
class UiCanvas_TryProp;
class UiCanvas_DailyRewrad;
class UiCanvas_MoneyPanel;
class UiCanvas_AddMoney;
class UiCanvas_Setting;

class AutopilotPanels {
public:
    // Taps at most one button; returns whether it did.
    bool Tap(engine::World& world);
    int Taps() const { return _taps; }

private:
    // `gated`: not again within a few seconds (an ad's close is tapped whenever it shows).
    bool TapOnce(engine::World& world, engine::UiButton* button, const char* what, bool gated = true);
    // The panels and the HUD, looked up a few times a second.
    void LookAround(const engine::World& world);
    // Whether `panel` has been on screen long enough to be read (a second).
    bool Read(const void* panel, double now);

    std::map<const engine::UiButton*, double> _lastTap;
    const void* _panelSeen = nullptr;  // the panel on screen, and since when
    double _panelSeenSince = 0;
    std::uint64_t _lookedAtFrame = 0;
    engine::Ref<GameUI> _hud;
    engine::Ref<UiCanvas_RewardVideo> _video;
    engine::Ref<UiCanvas_Inters> _inters;
    engine::Ref<UiCanvas_TryProp> _offer;
    engine::Ref<UiCanvas_DailyRewrad> _daily;
    engine::Ref<UiCanvas_MoneyPanel> _money;
    engine::Ref<UiCanvas_AddMoney> _addMoney;
    engine::Ref<UiCanvas_Setting> _setting;
    int _dailyOpenings = 0;
    int _taps = 0;
};

}  // namespace shopfloor
