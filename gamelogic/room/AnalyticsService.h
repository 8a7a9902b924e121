#pragma once
// Keeps the number and the wall-clock start of the level being played, for
// level reports. One per run: it survives scene loads and a second one
// destroys its object. No analytics backend is attached; the report hooks
// are where one would go.
#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

namespace shopfloor {

class IGameVariables;

class AnalyticsService : public engine::Component {
public:
    static AnalyticsService* Instance() { return _instance.Get(); }

    int LevelNumber() const { return _levelNumber; }
    const engine::DateTime& LevelStartTime() const { return _levelStartTime; }
    // Wall-clock seconds the previous level was played, measured at the last level change.
    double LastLevelPlayTime() const { return _lastLevelPlayTime; }

    void LevelStartEvent(int level);
    void LevelFinishEvent(int level, bool isWin, double playTimeInSeconds);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelNumberChanged(int level);

    static inline engine::Ref<AnalyticsService> _instance;

    IGameVariables* _gameVariables = nullptr;
    engine::DateTime _levelStartTime;
    int _levelNumber = 0;
    double _lastLevelPlayTime = 0;
};

}  // namespace shopfloor
