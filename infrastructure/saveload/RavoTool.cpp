#include "infrastructure/saveload/RavoTool.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"

namespace shopfloor {

namespace {

void SetFlag(std::string_view key, int value) {
    engine::Prefs::Store().SetInt(key, value);
    engine::Prefs::Store().Flush();
}

bool FlagIsZero(std::string_view key) { return engine::Prefs::Store().GetInt(key).value_or(0) == 0; }

std::string TodayKey(std::string_view suffix) { return RavoTool::TodayTimeStr.Get() + std::string(suffix); }

}  // namespace

std::string DayStampOf(const engine::DateTime& date) {
    return std::to_string(date.year) + "_" + std::to_string(date.month) + "_" + std::to_string(date.day);
}

void RavoTool::SetGetDailyGift() { SetFlag(TodayKey(DailyGiftKeySuffix), 1); }
bool RavoTool::CanShowDailyGift() { return FlagIsZero(TodayKey(DailyGiftKeySuffix)); }
void RavoTool::SetGetDailyMoney() { SetFlag(TodayKey(DailyMoneyKeySuffix), 1); }
bool RavoTool::CanShowDailyMoney() { return FlagIsZero(TodayKey(DailyMoneyKeySuffix)); }

void RavoTool::SetSound(bool on) { SetFlag(SoundKey, on ? 0 : 1); }
bool RavoTool::IsSound() { return FlagIsZero(SoundKey); }
void RavoTool::SetVertial(bool on) { SetFlag(VertialKey, on ? 0 : 1); }
bool RavoTool::IsVertial() { return FlagIsZero(VertialKey); }

void RavoTool::SetGraphics(engine::GraphicsPreset preset) { SetFlag(GraphicsKey, static_cast<int>(preset)); }

engine::GraphicsPreset RavoTool::Graphics() {
    const int stored = engine::Prefs::Store().GetInt(GraphicsKey).value_or(0);
    switch (stored) {
        case 1: return engine::GraphicsPreset::Low;
        case 2: return engine::GraphicsPreset::High;
        case 0: return engine::GraphicsPreset::Auto;
        default:
            engine::Log::Warning(std::string("preference \"") + GraphicsKey + "\" holds " + std::to_string(stored) +
                                 ", not a graphics preset (0 auto, 1 low, 2 high): auto is used");
            return engine::GraphicsPreset::Auto;
    }
}

void RavoTool::AddCoin(int value) {
    IGameVariables* gameVariables = AllServices::Container().Single<IGameVariables>();
    if (gameVariables == nullptr) throw std::logic_error("RavoTool::AddCoin: IGameVariables is not registered");
    gameVariables->AddCoins(value);
}

void RavoTool::Vibrate(engine::HapticKind kind) {
    Debuger::Log("====震动====");
    if (!IsVertial()) return;
    engine::Haptics::Play(kind);
}

}  // namespace shopfloor
