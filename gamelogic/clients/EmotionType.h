#pragma once

namespace shopfloor {

// What a client's bubble shows. The first five values and the last three are
// the service kinds (ClientServiceType), so a wanted service shows as its own
// icon.
enum class EmotionType : int {
    PAY = 0,
    WASH = 1,
    GROOMING = 2,
    MASSAGE = 3,
    TRAINING = 4,
    HAPPY_1 = 5,
    HAPPY_2 = 6,
    SAD_1 = 7,
    SAD_2 = 8,
    HAIRCUT = 9,
    SAUNA = 10,
    YOGA = 11,
};

}  // namespace shopfloor
