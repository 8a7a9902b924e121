/*
 * Builds both texts afresh on each draw from RoutineHelper's current count and pool total, so the
 * overlay stores no figures and needs no notice when they change.
 */
#include "utils/routines/RoutineHelper_Debuger.h"

#include "utils/routines/RoutineHelper.h"

namespace shopfloor {

RoutineHelper_Debuger::Texts RoutineHelper_Debuger::OverlayTexts() const {
    return {std::to_string(RoutineHelper::RoutineCount()),
            "Pool Total Size: " + std::to_string(RoutineHelper::PoolTotalSize())};
}

void RoutineHelper_Debuger::OnGUI(engine::DebugOverlay& overlay) {
    Texts texts = OverlayTexts();
    overlay.TextBox("Routines", std::move(texts.RoutineCount));
    overlay.TextBox("Wait pools", std::move(texts.PoolTotalSize));
}

}  // namespace shopfloor
