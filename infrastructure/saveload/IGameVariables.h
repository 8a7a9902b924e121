#pragma once
// The global counters of a run: level number, coins and extra coins. Each
// change is saved at once and then announced with the new value.
#include "engine/core/Event.h"
#include "infrastructure/services/IService.h"

namespace shopfloor {

class IGameVariables : public IService {
public:
    virtual int LevelNumber() const = 0;
    virtual int CoinsCount() const = 0;
    virtual int ExtraCoinsCount() const = 0;

    engine::Event<int> ChangeLevelNumberEvent;
    engine::Event<int> ChangeCoinsCountEvent;
    engine::Event<int> ChangeExtraCoinsCountEvent;

    virtual void IterateLevelNumber() = 0;
    // A stored level beyond `lastLevel` (the shop's last room) comes down to
    // it, with a warning, saved and announced; called when the rooms load.
    virtual void LimitLevelNumber(int lastLevel) = 0;
    // Adds value × RavoTool::EarnRate, stopping at the 32-bit maximum.
    virtual void AddCoins(int value) = 0;
    // Adds value as it is, whatever the earn rate (what the shop earned while
    // the player was away, which has its own x2), stopping at the 32-bit maximum.
    virtual void GrantCoins(int value) = 0;
    // False, and nothing else, when fewer than `value` coins are there.
    virtual bool TrySpendCoins(int value) = 0;
    virtual void AddExtraCoins(int value) = 0;
    virtual bool TrySpendExtraCoins(int value) = 0;

    virtual void LoadLevelNumber() = 0;
    virtual void SaveLevelNumber() = 0;
    virtual void LoadCoinsCount() = 0;
    virtual void SaveCoinsCount() = 0;
    virtual void LoadExtraCoinsCount() = 0;
    virtual void SaveExtraCoinsCount() = 0;
};

}  // namespace shopfloor
