#pragma once
// What the shop earns while the player is away. The save keeps a last-seen
// stamp ("LastSeenTime", whole seconds of the best clock the run had: the
// network's once it answered, else the local one), written every 5 s and when
// the run ends. At the next start, once the network clock has answered or
// given up, the time since the stamp (TimeAway: at least 2 minutes, at most
// the cap) pays the shop's automated income for that time (ShopIncome) times
// `_factor`. The grant waits in the save ("OfflinePendingCoins") with the new
// stamp, in one transaction, and the welcome-back panel offers it; collecting
// credits the coins and clears it in one transaction, so a kill neither loses
// nor doubles it. A grant not collected is offered again at the next start.
//
// `_factor` (0.3) was measured against the autopilot: on the shop of a one-hour
// autopilot run (three assistants and the cashier, seed 1), two more hours of
// autopilot play earned 10,579 coins (1,925 payments of 2, half of that time
// under the earn boost, plus the videos' money), and the estimate is 1.519
// coins a second: 7,200 s × 1.519 × 0.3 = 3,281 coins, 31 % of what the
// autopilot earned (85 % of its 3,850 coins of plain payments).
#include <cstdint>

#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "gamelogic/levels/SaveableVariable.h"
#include "infrastructure/services/RunState.h"
#include "utils/clock/TimeAway.h"

namespace shopfloor {

class IGameVariables;
class ISaveLoadService;

class OfflineEarnings final : public engine::Component {
public:
    static constexpr const char* StampKey = "LastSeenTime";
    static constexpr const char* PendingCoinsKey = "OfflinePendingCoins";
    static constexpr const char* PendingSecondsKey = "OfflinePendingSeconds";
    static constexpr float StampInterval = 5;

    // What this start granted (the headless summary's "offline").
    struct Granted {
        std::int64_t seconds = 0;
        std::int64_t coins = 0;
    };
    static const Granted& ThisRun();

    // The grant has been decided (the clock answered or gave up).
    bool Decided() const { return _decided; }
    const TimeAway& Away() const { return _away; }
    // Coins waiting to be collected, and the time away they are for.
    int PendingCoins() const { return _pendingCoins; }
    int PendingSeconds() const { return _pendingSeconds; }
    // Credits the waiting coins times `multiplier` (1, or 2 after a video),
    // once; false when nothing waits.
    bool Collect(int multiplier);
    // The cap of the time away paid for, with the bought cap levels.
    std::int64_t CapSeconds() const;

    // The one live instance of the main scene, or null.
    static OfflineEarnings* Instance() { return _instance->Get(); }

    static void Describe(engine::Fields<OfflineEarnings>& f);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine DecideWhenClockKnows();
    void Decide();
    void WriteStamp();

    float _factor = 0.3f;
    float _settleTime = 1.5f;
    int _capSeconds = static_cast<int>(TimeAway::DefaultCapSeconds);
    // An optional upgrade that raises the cap by `_capSecondsPerLevel` a level.
    engine::Ref<SaveableVariable> _capLevel;
    int _capSecondsPerLevel = 60 * 60;

    ISaveLoadService* _store = nullptr;
    IGameVariables* _variables = nullptr;
    TimeAway _away;
    bool _decided = false;
    int _pendingCoins = 0;
    int _pendingSeconds = 0;
    float _sinceStamp = 0;
    struct Run {
        engine::Ref<OfflineEarnings> instance;
    };
    static constexpr RunField<Run, &Run::instance> _instance{};
};

}  // namespace shopfloor
