/*
 * Demangles type names through the C++ ABI and trims their scopes in one left-to-right scan.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    if (status != 0 || name == nullptr) return type.name();
    return name.get();
}

std::string_view WithoutScope(std::string_view demangled) {
    // Only a "::" outside template arguments separates scopes.
    size_t start = 0;
    int depth = 0;
    // In "a::Box<b::Item>" the first "::" moves start to 3; the second lies at depth 1 and is
    // passed over, leaving "Box<b::Item>".
    for (size_t i = 0; i < demangled.size(); ++i) {
        const char c = demangled[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < demangled.size() && demangled[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return demangled.substr(start);
}

// The view points into the temporary demangled string, so it must be copied within this same
// expression.
std::string ShortTypeName(const std::type_info& type) { return std::string(WithoutScope(DemangledName(type))); }

}  // namespace engine
