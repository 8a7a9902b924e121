#pragma once
#include <utility>

#include "engine/assets/Fields.h"

namespace shopfloor {

// The kinds of service a station offers; the values match the bubble icons
// of EmotionType (the later rooms' services come after the emotions).
enum class ClientServiceType : int {
    PAY = 0,
    WASH = 1,
    GROOMING = 2,
    MASSAGE = 3,
    TRAINING = 4,
    HAIRCUT = 9,
    SAUNA = 10,
    YOGA = 11,
};

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::ClientServiceType> {
    using E = shopfloor::ClientServiceType;
    static constexpr std::pair<E, const char*> Table[] = {
        {E::PAY, "PAY"},           {E::WASH, "WASH"},       {E::GROOMING, "GROOMING"}, {E::MASSAGE, "MASSAGE"},
        {E::TRAINING, "TRAINING"}, {E::HAIRCUT, "HAIRCUT"}, {E::SAUNA, "SAUNA"},       {E::YOGA, "YOGA"},
    };
};
