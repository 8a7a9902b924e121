/*
 * Holds three counters, loaded from the save service on construction and from then on changed
 * through Set, which checks the range, stores, saves and raises the counter's event. Gains of
 * coins and extra coins pass through Saturated first and stop at the 32-bit maximum, while a level
 * step beyond it makes Set throw. The spending methods compare with the count first and answer
 * false instead of throwing.
 */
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

void GameVariables::Set(Counter& counter, long long value) {
    // Checked before anything is assigned, so a refused value leaves the counter, the store and
    // the listeners as they were.
    const int checked = CheckedCounter(value, counter.key);
    if (checked == counter.value) return;
    counter.value = checked;
    Save(counter);
    counter.changed.Raise(counter.value);
}

long long GameVariables::Saturated(Counter& counter, long long gain) {
    constexpr int Max = std::numeric_limits<int>::max();
    // With 2147483600 held and a gain of 100 the sum is 2147483700, so 2147483647 is returned. A
    // negative gain is not limited here; if it takes the sum below zero, Set throws.
    const long long value = static_cast<long long>(counter.value) + gain;
    if (value <= Max) return value;
    if (!counter.atMaximumTold) {
        counter.atMaximumTold = true;
        engine::Log::Warning(
            fmt::format("\"{}\" is at its maximum, {}: what is gained beyond it is dropped.", counter.key, Max));
    }
    // For a counter already at the maximum this equals the held value, so Set neither saves nor
    // raises the event.
    return Max;
}

void GameVariables::LimitLevelNumber(int lastLevel) {
    // A limit below 1 is ignored, since applying it would take the level out of its range. With
    // level 12 and a limit of 10 the level becomes 10.
    if (lastLevel < DefaultLevelNumber || _level.value <= lastLevel) return;
    engine::Log::Warning(fmt::format("Save value \"{}\" is {}, beyond the last room's level: using {}.",
                                     LevelNumberSaveKey, _level.value, lastLevel));
    Set(_level, lastLevel);
}

void GameVariables::IterateLevelNumber() { Set(_level, static_cast<long long>(_level.value) + 1); }

void GameVariables::AddCoins(int value) {
    if (Debuger::Wanted()) Debuger::Log("增加金币：" + std::to_string(value));
    // Multiplied in 64 bits before the limit applies: 1500000000 at rate 2 is 3000000000, too
    // large for an int.
    Set(_coins, Saturated(_coins, static_cast<long long>(value) * RavoTool::EarnRate));
}

void GameVariables::GrantCoins(int value) {
    if (value <= 0) return;
    if (Debuger::Wanted()) Debuger::Log("增加金币：" + std::to_string(value));
    Set(_coins, Saturated(_coins, value));
}

// A negative amount would add coins: it is refused like one above the count.
bool GameVariables::TrySpendCoins(int value) {
    // Past this check the new count lies between 0 and the present one, so it passes Set's range
    // check. Spending 0 succeeds and still vibrates, but saves and announces nothing.
    if (value < 0 || _coins.value < value) return false;
    Debuger::Log("花费金币：" + std::to_string(value));
    Set(_coins, static_cast<long long>(_coins.value) - value);
    RavoTool::Vibrate(engine::HapticKind::Selection);
    return true;
}

void GameVariables::AddExtraCoins(int value) {
    Debuger::Log("AddExtraCoins:" + std::to_string(value));
    // The earn rate does not apply to extra coins.
    Set(_extraCoins, Saturated(_extraCoins, value));
}

bool GameVariables::TrySpendExtraCoins(int value) {
    if (value < 0 || _extraCoins.value < value) return false;
    Debuger::Log("TrySpendExtraCoins:" + std::to_string(value));
    Set(_extraCoins, static_cast<long long>(_extraCoins.value) - value);
    return true;
}

// A stored counter below its least value would stop every later change; it
// is raised to that value, said once and saved so.
void GameVariables::Load(Counter& counter) {
    // A missing key gives the counter's default. The value is assigned directly and not through
    // Set, so loading again replaces the held value without an event.
    const int stored = _saveLoadService.LoadInt(counter.key, counter.defaultValue);
    counter.value = stored;
    if (stored >= counter.least) return;
    engine::Log::Warning(
        fmt::format("Save value \"{}\" is {}, below {}: using {}.", counter.key, stored, counter.least, counter.least));
    _saveLoadService.SaveInt(counter.key, counter.least);
    counter.value = counter.least;
}

void GameVariables::Save(const Counter& counter) { _saveLoadService.SaveInt(counter.key, counter.value); }

void GameVariables::LoadLevelNumber() { Load(_level); }
void GameVariables::SaveLevelNumber() { Save(_level); }
void GameVariables::LoadCoinsCount() { Load(_coins); }
void GameVariables::SaveCoinsCount() { Save(_coins); }
void GameVariables::LoadExtraCoinsCount() { Load(_extraCoins); }
void GameVariables::SaveExtraCoinsCount() { Save(_extraCoins); }

}  // namespace shopfloor
