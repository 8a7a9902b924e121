#pragma once
#include "engine/math/Vector.h"
#include "infrastructure/services/IService.h"

namespace shopfloor {

class IInputService : public IService {
public:
    // x from "Horizontal", y from "Vertical", each in -1..1.
    virtual engine::Vector2 Axis() const = 0;
    // True in the frame in which the on-screen button "Fire" is released.
    virtual bool IsAttackButtonUp() const = 0;
};

}  // namespace shopfloor
