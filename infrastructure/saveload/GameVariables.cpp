#include "infrastructure/saveload/GameVariables.h"

#include <limits>
#include <stdexcept>
#include <string>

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

void GameVariables::IterateLevelNumber() { SetLevelNumber(static_cast<long long>(_levelNumber) + 1); }

void GameVariables::AddCoins(int value) {
    Debuger::Log("增加金币：" + std::to_string(value));
    SetCoinsCount(static_cast<long long>(_coinsCount) + static_cast<long long>(value) * RavoTool::EarnRate);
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
    SetExtraCoinsCount(static_cast<long long>(_extraCoinsCount) + value);
}

bool GameVariables::TrySpendExtraCoins(int value) {
    if (value < 0 || _extraCoinsCount < value) return false;
    Debuger::Log("TrySpendExtraCoins:" + std::to_string(value));
    SetExtraCoinsCount(static_cast<long long>(_extraCoinsCount) - value);
    return true;
}

void GameVariables::LoadLevelNumber() { _levelNumber = _saveLoadService.LoadInt(LevelNumberSaveKey, DefaultLevelNumber); }
void GameVariables::SaveLevelNumber() { _saveLoadService.SaveInt(LevelNumberSaveKey, _levelNumber); }
void GameVariables::LoadCoinsCount() { _coinsCount = _saveLoadService.LoadInt(CoinsCountSaveKey, DefaultCoinsCount); }
void GameVariables::SaveCoinsCount() { _saveLoadService.SaveInt(CoinsCountSaveKey, _coinsCount); }
void GameVariables::LoadExtraCoinsCount() {
    _extraCoinsCount = _saveLoadService.LoadInt(ExtraCoinsCountSaveKey, DefaultExtraCoinsCount);
}
void GameVariables::SaveExtraCoinsCount() { _saveLoadService.SaveInt(ExtraCoinsCountSaveKey, _extraCoinsCount); }

}  // namespace shopfloor
