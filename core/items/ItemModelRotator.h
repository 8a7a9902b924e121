#pragma once
// Turns an item model by a random angle about the vertical axis whenever it
// is enabled, so that stacked boxes do not look identical.
#include "engine/scene/Component.h"

namespace shopfloor {

class ItemModelRotator : public engine::Component {
protected:
    void OnEnable() override;
};

}  // namespace shopfloor
