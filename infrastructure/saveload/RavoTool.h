#pragma once
// The names the game reaches its run flags and stored switches by: the run's
// earn rate, day stamp and ad flags (RavoToolRun, in the run state), the
// player's switches (Preferences) and the daily reward flags
// (DailyRewardFlags), each in a header of its own that RavoTool forwards to.
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Graphics.h"
#include "infrastructure/saveload/DailyRewardFlags.h"
#include "infrastructure/saveload/DayStamp.h"
#include "infrastructure/saveload/Preferences.h"
#include "infrastructure/saveload/RavoToolRun.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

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

    static constexpr std::string_view DailyGiftKeySuffix = DailyRewardFlags::DailyGiftKeySuffix;
    static constexpr std::string_view DailyMoneyKeySuffix = DailyRewardFlags::DailyMoneyKeySuffix;
    static constexpr const char* SoundKey = Preferences::SoundKey;
    static constexpr const char* VertialKey = Preferences::VertialKey;
    static constexpr const char* GraphicsKey = Preferences::GraphicsKey;

    static void SetGetDailyGift() { DailyRewardFlags::SetGetDailyGift(); }
    static bool CanShowDailyGift() { return DailyRewardFlags::CanShowDailyGift(); }
    static void SetGetDailyMoney() { DailyRewardFlags::SetGetDailyMoney(); }
    static bool CanShowDailyMoney() { return DailyRewardFlags::CanShowDailyMoney(); }

    static void SetSound(bool on) { Preferences::SetSound(on); }
    static bool IsSound() { return Preferences::IsSound(); }
    static void SetVertial(bool on) { Preferences::SetVertial(on); }
    static bool IsVertial() { return Preferences::IsVertial(); }
    static void SetGraphics(engine::GraphicsPreset preset) { Preferences::SetGraphics(preset); }
    static engine::GraphicsPreset Graphics() { return Preferences::Graphics(); }

    // Adds coins through the registered IGameVariables (times EarnRate).
    static void AddCoin(int value);

    static void Vibrate(engine::HapticKind kind) { Preferences::Vibrate(kind); }
};

}  // namespace shopfloor
