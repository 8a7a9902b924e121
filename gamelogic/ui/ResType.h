#pragma once
#include <utility>

#include "engine/assets/Fields.h"

namespace shopfloor {

// Which counter of the game variables a HUD viewer shows.
enum class ResType { Coin = 0, ExtraCoin = 1 };

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::ResType> {
    static constexpr std::pair<shopfloor::ResType, const char*> Table[] = {
        {shopfloor::ResType::Coin, "Coin"}, {shopfloor::ResType::ExtraCoin, "ExtraCoin"}};
};
