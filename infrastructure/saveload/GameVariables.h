#pragma once
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/saveload/ISaveLoadService.h"

namespace shopfloor {

class GameVariables : public IGameVariables {
public:
    static constexpr const char* LevelNumberSaveKey = "LevelNumber";
    static constexpr const char* CoinsCountSaveKey = "CoinsCount";
    static constexpr const char* ExtraCoinsCountSaveKey = "ExtraCoinsCount";
    static constexpr int DefaultLevelNumber = 1;
    static constexpr int DefaultCoinsCount = 0;
    static constexpr int DefaultExtraCoinsCount = 0;

    // Loads the three counters; raises nothing and saves nothing, but a stored
    // counter below its range (negative coins, a level below 1) is raised into
    // it with a warning and saved so.
    explicit GameVariables(ISaveLoadService& saveLoadService);

    int LevelNumber() const override { return _level.value; }
    int CoinsCount() const override { return _coins.value; }
    int ExtraCoinsCount() const override { return _extraCoins.value; }

    void IterateLevelNumber() override;
    void LimitLevelNumber(int lastLevel) override;
    void AddCoins(int value) override;
    void GrantCoins(int value) override;
    bool TrySpendCoins(int value) override;
    void AddExtraCoins(int value) override;
    bool TrySpendExtraCoins(int value) override;

    void LoadLevelNumber() override;
    void SaveLevelNumber() override;
    void LoadCoinsCount() override;
    void SaveCoinsCount() override;
    void LoadExtraCoinsCount() override;
    void SaveExtraCoinsCount() override;

private:
    // One of the three: its save key, its least value, its event and what it holds.
    struct Counter {
        const char* key;
        int defaultValue;
        int least;  // a stored value below it is raised to it
        engine::Event<int>& changed;
        int value = defaultValue;
        bool atMaximumTold = false;  // the warning that gains stop at the maximum was given
    };

    // A negative value throws std::out_of_range; an equal one does nothing.
    void Set(Counter& counter, long long value);
    // The counter plus `gain`, stopped at the 32-bit maximum (the first time, one warning).
    static long long Saturated(Counter& counter, long long gain);
    // The stored counter, raised to its least (with a warning, saved) when below it.
    void Load(Counter& counter);
    void Save(const Counter& counter);

    ISaveLoadService& _saveLoadService;
    Counter _level{LevelNumberSaveKey, DefaultLevelNumber, DefaultLevelNumber, ChangeLevelNumberEvent};
    Counter _coins{CoinsCountSaveKey, DefaultCoinsCount, 0, ChangeCoinsCountEvent};
    Counter _extraCoins{ExtraCoinsCountSaveKey, DefaultExtraCoinsCount, 0, ChangeExtraCoinsCountEvent};
};

}  // namespace shopfloor
