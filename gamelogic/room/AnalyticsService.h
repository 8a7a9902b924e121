#pragma once
// Keeps the number and the wall-clock start of the level being played, for
// level reports. One per run: it survives scene loads and a second one
// destroys its object. A level change reports the finished level and the new
// one as analytics events through the analytics service (the SDK facade) ("Level_Finish_1_Win",
// "Level_Start_2").
#include <string>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class IGameVariables;

class AnalyticsService : public engine::Component {
public:
    static AnalyticsService* Instance() { return _instance->Get(); }

    int LevelNumber() const { return _levelNumber; }
    const engine::DateTime& LevelStartTime() const { return _levelStartTime; }
    // Wall-clock seconds the previous level was played, measured at the last level change.
    double LastLevelPlayTime() const { return _lastLevelPlayTime; }

    void LevelStartEvent(int level);
    void LevelFinishEvent(int level, bool isWin, double playTimeInSeconds);
    static std::string LevelStartEventName(int level);
    static std::string LevelFinishEventName(int level, bool isWin);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLevelNumberChanged(int level);

    struct Run {
        engine::Ref<AnalyticsService> instance;
    };
    static constexpr RunField<Run, &Run::instance> _instance{};

    IGameVariables* _gameVariables = nullptr;
    engine::DateTime _levelStartTime;
    int _levelNumber = 0;
    double _lastLevelPlayTime = 0;
};

}  // namespace shopfloor
