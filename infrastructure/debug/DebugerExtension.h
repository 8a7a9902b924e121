#pragma once
// Logs on behalf of an object, under a tag taken from the object's class.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/TypeName.h"
#include "infrastructure/debug/Debuger.h"

namespace shopfloor {

class DebugerExtension {
public:
    // The object's public field NAME if its class has one, else the class's
    // own name without namespaces.
    template <class T>
    static std::string Tag(const T& obj) {
        if constexpr (requires { obj.NAME; }) {
            return fmt::format("{}", obj.NAME);
        } else {
            return engine::ShortTypeName(typeid(obj));
        }
    }

    // `message` is a format without arguments, as in the tagged Debuger::Log.
    template <class T>
    static void Log(const T& obj, std::string_view message) {
        Debuger::Log(Tag(obj), message);
    }
};

}  // namespace shopfloor
