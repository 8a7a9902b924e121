#include "engine/assets/AssetDatabase.h"

#include <fstream>
#include <sstream>

#include "engine/scene/World.h"

namespace engine {

void FieldCodec<Color>::Read(const Json& v, Color& out, ReadContext&) {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto channel = [&text](size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
            out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
            return;
        }
        throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + v.dump());
    }
    auto f = detail::ReadFloats(v, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
    out = {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

namespace {

// One file being built: its reference scope and the bindings it waits for.
class FileScope : public ReadContext {
public:
    FileScope(std::string file, const AssetDatabase& assets) : file(std::move(file)), _assets(assets) {}

    void DeferReference(std::string path, Binder bind) override {
        _pending.push_back({std::move(path), std::move(bind), where});
    }

    bool HasTemplate(std::string_view path) const override { return _assets.HasTemplate(path); }

    [[noreturn]] void Fail(const std::string& at, const std::string& problem) const {
        throw AssetError(file + ": " + (at.empty() ? "" : at + ": ") + problem);
    }

    SceneObject* Resolve(std::string_view path) const {
        if (templateRoot) {
            if (path.empty() || path == ".") return templateRoot;
            if (path.starts_with("./")) path.remove_prefix(2);
            return templateRoot->Find(path);
        }
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (const auto& root : *sceneRoots) {
            if (root->Name() != first) continue;
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
        return nullptr;
    }

    void BindAll() {
        for (Pending& p : _pending) {
            SceneObject* target = Resolve(p.path);
            if (!target) Fail(p.where, "no object at path \"" + p.path + "\"");
            const std::string problem = p.bind(target);
            if (!problem.empty()) Fail(p.where, problem);
        }
        _pending.clear();
    }

    std::string file;
    std::string where;  // the field being read, for messages
    SceneObject* templateRoot = nullptr;
    const std::vector<std::unique_ptr<SceneObject>>* sceneRoots = nullptr;

private:
    struct Pending {
        std::string path;
        Binder bind;
        std::string where;
    };
    const AssetDatabase& _assets;
    std::vector<Pending> _pending;
};

std::string ObjectAt(const std::string& path) { return "object \"" + path + "\""; }

}  // namespace

class AssetBuilder {
public:
    AssetBuilder(AssetDatabase& db, World& world) : _db(db), _world(world) {}

    std::unique_ptr<SceneObject> BuildTemplate(std::string_view path, const std::string& requestedBy) {
        const std::filesystem::path file = _db.TemplatePath(path);
        for (const std::string& open : _stack) {
            if (open == path) throw AssetError(requestedBy + "template \"" + std::string(path) + "\" contains itself");
        }
        if (!std::filesystem::is_regular_file(file)) {
            throw AssetError(requestedBy + "no template \"" + std::string(path) + "\" (" + file.string() + ")");
        }
        const Json& json = Load(file);
        _stack.emplace_back(path);
        FileScope scope(file.string(), _db);
        auto root = BuildNode(json, scope, "", true);
        _stack.pop_back();
        // Inside a scene, the scene's overrides may still fill required fields;
        // the scene checks every object once it is bound.
        if (_stack.empty() && !_buildingScene) CheckRequired(*root, root->Name(), file.string());
        return root;
    }

    std::vector<std::unique_ptr<SceneObject>> BuildScene(std::string_view name) {
        const std::filesystem::path file = _db.ScenePath(name);
        if (!std::filesystem::is_regular_file(file)) {
            throw AssetError("no scene \"" + std::string(name) + "\" (" + file.string() + ")");
        }
        const Json& json = Load(file);
        FileScope scope(file.string(), _db);
        if (!json.is_object()) scope.Fail("", "a scene file holds an object with \"objects\"");
        for (const auto& [key, value] : json.items()) {
            if (key != "objects") scope.Fail("", "unknown key \"" + key + "\"");
        }
        std::vector<std::unique_ptr<SceneObject>> roots;
        scope.sceneRoots = &roots;
        _buildingScene = true;
        const Json& objects = json.contains("objects") ? json["objects"] : Json::array();
        if (!objects.is_array()) scope.Fail("", "\"objects\" must be a list");
        for (const Json& node : objects) {
            auto object = BuildNode(node, scope, "", false);
            for (const auto& other : roots) {
                if (other->Name() == object->Name()) {
                    scope.Fail(ObjectAt(object->Name()), "two root objects have this name");
                }
            }
            roots.push_back(std::move(object));
        }
        scope.BindAll();
        for (const auto& root : roots) CheckRequired(*root, root->Name(), file.string());
        for (const SceneCheck& check : _db.Registry().SceneChecks()) {
            const std::string problem = check(roots);
            if (!problem.empty()) scope.Fail("", problem);
        }
        return roots;
    }

private:
    const Json& Load(const std::filesystem::path& file) { return _db.LoadFile(file); }

    // Once everything is bound: every required field of every component holds a
    // value, and every checked field passes its check.
    void CheckRequired(const SceneObject& object, const std::string& path, const std::string& file) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component* component = object.ComponentAt(i);
            const ComponentType* type = _db.Registry().Find(typeid(*component));
            if (!type) continue;
            const std::string missing = type->missingRequired(*component);
            if (!missing.empty()) {
                throw AssetError(file + ": " + ObjectAt(path) + ", component " + type->name + ", field \"" + missing +
                                 "\": required, but not set");
            }
            const auto [field, problem] = type->invalidField(*component);
            if (!field.empty()) {
                throw AssetError(file + ": " + ObjectAt(path) + ", component " + type->name + ", field \"" + field +
                                 "\": " + problem);
            }
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            const SceneObject* child = object.Child(i);
            CheckRequired(*child, path + "/" + child->Name(), file);
        }
    }

    // Builds one node. `isFileRoot`: the node is a template file's root, whose
    // references resolve from it.
    std::unique_ptr<SceneObject> BuildNode(const Json& node, FileScope& scope, const std::string& parentPath,
                                           bool isFileRoot) {
        if (!node.is_object()) scope.Fail(parentPath.empty() ? "" : ObjectAt(parentPath), "an object node must be a JSON object");
        static const char* const kKeys[] = {"name", "active", "position", "rotation", "scale",
                                            "components", "children", "template", "overrides"};
        std::string name = node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
        const std::string displayPath = parentPath.empty() ? name : parentPath + "/" + name;
        for (const auto& [key, value] : node.items()) {
            bool known = false;
            for (const char* k : kKeys) known = known || key == k;
            if (!known) scope.Fail(ObjectAt(displayPath), "unknown key \"" + key + "\"");
        }

        std::unique_ptr<SceneObject> object;
        if (node.contains("template")) {
            if (!node["template"].is_string()) scope.Fail(ObjectAt(displayPath), "\"template\" must be a path");
            object = BuildTemplate(node["template"].get<std::string>(), scope.file + ": " + ObjectAt(displayPath) + ": ");
            if (!name.empty()) object->SetName(name);
        } else {
            if (name.empty()) scope.Fail(ObjectAt(parentPath.empty() ? "?" : parentPath + "/?"), "every object needs a \"name\"");
            if (node.contains("overrides")) scope.Fail(ObjectAt(displayPath), "\"overrides\" needs a \"template\"");
            object = _world.CreateDetached(name);
        }
        const std::string path = parentPath.empty() ? object->Name() : parentPath + "/" + object->Name();
        if (isFileRoot) scope.templateRoot = object.get();

        ReadPlacement(node, *object, scope, ObjectAt(path));
        if (node.contains("overrides")) ApplyOverrides(node["overrides"], *object, scope, path);

        if (node.contains("components")) {
            const Json& components = node["components"];
            if (!components.is_array()) scope.Fail(ObjectAt(path), "\"components\" must be a list");
            for (const Json& entry : components) AddComponent(entry, *object, scope, path);
        }
        if (node.contains("children")) {
            const Json& children = node["children"];
            if (!children.is_array()) scope.Fail(ObjectAt(path), "\"children\" must be a list");
            for (const Json& childNode : children) {
                auto child = BuildNode(childNode, scope, path, false);
                _world.AttachChild(std::move(child), object.get());
            }
        }
        if (isFileRoot) scope.BindAll();
        return object;
    }

    void ReadPlacement(const Json& node, SceneObject& object, FileScope& scope, const std::string& at) {
        auto read = [&](const char* key, auto& value) {
            if (!node.contains(key)) return false;
            scope.where = at + ", \"" + key + "\"";
            try {
                FieldCodec<std::decay_t<decltype(value)>>::Read(node[key], value, scope);
            } catch (const FieldError& e) {
                scope.Fail(scope.where, e.what());
            }
            return true;
        };
        bool active = object.ActiveSelf();
        if (read("active", active)) object.SetActive(active);
        Vector3 position = object.LocalPosition();
        if (read("position", position)) object.SetLocalPosition(position);
        Quaternion rotation = object.LocalRotation();
        if (read("rotation", rotation)) object.SetLocalRotation(rotation);
        Vector3 scale = object.LocalScale();
        if (read("scale", scale)) object.SetLocalScale(scale);
        if (node.contains("name") && !node["name"].is_string()) scope.Fail(at, "\"name\" must be a string");
    }

    void ReadFields(const Json& fields, Component& component, const ComponentType& type, FileScope& scope,
                    const std::string& path, bool skipType) {
        for (const auto& [key, value] : fields.items()) {
            if (skipType && key == "type") continue;
            scope.where = ObjectAt(path) + ", component " + type.name + ", field \"" + key + "\"";
            bool known = false;
            try {
                known = type.readField(component, key, value, scope);
            } catch (const FieldError& e) {
                scope.Fail(scope.where, e.what());
            }
            if (!known) scope.Fail(ObjectAt(path) + ", component " + type.name, "unknown field \"" + key + "\"");
        }
    }

    void AddComponent(const Json& entry, SceneObject& object, FileScope& scope, const std::string& path) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            scope.Fail(ObjectAt(path), "each component needs a \"type\"");
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = _db.Registry().Find(typeName);
        if (!type) scope.Fail(ObjectAt(path), "unknown component type \"" + typeName + "\"");
        Component* component = object.AddComponent(type->create());
        ReadFields(entry, *component, *type, scope, path, true);
    }

    void ApplyOverrides(const Json& overrides, SceneObject& root, FileScope& scope, const std::string& rootPath) {
        if (!overrides.is_object()) scope.Fail(ObjectAt(rootPath), "\"overrides\" must be an object");
        // Keys name objects by their names in the template; renames are applied
        // after every other override so that the order of keys does not matter.
        std::vector<std::pair<SceneObject*, std::string>> renames;
        for (const auto& [key, value] : overrides.items()) {
            const size_t hash = key.find('#');
            const std::string objectPart = key.substr(0, hash);
            const std::string componentPart = hash == std::string::npos ? "" : key.substr(hash + 1);
            SceneObject* target = objectPart.empty() || objectPart == "." ? &root : root.Find(objectPart);
            const std::string at = objectPart.empty() ? rootPath : rootPath + "/" + objectPart;
            if (!target) scope.Fail(ObjectAt(rootPath), "override \"" + key + "\": no object \"" + objectPart + "\" in the template");
            if (!value.is_object()) scope.Fail(ObjectAt(at), "override \"" + key + "\" must be an object");
            if (componentPart.empty()) {
                for (const auto& [field, v] : value.items()) {
                    if (field != "active" && field != "position" && field != "rotation" && field != "scale" &&
                        field != "name") {
                        scope.Fail(ObjectAt(at), "override \"" + key + "\": unknown key \"" + field + "\"");
                    }
                }
                ReadPlacement(value, *target, scope, ObjectAt(at));
                if (value.contains("name")) {
                    const Json& name = value["name"];
                    if (!name.is_string() || name.get<std::string>().empty() || name.get<std::string>().find('/') != std::string::npos) {
                        scope.Fail(ObjectAt(at), "override \"" + key + "\": \"name\" must be a name without \"/\"");
                    }
                    renames.emplace_back(target, name.get<std::string>());
                }
                continue;
            }
            const ComponentType* type = _db.Registry().Find(componentPart);
            if (!type) scope.Fail(ObjectAt(at), "unknown component type \"" + componentPart + "\"");
            Component* component = nullptr;
            for (size_t i = 0; i < target->ComponentCount() && !component; ++i) {
                const ComponentType* t = _db.Registry().Find(typeid(*target->ComponentAt(i)));
                if (t == type) component = target->ComponentAt(i);
            }
            if (!component) scope.Fail(ObjectAt(at), "override \"" + key + "\": the object has no " + componentPart);
            ReadFields(value, *component, *type, scope, at, false);
        }
        for (auto& [object, name] : renames) object->SetName(name);
    }

    AssetDatabase& _db;
    World& _world;
    std::vector<std::string> _stack;
    bool _buildingScene = false;
};

