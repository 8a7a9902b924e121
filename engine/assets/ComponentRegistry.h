#pragma once
// Component types that files may name, with how each reads its fields.
// Every type registers once at start-up (see RegisterEngineComponents and the
// game's own registration list).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // Reads one field into a component of this type; false if the field is unknown.
    std::function<bool(Component&, std::string_view field, const Json&, ReadContext&)> readField;
    // The name of the first required field left without a value, or "".
    std::function<std::string(const Component&)> missingRequired;
    // The first field whose check fails, and the problem; {"", ""} if none.
    std::function<std::pair<std::string, std::string>(const Component&)> invalidField;
};

// A rule over a whole scene, run once the scene is built and its references
// bound (before anything of it runs): "" when the scene is fine, else one
// line naming the objects at fault. The scene is then refused.
using SceneCheck = std::function<std::string(const std::vector<std::unique_ptr<SceneObject>>& roots)>;

class ComponentRegistry {
public:
    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        ComponentType type;
        type.name = name;
        type.create = [] { return std::make_unique<T>(); };
        auto fields = std::make_shared<Fields<T>>();
        if constexpr (requires(Fields<T>& f) { T::Describe(f); }) {
            T::Describe(*fields);
        }
        type.readField = [fields](Component& c, std::string_view field, const Json& value, ReadContext& context) {
            const auto* entry = fields->Find(field);
            if (!entry) return false;
            entry->read(static_cast<T&>(c), value, context);
            return true;
        };
        type.missingRequired = [fields](const Component& c) -> std::string {
            const auto* entry = fields->FirstMissing(static_cast<const T&>(c));
            return entry ? entry->name : std::string();
        };
        type.invalidField = [fields](const Component& c) -> std::pair<std::string, std::string> {
            std::string problem;
            const auto* entry = fields->FirstInvalid(static_cast<const T&>(c), problem);
            return entry ? std::pair{entry->name, problem} : std::pair<std::string, std::string>{};
        };
        _byName[name] = _types.size();
        _byType[std::type_index(typeid(T))] = _types.size();
        _types.push_back(std::move(type));
    }

    const ComponentType* Find(std::string_view name) const {
        auto it = _byName.find(std::string(name));
        return it == _byName.end() ? nullptr : &_types[it->second];
    }
    const ComponentType* Find(const std::type_info& type) const {
        auto it = _byType.find(std::type_index(type));
        return it == _byType.end() ? nullptr : &_types[it->second];
    }
    size_t Count() const { return _types.size(); }

    void AddSceneCheck(SceneCheck check) { _sceneChecks.push_back(std::move(check)); }
    const std::vector<SceneCheck>& SceneChecks() const { return _sceneChecks; }

private:
    std::vector<ComponentType> _types;
    std::unordered_map<std::string, size_t> _byName;
    std::unordered_map<std::type_index, size_t> _byType;
    std::vector<SceneCheck> _sceneChecks;
};

}  // namespace engine
