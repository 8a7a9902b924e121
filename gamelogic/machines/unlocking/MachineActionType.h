#pragma once
#include <utility>

#include "engine/assets/Fields.h"

namespace shopfloor {

// A step of a machine's life: offered for purchase (OPEN) or built (CREATE).
enum class MachineActionType { NONE = 0, OPEN = 1, CREATE = 2 };

}  // namespace shopfloor

template <>
struct engine::EnumNames<shopfloor::MachineActionType> {
    static constexpr std::pair<shopfloor::MachineActionType, const char*> Table[] = {
        {shopfloor::MachineActionType::NONE, "NONE"},
        {shopfloor::MachineActionType::OPEN, "OPEN"},
        {shopfloor::MachineActionType::CREATE, "CREATE"}};
};
