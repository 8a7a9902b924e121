#pragma once
// Tables of values indexed by an upgrade level (stack sizes, speeds, times).
// A table must have an entry for every level its variable can reach, 0 to
// MaxValue: scene files are refused otherwise, and a level that still falls
// outside (a table filled by code) leaves the previous value in place.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "gamelogic/levels/SaveableVariable.h"

namespace shopfloor {

// For Fields::Check: "" when the table covers the variable's levels.
template <class T>
std::string CheckLevelTable(const std::vector<T>& table, const engine::Ref<SaveableVariable>& variable) {
    if (!variable) return {};  // a missing variable is reported as a required field
    const size_t needed = static_cast<size_t>(variable->MaxValue() < 0 ? 0 : variable->MaxValue()) + 1;
    if (table.size() >= needed) return {};
    return "has " + std::to_string(table.size()) + " entries, but \"" + variable->GetSceneObject().Path() +
           "\" reaches level " + std::to_string(needed - 1) + " (one entry per level from 0 is needed)";
}

// The table's entry for `level`; false, with an error naming the component's
// object and the table, when the table has none.
template <class T>
bool TryGetByLevel(const std::vector<T>& table, int level, T& value, const engine::Component& owner,
                   const char* tableName) {
    if (level >= 0 && static_cast<size_t>(level) < table.size()) {
        value = table[static_cast<size_t>(level)];
        return true;
    }
    engine::Log::Error(engine::ComponentTypeName(owner) + " on \"" + owner.GetSceneObject().Path() + "\": level " +
                       std::to_string(level) + " is outside " + tableName + " (" + std::to_string(table.size()) +
                       " entries); the value stays");
    return false;
}

}  // namespace shopfloor
