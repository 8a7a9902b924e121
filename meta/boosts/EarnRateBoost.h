#pragma once
// The earn boost's one expiry: while it runs RavoTool::EarnRate is 2. A new
// boost starts a fresh 180 s from now instead of leaving the earlier reset to
// cut it short. What is left is saved under "Prop_EarnRate_Left" (by Save, and
// at the start and the end) so that a restart resumes it.
#include "engine/routines/Routine.h"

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
    // Back to rate 1 and no boost (a world ends: its routines are gone).
    static void Reset();

private:
    static void End();

    static inline engine::RoutineHandle _expiry;
    static inline double _endsAt = 0;
    static inline bool _running = false;
};

}  // namespace shopfloor
