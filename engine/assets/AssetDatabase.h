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
// per error (up to kMaxReportedErrors), each naming the file, object,
// component and field, and nothing of it runs. A built scene also passes the
// registry's scene checks (rules that span several objects, such as names
// that must be unique). Files nested deeper than the limits below are refused
// before building goes deeper.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"

namespace engine {

class BuildReport;
class World;

class AssetDatabase {
public:
    // Levels of objects, the objects of placed templates included.
    static constexpr int kMaxObjectDepth = 64;
    // Levels of lists and objects inside one field's value.
    static constexpr int kMaxValueDepth = 32;
    // Objects in one scene or template file (the objects of the templates it
    // places not counted); a file with more is refused.
    static constexpr std::size_t kMaxFileObjects = 100000;
    // Errors reported by one check; the rest are left for the next one.
    static constexpr std::size_t kMaxReportedErrors = 20;

    AssetDatabase(std::filesystem::path root, const ComponentRegistry& registry);

    const std::filesystem::path& Root() const { return _root; }
    const ComponentRegistry& Registry() const { return _registry; }
    std::filesystem::path ScenePath(std::string_view name) const;
    std::filesystem::path TemplatePath(std::string_view path) const;
    bool HasScene(std::string_view name) const;
    bool HasTemplate(std::string_view path) const;
    // Why `path` names no template it can read (a missing file, or one that is not a regular file).
    std::string NoTemplate(std::string_view path) const;

    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // Each scene and template file is read and checked once, on first use,
    // into a resolved form (objects, components with their decoded fields,
    // references as object numbers); building makes objects from that.

    // A template's object tree, outside every scene, with no hook run yet.
    std::unique_ptr<SceneObject> BuildTemplate(World& world, std::string_view path);
    // A scene's root objects, outside every scene, with no hook run yet.
    std::vector<std::unique_ptr<SceneObject>> BuildScene(World& world, std::string_view name);
    // Throws what building the scene would throw; see ValidateRun.
    void ValidateScene(std::string_view name);
    // Checks the scenes and templates, and every template that a field of
    // theirs names (and so on), as the run would build them; throws one
    // AssetError with every error found.
    void ValidateRun(const std::vector<std::string>& scenes, const std::vector<TemplateUse>& templates);

    // Forgets parsed and checked files (after editing them on disk).
    void ClearCache();

    // A file in its checked form (known to the loader only).
    struct CompiledFile;

private:
    friend class AssetBuilder;
    using CompiledFiles = std::map<std::string, std::unique_ptr<const CompiledFile>, std::less<>>;
    struct ParsedFiles;
    const Json& LoadFile(const std::filesystem::path& file);
    // The checked form of a file, read with `world` holding its objects
    // meanwhile; nullptr when it is broken (its errors are in `report`).
    const CompiledFile* CompileTemplate(std::string_view path, World& world, BuildReport& report);
    const CompiledFile* CompileScene(std::string_view name, World& world, BuildReport& report);
    // A file's checked form from `cache`, or read now by `compile`; AssetError
    // with its lines when the file is broken.
    template <class Compile>
    static const CompiledFile& CachedOrCompiled(const CompiledFiles& cache, std::string_view name,
                                                std::string_view kind, Compile compile);
    void Instantiate(const CompiledFile& file, World& world, std::vector<std::unique_ptr<SceneObject>>& roots);

    std::filesystem::path _root;
    const ComponentRegistry& _registry;
    std::unique_ptr<ParsedFiles> _files;
    CompiledFiles _templates;
    CompiledFiles _scenes;
    // Reused by Instantiate.
    std::vector<std::unique_ptr<SceneObject>> _owned;
    std::vector<SceneObject*> _objects;
    std::vector<Component*> _components;
    std::vector<std::unique_ptr<SceneObject>> _roots;  // of a template being made
};

}  // namespace engine
