#pragma once
// Component types that files may name, with how each reads its fields.
// Every type registers once at start-up (see RegisterEngineComponents and the
// game's own registration list).
#include <deque>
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
    // The value of field number `field` of `source` (as the file left it), to
    // be given to another component of this type.
    std::function<std::function<void(Component&)>(const Component& source, size_t field)> snapshotField;
    // The names of the required fields left without a value.
    std::function<std::vector<std::string>(const Component&)> missingRequired;
    // The fields whose checks fail, each with the problem.
    std::function<std::vector<std::pair<std::string, std::string>>(const Component&)> invalidFields;
    // The parts (named children) the component needs and its object lacks, as one problem; "" for none.
    std::function<std::string(const Component&)> missingParts;
};

// A rule over a whole scene, run once the scene is built and its references
// bound (before anything of it runs): "" when the scene is fine, else one
// line naming the objects at fault. The scene is then refused.
using SceneCheck = std::function<std::string(const std::vector<std::unique_ptr<SceneObject>>& roots)>;

class ComponentRegistry {
public:
    template <class T>
    void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        ComponentType type;
        type.name = name;
        type.create = [] { return std::make_unique<T>(); };
        auto fields = std::make_shared<Fields<T>>();
        if constexpr (requires(Fields<T> & f) { T::Describe(f); }) {
            T::Describe(*fields);
        }
        type.readField = [fields](Component& c, std::string_view field, const Json& value, ReadContext& context) {
            const auto* entry = fields->Find(field);
            if (!entry) return false;
            const ReadStep component(
                context, 0, [](void* whole) -> void* { return static_cast<T*>(static_cast<Component*>(whole)); },
                false);
            entry->read(static_cast<T&>(c), value, context);
            return true;
        };
        type.snapshotField = [fields](const Component& source, size_t field) -> std::function<void(Component&)> {
            return [apply = fields->Entries()[field].snapshot(static_cast<const T&>(source))](Component& target) {
                apply(static_cast<T&>(target));
            };
        };
        type.missingRequired = [fields](const Component& c) { return fields->Missing(static_cast<const T&>(c)); };
        type.invalidFields = [fields](const Component& c) { return fields->Invalid(static_cast<const T&>(c)); };
        type.missingParts = [fields](const Component& c) { return fields->MissingParts(static_cast<const T&>(c)); };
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
    std::deque<ComponentType> _types;  // a deque: files read keep pointers to the types
    std::unordered_map<std::string, size_t> _byName;
    std::unordered_map<std::type_index, size_t> _byType;
    std::vector<SceneCheck> _sceneChecks;
};

}  // namespace engine
