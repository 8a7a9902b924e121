#pragma once
// The earn boost's one expiry: while it runs RavoTool::EarnRate is 2. A new
// boost starts a fresh 180 s from now instead of leaving the earlier reset to
// cut it short. What is left is saved under "Prop_EarnRate_Left" (by Save, and
// at the start and the end) so that a restart resumes it.
#include "engine/routines/Routine.h"
#include "infrastructure/services/RunState.h"

namespace shopfloor {

class EarnRateBoost {
public:
    static constexpr float Duration = 180;
    static constexpr const char* SaveKey = "Prop_EarnRate_Left";

    // EarnRate 2 for `seconds` of game time from now, replacing a pending expiry.
    static void Start(float seconds = Duration);
    // Seconds of the boost left; 0 when none runs.
    static float SecondsLeft();
    static bool Running() { return SecondsLeft() > 0; }
    // Writes what is left to the store.
    static void Save();
    // Takes up a saved boost; otherwise the rate is 1. Called once a run starts.
    static void Resume();
    // Back to rate 1 and no boost (the boost of an earlier world is taken up anew).
    static void Reset();

private:
    static void End();

    struct Run {
        engine::RoutineHandle expiry;
        double endsAt = 0;
        bool running = false;
    };
    static constexpr RunField<Run, &Run::expiry> _expiry{};
    static constexpr RunField<Run, &Run::endsAt> _endsAt{};
    static constexpr RunField<Run, &Run::running> _running{};
};

}  // namespace shopfloor
