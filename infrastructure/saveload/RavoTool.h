#pragma once
// The run's earn rate, day stamp and ad flags, and the music, vibration and
// daily-reward preferences, read and written in the store directly.
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Graphics.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

// "2024_3_7" for 7 March 2024: no leading zeros.
std::string DayStampOf(const engine::DateTime& date);

// What RavoTool's fields hold for one run.
struct RavoToolRun {
    int earnRate = 1;
    std::string todayTimeStr = DayStampOf(engine::Clock::Now());
    bool todayTimeStrFromNetwork = false;
    int adTime = 0;
    bool isFirstIntoGame = true;
};

class RavoTool {
public:
    static std::string DayStamp(const engine::DateTime& date) { return DayStampOf(date); }

    // Every coin gain of the game variables is multiplied by this; 2 while an earn boost runs.
    static constexpr RunField<RavoToolRun, &RavoToolRun::earnRate> EarnRate{};
    // Day stamp of the daily reward keys (today's local date at the start of
    // a run); the network clock replaces it when it answers.
    static constexpr RunField<RavoToolRun, &RavoToolRun::todayTimeStr> TodayTimeStr{};
    // Set while the day stamp is the network clock's: the daily panel then keeps
    // it, and otherwise takes the local date again each time it opens.
    static constexpr RunField<RavoToolRun, &RavoToolRun::todayTimeStrFromNetwork> TodayTimeStrFromNetwork{};
    // Seconds left on the reward countdown.
    static constexpr RunField<RavoToolRun, &RavoToolRun::adTime> ADTime{};
    static constexpr RunField<RavoToolRun, &RavoToolRun::isFirstIntoGame> IsFirstIntoGame{};

    static constexpr std::string_view DailyGiftKeySuffix = "DayReward1";
    static constexpr std::string_view DailyMoneyKeySuffix = "DayReward2";
    static constexpr const char* SoundKey = "SetSound";
    static constexpr const char* VertialKey = "SetVertial";
    static constexpr const char* GraphicsKey = "SetGraphics";

    static void SetGetDailyGift();
    static bool CanShowDailyGift();
    static void SetGetDailyMoney();
    static bool CanShowDailyMoney();

    // The settings store 0 for on and 1 for off, so both default to on.
    static void SetSound(bool on);
    static bool IsSound();
    static void SetVertial(bool on);
    static bool IsVertial();
    // The graphics preset the player chose: 0 auto (the default), 1 low, 2 high.
    static void SetGraphics(engine::GraphicsPreset preset);
    static engine::GraphicsPreset Graphics();

    // Adds coins through the registered IGameVariables (times EarnRate).
    static void AddCoin(int value);

    // The game's haptic call: plays nothing while vibration is switched off.
    static void Vibrate(engine::HapticKind kind);
};

}  // namespace shopfloor
