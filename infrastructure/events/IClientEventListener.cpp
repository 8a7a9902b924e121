/*
 * Names a listener by its dynamic class, because typeid of *this sees the derived type.
 */
#include "infrastructure/events/IClientEventListener.h"

#include <typeinfo>

#include "engine/core/TypeName.h"

namespace shopfloor {

std::string IClientEventListener::ToString() const { return engine::DemangledName(typeid(*this)); }

}  // namespace shopfloor
