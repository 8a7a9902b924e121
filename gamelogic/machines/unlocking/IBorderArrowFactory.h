#pragma once
#include "infrastructure/services/IService.h"

namespace shopfloor {

class BorderArrow;

// Makes the screen-edge arrows that point at purchase spots and tutorial
// targets. Each arrow belongs to its creator, which destroys it.
class IBorderArrowFactory : public IService {
public:
    virtual BorderArrow* CreateArrow() = 0;
};

}  // namespace shopfloor