AssetDatabase::AssetDatabase(std::filesystem::path root, const ComponentRegistry& registry)
    : _root(std::move(root)), _registry(registry) {}

std::filesystem::path AssetDatabase::ScenePath(std::string_view name) const {
    return _root / "scenes" / (std::string(name) + ".json");
}

std::filesystem::path AssetDatabase::TemplatePath(std::string_view path) const {
    return _root / "templates" / (std::string(path) + ".json");
}

bool AssetDatabase::HasScene(std::string_view name) const { return std::filesystem::is_regular_file(ScenePath(name)); }

bool AssetDatabase::HasTemplate(std::string_view path) const {
    return std::filesystem::is_regular_file(TemplatePath(path));
}

const Json& AssetDatabase::LoadFile(const std::filesystem::path& file) {
    auto it = _files.find(file);
    if (it != _files.end()) return it->second;
    std::ifstream in(file);
    if (!in) throw AssetError(file.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        const size_t bracket = what.find("] ");
        throw AssetError(file.string() + ": not valid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
    return _files.emplace(file, std::move(json)).first->second;
}

std::unique_ptr<SceneObject> AssetDatabase::BuildTemplate(World& world, std::string_view path) {
    AssetBuilder builder(*this, world);
    return builder.BuildTemplate(path, "");
}

std::vector<std::unique_ptr<SceneObject>> AssetDatabase::BuildScene(World& world, std::string_view name) {
    AssetBuilder builder(*this, world);
    return builder.BuildScene(name);
}

void AssetDatabase::ValidateScene(std::string_view name) {
    World scratch;
    BuildScene(scratch, name);
}

}  // namespace engine
