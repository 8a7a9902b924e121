#pragma once
// Scene and template files under the assets folder:
//   scenes/<Name>.json        a scene: {"objects": [node, ...]}
//   templates/<path>.json     a template: one node, instantiated by path ("UI/Hud")
//
// A node: {"name", "active", "position", "rotation", "scale",
//          "components": [{"type": "LoadingCurtain", "<field>": value, ...}],
//          "children": [node, ...]}
// or a placed template: {"template": "UI/Hud", "name", "active", "position", ...,
//          "overrides": {"Child/Path#Component": {fields}, "Child/Path": {"active": false}},
//          "components": [...], "children": [...]}
// References are object paths: in a scene, from the scene's top ("Root/Child");
// in a template, from the template's root ("." is the root itself). A field of
// type Ref<SomeComponent> takes that component from the object at the path.
// A text field described as a template path must name an existing template.
//
// Building is all or nothing: a broken file throws AssetError with one line
// naming the file, object, component and field, and nothing of it runs.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"

namespace engine {

class World;

class AssetDatabase {
public:
    AssetDatabase(std::filesystem::path root, const ComponentRegistry& registry);

    const std::filesystem::path& Root() const { return _root; }
    const ComponentRegistry& Registry() const { return _registry; }
    std::filesystem::path ScenePath(std::string_view name) const;
    std::filesystem::path TemplatePath(std::string_view path) const;
    bool HasScene(std::string_view name) const;
    bool HasTemplate(std::string_view path) const;

    // A template's object tree, outside every scene, with no hook run yet.
    std::unique_ptr<SceneObject> BuildTemplate(World& world, std::string_view path);
    // A scene's root objects, outside every scene, with no hook run yet.
    std::vector<std::unique_ptr<SceneObject>> BuildScene(World& world, std::string_view name);
    // Builds the scene in a scratch world and throws what building it would throw.
    void ValidateScene(std::string_view name);

    // Forgets parsed files (after editing them on disk).
    void ClearCache() { _files.clear(); }

private:
    friend class AssetBuilder;
    const Json& LoadFile(const std::filesystem::path& file);

    std::filesystem::path _root;
    const ComponentRegistry& _registry;
    std::map<std::filesystem::path, Json> _files;
};

}  // namespace engine
