#pragma once
// On-screen counters of the routine toolkit. The overlay is not drawn yet;
// OverlayTexts gives the two boxes' texts.
#include <string>

#include "engine/scene/Component.h"

namespace shopfloor {

class RoutineHelper_Debuger final : public engine::Component {
public:
    struct Texts {
        std::string RoutineCount;   // the running-routine count
        std::string PoolTotalSize;  // "Pool Total Size: " and the free wait objects
    };

    Texts OverlayTexts() const;
};

}  // namespace shopfloor
