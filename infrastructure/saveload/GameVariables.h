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

    int LevelNumber() const override { return _levelNumber; }
    int CoinsCount() const override { return _coinsCount; }
    int ExtraCoinsCount() const override { return _extraCoinsCount; }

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
    // A negative value throws std::out_of_range; an equal one does nothing.
    void SetLevelNumber(long long value);
    void SetCoinsCount(long long value);
    void SetExtraCoinsCount(long long value);
    // A sum beyond 32 bits stops at the maximum; the first time, one warning.
    static long long Saturated(long long value, const char* counter, bool& warned);
    // The stored counter, raised to `least` (with a warning, saved) when below it.
    int LoadCounter(const char* key, int defaultValue, int least);

    ISaveLoadService& _saveLoadService;
    int _levelNumber = DefaultLevelNumber;
    int _coinsCount = DefaultCoinsCount;
    int _extraCoinsCount = DefaultExtraCoinsCount;
    bool _coinsAtMaximumTold = false;
    bool _extraCoinsAtMaximumTold = false;
};

}  // namespace shopfloor
