#pragma once
// One integer flag of the preferences store, written through at once.
#include <string_view>

#include "engine/store/Prefs.h"

namespace shopfloor::storeflags {

inline void Set(std::string_view key, int value) {
    engine::Prefs::Store().SetInt(key, value);
    engine::Prefs::Store().Flush();
}

inline bool IsZero(std::string_view key) { return engine::Prefs::Store().GetInt(key).value_or(0) == 0; }

}  // namespace shopfloor::storeflags
