#pragma once
// Readable names of C++ types, for log lines.
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

// The demangled name, with namespaces ("shopfloor::EventManager").
std::string DemangledName(const std::type_info& type);
// The class's own name without its namespaces or enclosing classes
// ("shopfloor::Shop" -> "Shop"; template arguments are kept).
std::string ShortTypeName(const std::type_info& type);
// The same cut applied to a demangled name.
std::string_view WithoutScope(std::string_view demangled);

}  // namespace engine
