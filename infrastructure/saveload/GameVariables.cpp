#include "infrastructure/saveload/GameVariables.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/saveload/RavoTool.h"

namespace shopfloor {

namespace {

// Sums are taken in 64 bits so that an overflowing counter is refused like a
// negative one instead of wrapping.
int CheckedCounter(long long value, const char* counter) {
    if (value < 0) {
        throw std::out_of_range("value: " + std::string(counter) + " cannot be negative (" + std::to_string(value) +
                                ")");
    }
    if (value > std::numeric_limits<int>::max()) {
        throw std::out_of_range("value: " + std::string(counter) + " does not fit in 32 bits (" +
                                std::to_string(value) + ")");
    }
    return static_cast<int>(value);
}

}  // namespace

GameVariables::GameVariables(ISaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {
    LoadLevelNumber();
    LoadCoinsCount();
    LoadExtraCoinsCount();
}

void GameVariables::SetLevelNumber(long long value) {
    const int checked = CheckedCounter(value, "LevelNumber");
    if (checked == _levelNumber) return;
    _levelNumber = checked;
    SaveLevelNumber();
    ChangeLevelNumberEvent.Raise(_levelNumber);
}

void GameVariables::SetCoinsCount(long long value) {
    const int checked = CheckedCounter(value, "CoinsCount");
    if (checked == _coinsCount) return;
    _coinsCount = checked;
    SaveCoinsCount();
    ChangeCoinsCountEvent.Raise(_coinsCount);
}

void GameVariables::SetExtraCoinsCount(long long value) {
    const int checked = CheckedCounter(value, "ExtraCoinsCount");
    if (checked == _extraCoinsCount) return;
    _extraCoinsCount = checked;
    SaveExtraCoinsCount();
    ChangeExtraCoinsCountEvent.Raise(_extraCoinsCount);
}

long long GameVariables::Saturated(long long value, const char* counter, bool& warned) {
    constexpr int Max = std::numeric_limits<int>::max();
    if (value <= Max) return value;
    if (!warned) {
        warned = true;
        engine::Log::Warning(
            fmt::format("\"{}\" is at its maximum, {}: what is gained beyond it is dropped.", counter, Max));
    }
    return Max;
}

void GameVariables::LimitLevelNumber(int lastLevel) {
    if (lastLevel < DefaultLevelNumber || _levelNumber <= lastLevel) return;
    engine::Log::Warning(fmt::format("Save value \"{}\" is {}, beyond the last room's level: using {}.",
                                     LevelNumberSaveKey, _levelNumber, lastLevel));
    SetLevelNumber(lastLevel);
}

void GameVariables::IterateLevelNumber() { SetLevelNumber(static_cast<long long>(_levelNumber) + 1); }

void GameVariables::AddCoins(int value) {
    if (Debuger::Wanted()) Debuger::Log("增加金币：" + std::to_string(value));
    SetCoinsCount(Saturated(static_cast<long long>(_coinsCount) + static_cast<long long>(value) * RavoTool::EarnRate,
                            CoinsCountSaveKey, _coinsAtMaximumTold));
}

void GameVariables::GrantCoins(int value) {
    if (value <= 0) return;
    if (Debuger::Wanted()) Debuger::Log("增加金币：" + std::to_string(value));
    SetCoinsCount(Saturated(static_cast<long long>(_coinsCount) + value, CoinsCountSaveKey, _coinsAtMaximumTold));
}

// A negative amount would add coins: it is refused like one above the count.
bool GameVariables::TrySpendCoins(int value) {
    if (value < 0 || _coinsCount < value) return false;
    Debuger::Log("花费金币：" + std::to_string(value));
    SetCoinsCount(static_cast<long long>(_coinsCount) - value);
    RavoTool::Vibrate(engine::HapticKind::Selection);
    return true;
}

void GameVariables::AddExtraCoins(int value) {
    Debuger::Log("AddExtraCoins:" + std::to_string(value));
    SetExtraCoinsCount(
        Saturated(static_cast<long long>(_extraCoinsCount) + value, ExtraCoinsCountSaveKey, _extraCoinsAtMaximumTold));
}

bool GameVariables::TrySpendExtraCoins(int value) {
    if (value < 0 || _extraCoinsCount < value) return false;
    Debuger::Log("TrySpendExtraCoins:" + std::to_string(value));
    SetExtraCoinsCount(static_cast<long long>(_extraCoinsCount) - value);
    return true;
}

// A stored counter below its least value would stop every later change; it
// is raised to that value, said once and saved so.
int GameVariables::LoadCounter(const char* key, int defaultValue, int least) {
    const int stored = _saveLoadService.LoadInt(key, defaultValue);
    if (stored >= least) return stored;
    engine::Log::Warning(fmt::format("Save value \"{}\" is {}, below {}: using {}.", key, stored, least, least));
    _saveLoadService.SaveInt(key, least);
    return least;
}

void GameVariables::LoadLevelNumber() {
    _levelNumber = LoadCounter(LevelNumberSaveKey, DefaultLevelNumber, DefaultLevelNumber);
}
void GameVariables::SaveLevelNumber() { _saveLoadService.SaveInt(LevelNumberSaveKey, _levelNumber); }
void GameVariables::LoadCoinsCount() { _coinsCount = LoadCounter(CoinsCountSaveKey, DefaultCoinsCount, 0); }
void GameVariables::SaveCoinsCount() { _saveLoadService.SaveInt(CoinsCountSaveKey, _coinsCount); }
void GameVariables::LoadExtraCoinsCount() {
    _extraCoinsCount = LoadCounter(ExtraCoinsCountSaveKey, DefaultExtraCoinsCount, 0);
}
void GameVariables::SaveExtraCoinsCount() { _saveLoadService.SaveInt(ExtraCoinsCountSaveKey, _extraCoinsCount); }

}  // namespace shopfloor
