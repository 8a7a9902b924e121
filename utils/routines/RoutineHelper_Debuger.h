#pragma once
// On-screen counters of the routine toolkit, drawn on the developer overlay
// (a window run with --dev): two boxes, the running-routine count and
// "Pool Total Size: " with the free wait objects.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/DebugOverlay.h"

namespace shopfloor {

class RoutineHelper_Debuger final : public engine::Component, public engine::DebugOverlayDrawer {
public:
    struct Texts {
        std::string RoutineCount;  // the running-routine count
        std::string PoolTotalSize;  // "Pool Total Size: " and the free wait objects
    };

    Texts OverlayTexts() const;
    void OnGUI(engine::DebugOverlay& overlay) override;

protected:
    void OnEnable() override { engine::DebugOverlay::Add(this, this); }
    void OnDisable() override { engine::DebugOverlay::Remove(this, this); }
};

}  // namespace shopfloor
