#pragma once

namespace shopfloor {

struct Constants {
    // An input axis whose squared length is not above this counts as no input.
    static constexpr float Epsilon = 0.001f;
};

}  // namespace shopfloor
