/*
 * Holds the doubled earn rate for a span of game time. Start() sets the rate, the end time and a
 * delayed End(), and the store receives the seconds left rather than the end time, because the
 * clock belongs to the current world. Resume() clears the state and starts again from the stored
 * rest.
 */
#include "meta/boosts/EarnRateBoost.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "infrastructure/debug/Debuger.h"
#include "infrastructure/saveload/ISaveLoadService.h"
#include "infrastructure/saveload/RavoTool.h"
#include "infrastructure/services/AllServices.h"
#include "meta/boosts/Prop.h"
#include "utils/routines/RoutineHelper.h"

namespace shopfloor {

namespace {

double Now() {
    const engine::World* world = engine::World::Current();
    return world ? world->GetTime().time : 0.0;
}

void Store(float left) {
    if (auto* store = AllServices::Container().Single<ISaveLoadService>())
        store->SaveFloat(EarnRateBoost::SaveKey, left);
}

}  // namespace

void EarnRateBoost::Start(float seconds) {
    // The old expiry must go first, or it would end the new boost early: one begun at 0 for 180 s
    // and renewed at 100 would stop at 180 instead of 280.
    if (_running) RoutineHelper::StopRoutine(_expiry);
    RavoTool::EarnRate = 2;
    _running = true;
    _endsAt = Now() + seconds;
    _expiry = RoutineHelper::DelayInvoke([] { End(); }, seconds, false);
    Store(seconds);
    engine::Log::Info("boost: earn rate 2 for " + std::to_string(static_cast<int>(seconds)) + " s");
}

float EarnRateBoost::SecondsLeft() {
    // The time is clamped at 0, as the end time can pass shortly before End() runs.
    const Run& run = RunState<Run>("EarnRateBoost");
    return run.running ? static_cast<float>(std::max(0.0, run.endsAt - Now())) : 0.0f;
}

void EarnRateBoost::Save() {
    // With no boost running the stored value stays as it is, so a save made before Resume() cannot
    // wipe a rest still to be taken up.
    if (_running) Store(SecondsLeft());
}

void EarnRateBoost::Resume() {
    Reset();
    auto* store = AllServices::Container().Single<ISaveLoadService>();
    const float left = store ? Prop::LoadLeft(*store, SaveKey, Duration) : 0;
    if (left > 0) {
        Debuger::Log("双倍收益继续：" + std::to_string(static_cast<int>(left)) + "s");
        Start(std::min(left, Duration));
    }
}

void EarnRateBoost::End() {
    _running = false;
    RavoTool::EarnRate = 1;
    engine::Log::Info("boost: earn rate back to 1");
    // Storing 0 keeps the next start from resuming a finished boost.
    Store(0);
}

// Leaves the stored seconds alone; Resume() reads them right after this call.
void EarnRateBoost::Reset() {
    _running = false;
    _expiry = engine::RoutineHandle{};
    RavoTool::EarnRate = 1;
}

}  // namespace shopfloor
