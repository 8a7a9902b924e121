/*
 * Times levels by the wall clock and turns each change of the level number into a finish event for
 * the old level, then a start event for the new one. Awake keeps one instance for the run and
 * takes the stored level as its baseline without reporting it. The number and start time held here
 * are what the next change is measured against.
 */
#include "gamelogic/room/AnalyticsService.h"

#include <chrono>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "infrastructure/saveload/IGameVariables.h"
#include "infrastructure/services/AllServices.h"
#include "infrastructure/services/IAnalytics.h"

namespace shopfloor {

namespace {
// Seconds between two wall-clock readings.
double SecondsBetween(const engine::DateTime& from, const engine::DateTime& to) {
    using namespace std::chrono;
    // Whole calendar dates are compared, so a span over midnight comes out right: 23:59:50 to
    // 00:00:05 the next day is 15 seconds. A clock set back in between gives a negative result.
    auto point = [](const engine::DateTime& d) {
        const sys_days date = year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)};
        return date + hours{d.hour} + minutes{d.minute} + seconds{d.second} + milliseconds{d.millisecond};
    };
    return duration<double>(point(to) - point(from)).count();
}
}  // namespace

void AnalyticsService::Awake() {
    // A duplicate leaves before it subscribes, so a level change is not reported twice.
    if (_instance->Get() && _instance->Get() != this) {
        GetWorld().Destroy(&GetSceneObject());
        return;
    }
    _instance = this;
    GetWorld().DontDestroyOnLoad(&GetSceneObject());
    _gameVariables = AllServices::Container().Single<IGameVariables>();
    if (!_gameVariables) throw std::logic_error("AnalyticsService needs the game variables service");
    _gameVariables->ChangeLevelNumberEvent.Add(this, &AnalyticsService::OnLevelNumberChanged);
    _levelNumber = _gameVariables->LevelNumber();
    _levelStartTime = engine::Clock::Now();
}

void AnalyticsService::OnDestroy() {
    // Null in a duplicate that Awake turned away, which has nothing to remove.
    if (_gameVariables) _gameVariables->ChangeLevelNumberEvent.Remove(this, &AnalyticsService::OnLevelNumberChanged);
}

void AnalyticsService::OnLevelNumberChanged(int level) {
    // One reading ends the old level and starts the new one, so no time is lost between them.
    const engine::DateTime now = engine::Clock::Now();
    _lastLevelPlayTime = SecondsBetween(_levelStartTime, now);
    // Must run before _levelNumber is overwritten, as it still holds the finished level.
    LevelFinishEvent(_levelNumber, true, _lastLevelPlayTime);
    _levelNumber = level;
    _levelStartTime = now;
    LevelStartEvent(level);
}

std::string AnalyticsService::LevelStartEventName(int level) { return "Level_Start_" + std::to_string(level); }

std::string AnalyticsService::LevelFinishEventName(int level, bool isWin) {
    return "Level_Finish_" + std::to_string(level) + (isWin ? "_Win" : "_Fail");
}

void AnalyticsService::LevelStartEvent(int level) {
    if (IAnalytics* analytics = AllServices::Container().Single<IAnalytics>()) {
        analytics->CustomEvent(LevelStartEventName(level));
    }
}

void AnalyticsService::LevelFinishEvent(int level, bool isWin, double playTimeInSeconds) {
    // The analytics SDK takes event names only.
    (void)playTimeInSeconds;
    if (IAnalytics* analytics = AllServices::Container().Single<IAnalytics>()) {
        analytics->CustomEvent(LevelFinishEventName(level, isWin));
    }
}

}  // namespace shopfloor
