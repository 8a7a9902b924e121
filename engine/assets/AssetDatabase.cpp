/*
 * Turns scene and template JSON into object trees in two stages. On first use AssetBuilder builds
 * real objects with full checks, gathering problems in a BuildReport and a log of what it made in
 * a BuildRecord; Resolve boils both objects and log down to a CompiledFile, cached by name.
 * Instantiate then makes the objects handed to callers by replaying that form, without reading
 * JSON. References between objects are deferred while a file is read and bound once its objects
 * exist. ValidateRun sends scenes and the templates they name through the same path and reports
 * what is wrong.
 */
#include "engine/assets/AssetDatabase.h"

#include "engine/assets/FieldCodecs.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <unordered_map>
#include <set>
#include <sstream>

#include "engine/core/SafeText.h"
#include "engine/scene/World.h"

namespace engine {

void FieldCodec<Color>::Read(const Json& v, Color& out, ReadContext&) {
    if (v.is_string()) {
        const std::string text = v.get<std::string>();
        // Length 7 is '#' and three hex pairs, 9 adds alpha. Testing the digits first means the
        // stoi below cannot fail. "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1.
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
            text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
            auto channel = [&text](size_t at) {
                return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f;
            };
            out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
            return;
        }
        throw FieldError("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + detail::Shown(v));
    }
    auto f = detail::ReadFloats(v, 3, 4, "a colour [r, g, b] or [r, g, b, a]");
    // List values are taken as they stand, without the division by 255 that hex pairs get; a
    // missing fourth value means opaque.
    out = {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

// Thrown once more errors are found than one check reports.
struct TooManyErrors {};

// The errors and template uses found by one check, over every file it builds.
class BuildReport {
public:
    void Add(std::string line) {
        // Counted before the duplicate test, so that a compile comparing Added() before and after
        // notices its own failure even when the same line was reported earlier.
        ++_added;
        for (const std::string& known : _lines) {
            if (known == line) return;  // a template placed twice is broken once
        }
        // Reached only by a new line: with the list full, a repeat still returns quietly above,
        // while a further distinct error ends the whole check by exception.
        if (_lines.size() == AssetDatabase::kMaxReportedErrors) {
            _truncated = true;
            throw TooManyErrors{};
        }
        _lines.push_back(std::move(line));
    }
    void Note(TemplateUse use) {
        for (const TemplateUse& known : _uses) {
            // Path and required component decide sameness; `fits` is not compared. Dropping
            // repeats is also what lets the growing walk in ValidateRun come to an end when
            // templates name each other.
            if (known.path == use.path && known.rootComponent == use.rootComponent) return;
        }
        _uses.push_back(std::move(use));
    }
    const std::vector<TemplateUse>& Uses() const { return _uses; }
    bool Empty() const { return _lines.empty(); }
    // Errors reported so far, those reported before included.
    size_t Added() const { return _added; }

    void ThrowIfAny() {
        if (_lines.empty()) return;
        std::vector<std::string> lines = std::move(_lines);
        if (_truncated) {
            lines.push_back("stopped after " + std::to_string(AssetDatabase::kMaxReportedErrors) +
                            " errors; more follow once these are mended");
        }
        // A moved-from vector is only promised to be in some valid state; clearing it makes
        // Empty() true again. The _added count stays, so it never runs backwards.
        _lines.clear();
        throw AssetError(std::move(lines));
    }

private:
    std::vector<std::string> _lines;
    std::vector<TemplateUse> _uses;
    size_t _added = 0;
    bool _truncated = false;
};

// A file in its checked form: its objects in depth-first order (parents
// before children), each component with its type and the values the file
// gives its fields, and the references between them by object number.
struct AssetDatabase::CompiledFile {
    struct Node {
        std::string name;
        size_t parent = kNone;  // kNone: a root
        bool active = true;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        // The two counts let Instantiate reserve room before anything is attached.
        size_t children = 0;
        size_t components = 0;
    };
    struct Part {
        size_t node = 0;
        const ComponentType* type = nullptr;
        // Each function writes one captured field value into a fresh component. Fields the file
        // never mentions are absent here and keep what create() gives them.
        std::vector<std::function<void(Component&)>> fields;
    };
    // Objects and components are made in the order reading the file made them.
    struct Made {
        bool component = false;
        size_t index = 0;  // of the node or the part
    };
    // Replayed on each new instance. It holds steps and object numbers instead of addresses,
    // because the objects built while compiling are gone by then.
    struct Binding {
        size_t part = 0;
        std::vector<ReadContext::Step> steps;  // from the component to the value bound
        ReadContext::Binder bind;
        size_t target = 0;  // node
    };
    static constexpr size_t kNone = static_cast<size_t>(-1);

    std::string file;  // as messages show it
    std::vector<Node> nodes;
    std::vector<Part> parts;
    std::vector<Made> order;
    std::vector<Binding> bindings;
    std::vector<TemplateUse> uses;  // the templates its fields name
};

// What reading one file (the templates placed in it included) made and left
// to bind, to be kept in the file's checked form.
class BuildRecord {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    struct Binding {
        std::string path;
        std::string where;
        size_t part = kNone;
        // `keys` and `steps` describe the same place twice: keys can be compared, to find bindings
        // that a later read voids, while steps can be run on another component to reach the value.
        std::vector<size_t> keys;  // where the value lives in the component
        std::vector<ReadContext::Step> steps;
        // An address inside the component being built, good for BindAll during this build only.
        void* value = nullptr;
        ReadContext::Binder bind;
        SceneObject* target = nullptr;  // set once bound
        // A void binding is marked and not erased, since parts and FileScope hold indices into the
        // list.
        bool dropped = false;
    };
    // A component made, the fields read into it and the bindings into it.
    struct Part {
        Component* component = nullptr;
        std::vector<size_t> read;
        std::vector<size_t> bindings;
    };
    struct Creation {
        SceneObject* object = nullptr;  // or the part
        size_t part = kNone;
    };

    void Made(SceneObject* object) { made.push_back({object, kNone}); }
    size_t Made(Component* component) {
        const size_t index = parts.size();
        parts.push_back({component, {}, {}});
        // Assignment rather than insertion: should a new component get the address of one already
        // destroyed, the address must lead to the new part.
        _partOf[component] = index;
        made.push_back({nullptr, index});
        return index;
    }
    size_t PartOf(const Component* component) const {
        const auto found = _partOf.find(component);
        return found == _partOf.end() ? kNone : found->second;
    }
    // Field number `entry` of the part is read (again).
    void Read(size_t part, size_t entry) {
        std::vector<size_t>& entries = parts[part].read;
        // Each field is listed once, in the order first read. When a template sets a field and an
        // override sets it again, Resolve takes a single snapshot, of the final value.
        if (std::find(entries.begin(), entries.end(), entry) == entries.end()) entries.push_back(entry);
    }
    // The value at `keys` of the part is read anew: bindings into it are void.
    void Replaced(size_t part, const std::vector<size_t>& keys) {
        for (const size_t i : parts[part].bindings) {
            Binding& b = bindings[i];
            // Matches by prefix. Replacing keys {0, 3} voids bindings at {0, 3} and {0, 3, 1} but
            // not at {0, 4}; replacing {0, 3, 1} leaves the one at {0, 3} alone.
            if (b.keys.size() >= keys.size() && std::equal(keys.begin(), keys.end(), b.keys.begin())) {
                b.dropped = true;
            }
        }
    }
    size_t Defer(Binding binding) {
        const size_t index = bindings.size();
        // The part keeps its own index list so that Replaced need not search the bindings of the
        // whole build.
        if (binding.part != kNone) parts[binding.part].bindings.push_back(index);
        bindings.push_back(std::move(binding));
        return index;
    }

    std::vector<Creation> made;
    std::vector<Part> parts;
    std::vector<Binding> bindings;
    std::vector<TemplateUse> uses;

private:
    std::unordered_map<const Component*, size_t> _partOf;
};

namespace {

// Looks names up by std::string_view without making a string.
struct NameHash {
    using is_transparent = void;
    // A std::string key is hashed through its view, so stored names and looked-up views give equal
    // hashes.
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Whether `file` is a regular file, without throwing for names the system
// refuses to look up (a part over 255 bytes); `problem` then says why.
bool IsRegularFile(const std::filesystem::path& file, std::string* problem = nullptr) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(file, error);
    // A plain missing file leaves `problem` empty, which is how FileProblem tells "not there" from
    // "could not be looked up".
    if (error && problem && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
        *problem = error.message();
    }
    return regular;
}

// The objects a scene or template file describes: the entries of its
// "objects" and "children" lists, and a template's root. Walks without recursing.
size_t CountObjects(const Json& file) {
    // Counts the root of a template, which sits in no list. A template with one child gives 1 + 1
    // = 2; a scene with two objects, one of them with a child, gives 0 + 2 + 1 = 3.
    size_t count = file.is_object() && !file.contains("objects") ? 1 : 0;
    std::vector<const Json*> open{&file};
    while (!open.empty()) {
        const Json* node = open.back();
        open.pop_back();
        if (!node->is_object()) continue;
        for (const char* list : {"objects", "children"}) {
            const auto entries = node->find(list);
            if (entries == node->end() || !entries->is_array()) continue;
            // Entries that are not objects count too, but the walk does not go into them. Objects
            // of a placed template count toward its own file, not this one.
            count += entries->size();
            for (const Json& entry : *entries) open.push_back(&entry);
        }
    }
    return count;
}

// "" when `file` is a regular file; else the line that says why the `kind`
// (scene or template) `name` cannot be read from it.
std::string FileProblem(const char* kind, std::string_view name, const std::filesystem::path& file) {
    std::string problem;
    if (IsRegularFile(file, &problem)) return {};
    std::error_code error;
    const std::string where = ShortPath(file.string());
    // The existence test is made only when the first lookup brought no system error; otherwise
    // that error's text is the better reason and is appended below.
    if (problem.empty() && std::filesystem::exists(file, error)) {
        // A folder, a pipe or a device: there, but nothing to read as a file.
        return std::string(kind) + " " + Quoted(name) + " (" + where + ") is not a regular file";
    }
    return std::string("no ") + kind + " " + Quoted(name) + " (" + where + (problem.empty() ? "" : ": " + problem) +
           ")";
}

// Whether `value` nests lists and objects deeper than `limit` levels; walks
// without recursing, so any depth is safe to ask about.
bool NestedDeeperThan(const Json& value, int limit) {
    if (!value.is_structured()) return false;
    std::vector<std::pair<const Json*, int>> open{{&value, 1}};
    while (!open.empty()) {
        // A copy, so it stays valid after the pop. With limit 1, [1] passes at depth 1, while
        // [[1]] pushes its inner list with depth 2 and is refused. Plain values add no level.
        const auto [v, depth] = open.back();
        open.pop_back();
        if (depth > limit) return true;
        for (const Json& child : *v) {
            if (child.is_structured()) open.emplace_back(&child, depth + 1);
        }
    }
    return false;
}

std::string TooDeepValue() {
    std::string text = "nested deeper than ";
    text += std::to_string(AssetDatabase::kMaxValueDepth);
    text += " levels of lists and objects";
    return text;
}

// One file being built: its reference scope and the bindings it waits for.
class FileScope : public ReadContext {
public:
    FileScope(const std::filesystem::path& path, const AssetDatabase& assets, BuildReport& report, BuildRecord& record)
        : file(ShortPath(path.string())), _assets(assets), _report(report), _record(record) {}
    // After a completed BindAll the pending list is empty and nothing happens here.
    ~FileScope() override {
        // Building stopped before binding: nothing may bind into it later.
        for (const size_t i : _pending) _record.bindings[i].dropped = true;
    }
    // A copy's destructor would mark the pending bindings of the scope it was copied from as
    // dropped.
    FileScope(const FileScope&) = delete;
    FileScope& operator=(const FileScope&) = delete;

    void DeferBinding(std::string path, void* value, Binder bind) override {
        // The message text is made now because `_where` refers to locals of the loop in
        // ReadFields, which are gone when BindAll needs it. The current keys and steps are copied
        // for the same reason: they change as reading goes on.
        _pending.push_back(_record.Defer({std::move(path), _where ? _where() : std::string(), _part, _keys, _steps,
                                          value, std::move(bind), nullptr, false}));
    }

    bool HasTemplate(std::string_view path) const override { return _assets.HasTemplate(path); }
    std::string NoTemplate(std::string_view path) const override { return _assets.NoTemplate(path); }
    void NoteTemplate(TemplateUse use) override {
        // Noted twice on purpose of scope: the record's list goes into the compiled file, so a
        // cached file can repeat its uses, and the report's list feeds the current check.
        _record.uses.push_back(use);
        _report.Note(std::move(use));
    }

    void Enter(std::size_t key, Step step, bool replaces) override {
        // Tested before the push, so size 1 means that one level is open already. The key entered
        // beneath it is the field's entry number, which Resolve later passes to snapshotField.
        if (_part != BuildRecord::kNone && _keys.size() == 1) _record.Read(_part, key);
        _keys.push_back(key);
        _steps.push_back(std::move(step));
        // Runs after the push so that the keys include the value being entered. Only bindings
        // recorded so far are voided; those the new value defers from here on stay.
        if (_part != BuildRecord::kNone && replaces) _record.Replaced(_part, _keys);
    }
    void Leave() override {
        _keys.pop_back();
        _steps.pop_back();
    }
    // Reading goes on with a field of the record's part number `part`
    // (BuildRecord::kNone: of no component); `where` names it for messages.
    void StartField(size_t part, std::function<std::string()> where) {
        _part = part;
        _where = std::move(where);
        // Discards levels that a read ended by an exception may have left open, so each field
        // starts from an empty path.
        _keys.clear();
        _steps.clear();
    }

    // Reports one error and lets building go on.
    void Fail(const std::string& at, const std::string& problem) const {
        // Reads as file, place and problem joined by colons; `at` is empty for problems of the
        // file as a whole. Add may throw TooManyErrors, so a call here does not always return.
        _report.Add(file + ": " + (at.empty() ? "" : at + ": ") + problem);
    }

    SceneObject* Resolve(std::string_view path) const {
        if (templateRoot) {
            // Template paths start at the root and leave out its name: "Arm/Hand" and "./Arm/Hand"
            // find the same object, and "" or "." is the root itself.
            if (path.empty() || path == ".") return templateRoot;
            if (path.starts_with("./")) path.remove_prefix(2);
            return templateRoot->Find(path);
        }
        // Scene paths begin with a root's name: "Player/Arm/Hand" looks up "Player", then finds
        // "Arm/Hand" below it. Without a slash, substr(0, npos) is the whole path and the root
        // itself is the answer.
        const size_t slash = path.find('/');
        const auto root = sceneRootsByName.find(path.substr(0, slash));
        if (root == sceneRootsByName.end()) return nullptr;
        return slash == std::string_view::npos ? root->second : root->second->Find(path.substr(slash + 1));
    }

    void BindAll() {
        // Emptying _pending first keeps the destructor from voiding bindings that succeed below.
        std::vector<size_t> pending = std::move(_pending);
        _pending.clear();
        for (const size_t i : pending) {
            BuildRecord::Binding& b = _record.bindings[i];
            // Its value was read anew since, so the stored address may no longer hold and must not
            // be written through.
            if (b.dropped) continue;
            SceneObject* target = Resolve(b.path);
            if (!target) {
                b.dropped = true;
                Fail(b.where, "no object at path " + Quoted(b.path));
                continue;
            }
            const std::string problem = b.bind(b.value, target);
            if (!problem.empty()) {
                b.dropped = true;
                Fail(b.where, problem);
                continue;
            }
            // Set only after a successful bind. Resolve turns it into an object number and passes
            // over bindings without one.
            b.target = target;
        }
    }

    std::string file;  // as messages show it
    SceneObject* templateRoot = nullptr;
    // A scene's root objects by name, the first of a name when two share it.
    std::unordered_map<std::string, SceneObject*, NameHash, std::equal_to<>> sceneRootsByName;

private:
    const AssetDatabase& _assets;
    BuildReport& _report;
    BuildRecord& _record;
    size_t _part = BuildRecord::kNone;  // the component being read
    std::function<std::string()> _where;  // the field being read, for messages
    std::vector<size_t> _keys;
    std::vector<Step> _steps;
    std::vector<size_t> _pending;  // bindings waiting for BindAll
};

std::string ObjectAt(const std::string& path) { return "object \"" + ShortPath(path) + "\""; }

// A template path as files write it: no control characters (a NUL would make
// the file opened differ from the name checked).
bool IsTemplateName(const std::string& path) {
    for (const char c : path) {
        // Without the cast, bytes of UTF-8 names above 0x7F would be negative where char is
        // signed, and would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    return !path.empty();
}

}  // namespace

// Builds live, detached objects straight from JSON. A node recurses into its children, and a node
// naming a template recurses into that file with the same report and record. One builder serves
// one compile, since its stack, failed fields and scene flag are not reset.
class AssetBuilder {
public:
    AssetBuilder(AssetDatabase& db, World& world, BuildReport& report, BuildRecord& record)
        : _db(db), _world(world), _report(report), _record(record) {}

    // The template's object tree, or nullptr when it cannot be built at all
    // (its errors are in the report). `depth`: the object level of its root.
    std::unique_ptr<SceneObject> BuildTemplate(std::string_view path, const std::string& requestedBy, int depth = 1) {
        const std::string name(path);
        if (!IsTemplateName(name)) {
            _report.Add(requestedBy + "template path " + Quoted(name) + " is empty or holds control characters");
            return nullptr;
        }
        for (const std::string& open : _stack) {
            // The stack holds the templates still being built. If a places b and b places a, the
            // second request for a finds it in [a, b] and stops there, where recursion would not
            // end.
            if (open == path) {
                _report.Add(requestedBy + "template " + Quoted(name) + " contains itself");
                return nullptr;
            }
        }
        // The object depth limit alone does not cover this: a template whose root is itself a
        // placed template adds a file but no object level.
        if (_stack.size() >= static_cast<size_t>(AssetDatabase::kMaxObjectDepth)) {
            _report.Add(requestedBy + "templates placed inside each other deeper than " +
                        std::to_string(AssetDatabase::kMaxObjectDepth) + " levels");
            return nullptr;
        }
        const std::filesystem::path file = _db.TemplatePath(path);
        if (std::string problem = FileProblem("template", name, file); !problem.empty()) {
            _report.Add(requestedBy + problem);
            return nullptr;
        }
        // The pointer stays good while nested templates load further files, because the parsed
        // files sit in a std::map, whose entries do not move on insertion.
        const Json* json = Load(file);
        if (!json) return nullptr;
        _stack.emplace_back(path);
        FileScope scope(file, _db, _report, _record);
        auto root = BuildNode(*json, scope, "", true, depth);
        // Popped before the test below, so that an empty stack there means this was the outermost
        // template; nested ones leave the required-field check to it.
        _stack.pop_back();
        // Inside a scene, the scene's overrides may still fill required fields;
        // the scene checks every object once it is bound.
        if (root && _stack.empty() && !_buildingScene) CheckRequired(*root, root->Name(), scope);
        return root;
    }

    // A broken node is skipped and its siblings are still built, so that one run can report many
    // problems. The roots returned are therefore fit for use only if the report gained no error,
    // which CompileScene tests.
    std::vector<std::unique_ptr<SceneObject>> BuildScene(std::string_view name) {
        std::vector<std::unique_ptr<SceneObject>> roots;
        const std::filesystem::path file = _db.ScenePath(name);
        if (std::string problem = FileProblem("scene", name, file); !problem.empty()) {
            _report.Add(problem);
            return roots;
        }
        const Json* loaded = Load(file);
        if (!loaded) return roots;
        const Json& json = *loaded;
        FileScope scope(file, _db, _report, _record);
        if (!json.is_object()) {
            scope.Fail("", "a scene file holds an object with \"objects\"");
            return roots;
        }
        for (const auto& [key, value] : json.items()) {
            if (key != "objects") scope.Fail("", "unknown key " + Quoted(key));
        }
        // Set before any node is built, since it makes BuildTemplate leave out its own check of
        // required fields.
        _buildingScene = true;
        const auto objects = json.find("objects");
        if (objects == json.end()) return roots;
        if (!objects->is_array()) {
            scope.Fail("", "\"objects\" must be a list");
            return roots;
        }
        for (const Json& node : *objects) {
            auto object = BuildNode(node, scope, "", false, 1);
            if (!object) continue;
            // On a repeated name emplace keeps the first object. The second is reported but still
            // added to the roots, so its own references and fields are checked as well. The stored
            // pointer survives the move below: only the owning handle moves.
            if (!scope.sceneRootsByName.emplace(object->Name(), object.get()).second) {
                scope.Fail(ObjectAt(object->Name()), "two root objects have this name");
            }
            roots.push_back(std::move(object));
        }
        // Waits until all roots exist, so that the first root may refer to the last. References
        // inside placed templates were bound earlier, each against its own template root.
        scope.BindAll();
        for (const auto& root : roots) CheckRequired(*root, root->Name(), scope);
        if (!_report.Empty()) return roots;  // the rules over the whole scene assume sound parts
        for (const SceneCheck& check : _db.Registry().SceneChecks()) {
            const std::string found = check(roots);
            if (!found.empty()) scope.Fail("", found);
        }
        return roots;
    }

private:
    std::unique_ptr<SceneObject> Create(const std::string& name) {
        auto object = _world.CreateDetached(name);
        // Recorded before the object gets components, so the log lists an object ahead of its
        // parts. Instantiate depends on that order.
        _record.Made(object.get());
        return object;
    }

    // The parsed file, or nullptr with the problem reported.
    const Json* Load(const std::filesystem::path& file) {
        try {
            return &_db.LoadFile(file);
        } catch (const AssetError& e) {
            _report.Add(e.what());
            return nullptr;
        }
    }

    // Once everything is bound: every required field of every component holds a
    // value, every checked field passes its check, and every part it needs is there.
    void CheckRequired(const SceneObject& object, const std::string& path, const FileScope& scope) {
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            const Component* component = object.ComponentAt(i);
            // typeid of the dereferenced component gives its actual class, by which the registry
            // knows it.
            const ComponentType* type = _db.Registry().Find(typeid(*component));
            if (!type) continue;
            const std::vector<std::string> missingFields = type->missingRequired(*component);
            const std::vector<std::pair<std::string, std::string>> invalidFields = type->invalidFields(*component);
            const std::string missingParts = type->missingParts(*component);
            if (missingFields.empty() && invalidFields.empty() && missingParts.empty()) continue;
            const std::string at = ObjectAt(path) + ", component " + type->name;
            for (const std::string& missing : missingFields) {
                // The key must be put together just as ReadFields does it: object, component and
                // field text run together. If the two differed, a field that failed to read would
                // be reported a second time as not set.
                if (_failedFields.contains(at + missing)) continue;  // reported as it was read
                scope.Fail(at + ", field " + Quoted(missing), "required, but not set");
            }
            for (const auto& [field, problem] : invalidFields) {
                if (_failedFields.contains(at + field)) continue;
                scope.Fail(at + ", field " + Quoted(field), problem);
            }
            if (!missingParts.empty()) scope.Fail(at, missingParts);
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) {
            const SceneObject* child = object.Child(i);
            CheckRequired(*child, path + "/" + child->Name(), scope);
        }
    }

    // Builds one node, or returns nullptr when it cannot become an object (its
    // errors are reported). `isFileRoot`: the node is a template file's root,
    // whose references resolve from it. `depth`: its level of objects.
    std::unique_ptr<SceneObject> BuildNode(const Json& node, FileScope& scope, const std::string& parentPath,
                                           bool isFileRoot, int depth) {
        if (!node.is_object()) {
            scope.Fail(parentPath.empty() ? "" : ObjectAt(parentPath), "an object node must be a JSON object");
            return nullptr;
        }
        // Empty when the name is absent or not a string. That is allowed for a placed template,
        // whose root brings its own name.
        const std::string name =
            node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
        const std::string displayPath = parentPath.empty() ? name : parentPath + "/" + name;
        CheckNodeKeys(node, scope, displayPath);
        bool placedTemplate = false;
        std::unique_ptr<SceneObject> object = MakeNodeObject(node, scope, parentPath, name, depth, placedTemplate);
        if (!object) return nullptr;
        // Taken from the object rather than the JSON, since an unnamed node may have got its name
        // from its template.
        const std::string path = parentPath.empty() ? object->Name() : parentPath + "/" + object->Name();
        // Must be set before BindAll below, which resolves the file's references from it.
        if (isFileRoot) scope.templateRoot = object.get();

        ReadPlacement(node, *object, scope, path);
        // Comes before the node's own components and children are added, so override keys can
        // reach only what the template made. It follows ReadPlacement, so an override of the
        // root's position beats the node's own "position".
        if (placedTemplate && node.contains("overrides")) ApplyOverrides(node["overrides"], *object, scope, path);

        if (node.contains("components")) AddComponents(node["components"], *object, scope, path);
        if (node.contains("children")) BuildChildren(node["children"], *object, scope, path, depth);
        // By now the children are attached and can be found by path. Nodes of a scene, and nodes
        // below a root, wait for the bind of their file.
        if (isFileRoot) scope.BindAll();
        return object;
    }

    void CheckNodeKeys(const Json& node, FileScope& scope, const std::string& displayPath) {
        static const char* const kKeys[] = {"name",       "active",   "position", "rotation", "scale",
                                            "components", "children", "template", "overrides"};
        for (const auto& [key, value] : node.items()) {
            bool known = false;
            for (const char* k : kKeys) known = known || key == k;
            if (!known) scope.Fail(ObjectAt(displayPath), "unknown key " + Quoted(key));
        }
    }

    // The node's object: its template placed, or a new object of its name;
    // nullptr when a plain node has no name.
    std::unique_ptr<SceneObject> MakeNodeObject(const Json& node, FileScope& scope, const std::string& parentPath,
                                                const std::string& name, int depth, bool& placedTemplate) {
        const std::string displayPath = parentPath.empty() ? name : parentPath + "/" + name;
        if (!node.contains("template")) {
            if (name.empty()) {
                // "?" stands where the missing name would be, so the message still shows which
                // parent holds the node.
                scope.Fail(ObjectAt(parentPath.empty() ? "?" : parentPath + "/?"), "every object needs a \"name\"");
                return nullptr;
            }
            if (node.contains("overrides")) scope.Fail(ObjectAt(displayPath), "\"overrides\" needs a \"template\"");
            return Create(name);
        }
        std::unique_ptr<SceneObject> object;
        if (!node["template"].is_string()) {
            scope.Fail(ObjectAt(displayPath), "\"template\" must be a path");
        } else {
            // The depth is passed unchanged because the template's root takes the node's place
            // instead of hanging below it. The prefix makes an error in finding the template name
            // the file and object that asked for it.
            object = BuildTemplate(node["template"].get<std::string>(),
                                   scope.file + ": " + ObjectAt(displayPath) + ": ", depth);
            // Stays false for a broken template, so that its overrides are not each reported for
            // missing their target.
            placedTemplate = object != nullptr;
        }
        // A broken template still lets the node's own parts be checked.
        if (!object) object = Create(name.empty() ? "?" : name);
        // A name on the node renames the template's root.
        if (!name.empty()) object->SetName(name);
        return object;
    }

    void AddComponents(const Json& components, SceneObject& object, FileScope& scope, const std::string& path) {
        if (!components.is_array()) {
            scope.Fail(ObjectAt(path), "\"components\" must be a list");
            return;
        }
        for (const Json& entry : components) AddComponent(entry, object, scope, path);
    }

    void BuildChildren(const Json& children, SceneObject& object, FileScope& scope, const std::string& path,
                       int depth) {
        if (!children.is_array()) {
            scope.Fail(ObjectAt(path), "\"children\" must be a list");
        } else if (!children.empty() && depth >= AssetDatabase::kMaxObjectDepth) {
            // Children would sit at depth + 1, so a node on the last level may have an empty list
            // but no entries. The list is skipped whole, with one error.
            scope.Fail(ObjectAt(path),
                       "objects nested deeper than " + std::to_string(AssetDatabase::kMaxObjectDepth) + " levels");
        } else {
            for (const Json& childNode : children) {
                auto child = BuildNode(childNode, scope, path, false, depth + 1);
                // A null child has already been reported and is left out.
                if (child) _world.AttachChild(std::move(child), &object);
            }
        }
    }

    // `path`: the object's, for messages.
    void ReadPlacement(const Json& node, SceneObject& object, FileScope& scope, const std::string& path) {
        // Picks the codec from the type of `value`, so one reader serves the flag, the vectors and
        // the rotation. It returns true only after a complete read, and the setters below run only
        // then: a bad value leaves the object as it was.
        auto read = [&](const char* key, auto& value) {
            if (!node.contains(key)) return false;
            const auto where = [&] { return ObjectAt(path) + ", \"" + key + "\""; };
            const Json& v = node[key];
            // Tested before the codec sees the value, so that no codec has to cope with unlimited
            // nesting.
            if (NestedDeeperThan(v, AssetDatabase::kMaxValueDepth)) {
                scope.Fail(where(), TooDeepValue());
                return false;
            }
            try {
                FieldCodec<std::decay_t<decltype(value)>>::Read(v, value, scope);
            } catch (const FieldError& e) {
                scope.Fail(where(), e.what());
                return false;
            }
            return true;
        };
        // Starting from the object's current state matters for templates: a key the node leaves
        // out keeps what the template set.
        bool active = object.ActiveSelf();
        if (read("active", active)) object.SetActive(active);
        Vector3 position = object.LocalPosition();
        if (read("position", position)) object.SetLocalPosition(position);
        Quaternion rotation = object.LocalRotation();
        if (read("rotation", rotation)) object.SetLocalRotation(rotation);
        Vector3 scale = object.LocalScale();
        if (read("scale", scale)) object.SetLocalScale(scale);
        if (node.contains("name") && !node["name"].is_string()) scope.Fail(ObjectAt(path), "\"name\" must be a string");
    }

    void ReadFields(const Json& fields, Component& component, const ComponentType& type, FileScope& scope,
                    const std::string& path, bool skipType) {
        // For a component that came with a template this finds the part logged when the template
        // was built, as nested files share one record. An override is thus recorded on the same
        // part as the value it replaces.
        const size_t part = _record.PartOf(&component);
        // Messages are made only when needed: most fields read fine.
        const auto at = [&] { return ObjectAt(path) + ", component " + type.name; };
        for (const auto& [key, value] : fields.items()) {
            // In a "components" entry "type" chooses the component and is no field. Overrides pass
            // false, so there it is looked up like any other key.
            if (skipType && key == "type") continue;
            const auto where = [&, &key = key] { return at() + ", field " + Quoted(key); };
            if (NestedDeeperThan(value, AssetDatabase::kMaxValueDepth)) {
                _failedFields.insert(at() + key);
                scope.Fail(where(), TooDeepValue());
                continue;
            }
            bool known = false;
            // Tells the scope which part the reads belong to. It is reset after the field on both
            // paths, because `where` refers to variables of this loop turn.
            scope.StartField(part, where);
            try {
                known = type.readField(component, key, value, scope);
            } catch (const FieldError& e) {
                scope.StartField(BuildRecord::kNone, {});
                // Remembered so that CheckRequired does not follow up with "not set" for the same
                // field.
                _failedFields.insert(at() + key);
                scope.Fail(where(), e.what());
                continue;
            }
            scope.StartField(BuildRecord::kNone, {});
            // Reported against the component and not entered in _failedFields: no required field
            // can bear this name.
            if (!known) scope.Fail(at(), "unknown field " + Quoted(key));
        }
    }

    void AddComponent(const Json& entry, SceneObject& object, FileScope& scope, const std::string& path) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            scope.Fail(ObjectAt(path), "each component needs a \"type\"");
            return;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const ComponentType* type = _db.Registry().Find(typeName);
        if (!type) {
            scope.Fail(ObjectAt(path), "unknown component type " + Quoted(typeName));
            return;
        }
        Component* component = object.AddComponent(type->create());
        // Logged before its fields are read, since ReadFields looks the part up by the component's
        // address.
        _record.Made(component);
        ReadFields(entry, *component, *type, scope, path, true);
    }

    void ApplyOverrides(const Json& overrides, SceneObject& root, FileScope& scope, const std::string& rootPath) {
        if (!overrides.is_object()) {
            scope.Fail(ObjectAt(rootPath), "\"overrides\" must be an object");
            return;
        }
        // Keys name objects by their names in the template; renames are applied
        // after every other override so that the order of keys does not matter.
        std::vector<std::pair<SceneObject*, std::string>> renames;
        for (const auto& [key, value] : overrides.items()) {
            const size_t hash = key.find('#');
            // "Arm/Hand#Light" splits into object "Arm/Hand" and component "Light"; "#Light" means
            // that component on the root; "Arm" alone, where substr(0, npos) takes the whole key,
            // means the object itself.
            const std::string objectPart = key.substr(0, hash);
            const std::string componentPart = hash == std::string::npos ? "" : key.substr(hash + 1);
            SceneObject* target = objectPart.empty() || objectPart == "." ? &root : root.Find(objectPart);
            std::string at = rootPath;
            if (!objectPart.empty()) at.append("/").append(objectPart);
            if (!target) {
                scope.Fail(ObjectAt(rootPath),
                           "override " + Quoted(key) + ": no object " + Quoted(objectPart) + " in the template");
                // A bad key costs only its own override; the remaining ones are still applied and
                // checked.
                continue;
            }
            if (!value.is_object()) {
                scope.Fail(ObjectAt(at), "override " + Quoted(key) + " must be an object");
                continue;
            }
            if (componentPart.empty()) {
                OverrideObject(key, value, *target, scope, at, renames);
            } else {
                OverrideComponent(key, componentPart, value, *target, scope, at);
            }
        }
        for (auto& [object, name] : renames) object->SetName(name);
    }

    // An override of the object itself: its placement now, its name with the renames.
    void OverrideObject(const std::string& key, const Json& value, SceneObject& target, FileScope& scope,
                        const std::string& at, std::vector<std::pair<SceneObject*, std::string>>& renames) {
        for (const auto& [field, v] : value.items()) {
            if (field != "active" && field != "position" && field != "rotation" && field != "scale" &&
                field != "name") {
                scope.Fail(ObjectAt(at), "override " + Quoted(key) + ": unknown key " + Quoted(field));
            }
        }
        ReadPlacement(value, target, scope, at);
        if (!value.contains("name")) return;
        const Json& name = value["name"];
        // A slash would be taken for a separator when paths are looked up, so an object named
        // "a/b" could not be reached.
        if (!name.is_string() || name.get<std::string>().empty() ||
            name.get<std::string>().find('/') != std::string::npos) {
            scope.Fail(ObjectAt(at), "override " + Quoted(key) + ": \"name\" must be a name without \"/\"");
        } else {
            // Kept back until all keys are handled, as a new name applied now would hide the
            // object from later keys.
            renames.emplace_back(&target, name.get<std::string>());
        }
    }

    void OverrideComponent(const std::string& key, const std::string& componentPart, const Json& value,
                           SceneObject& target, FileScope& scope, const std::string& at) {
        const ComponentType* type = _db.Registry().Find(componentPart);
        if (!type) {
            scope.Fail(ObjectAt(at), "unknown component type " + Quoted(componentPart));
            return;
        }
        Component* component = nullptr;
        for (size_t i = 0; i < target.ComponentCount() && !component; ++i) {
            Component* candidate = target.ComponentAt(i);
            const ComponentType* t = _db.Registry().Find(typeid(*candidate));
            // Both sides come from the registry, so comparing the pointers compares the types. The
            // loop stops at the first match, which makes the first component of a type the one an
            // override changes.
            if (t == type) component = candidate;
        }
        if (!component) {
            scope.Fail(ObjectAt(at), "override " + Quoted(key) + ": the object has no " + ShortToken(componentPart));
            return;
        }
        ReadFields(value, *component, *type, scope, at, false);
    }

    AssetDatabase& _db;
    World& _world;
    BuildReport& _report;
    BuildRecord& _record;
    // Templates being built, outermost first. It serves the self-containment test, the nesting
    // limit and the question whether a template is the outermost.
    std::vector<std::string> _stack;
    std::set<std::string> _failedFields;  // object, component and field of fields that failed to read
    bool _buildingScene = false;
};

// Parsed JSON by path. References into it are held during a build, which a container that moves
// its entries would break.
struct AssetDatabase::ParsedFiles {
    std::map<std::filesystem::path, Json> byPath;
};

AssetDatabase::AssetDatabase(std::filesystem::path root, const ComponentRegistry& registry)
    : _root(std::move(root)), _registry(registry), _files(std::make_unique<ParsedFiles>()) {}

std::filesystem::path AssetDatabase::ScenePath(std::string_view name) const {
    // The ending is added as text, so a dot in the name survives: "level.1" becomes
    // "level.1.json".
    return _root / "scenes" / (std::string(name) + ".json");
}

std::filesystem::path AssetDatabase::TemplatePath(std::string_view path) const {
    return _root / "templates" / (std::string(path) + ".json");
}

bool AssetDatabase::HasScene(std::string_view name) const { return IsRegularFile(ScenePath(name)); }

bool AssetDatabase::HasTemplate(std::string_view path) const {
    // The name is checked first, so that a name with control characters never reaches the file
    // system.
    return IsTemplateName(std::string(path)) && IsRegularFile(TemplatePath(path));
}

std::string AssetDatabase::NoTemplate(std::string_view path) const {
    if (!IsTemplateName(std::string(path))) return "no template " + Quoted(path);
    // Gives "" when the template is there.
    return FileProblem("template", path, TemplatePath(path));
}

const Json& AssetDatabase::LoadFile(const std::filesystem::path& file) {
    // The key is the path as spelled; two spellings of one file would be parsed and kept
    // separately.
    auto it = _files->byPath.find(file);
    if (it != _files->byPath.end()) return it->second;
    const std::string shown = ShortPath(file.string());
    std::ifstream in(file);
    // This and the throws below come before the file is stored, so a failed load is not remembered
    // and the next request reads the file again.
    if (!in) throw AssetError(shown + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const Json::exception& e) {
        // Syntax errors, and numbers beyond double range (an out_of_range error).
        std::string what = e.what();
        // Cuts off the library's bracketed tag: "[tag] text" becomes "text", the 2 skipping the
        // bracket and the blank. A message without one stays whole.
        const size_t bracket = what.find("] ");
        if (bracket != std::string::npos) what = what.substr(bracket + 2);
        throw AssetError(shown + ": not valid JSON: " + ShortToken(what, 2 * kQuotedTokenLength));
    }
    if (const size_t objects = CountObjects(json); objects > kMaxFileObjects) {
        throw AssetError(shown + ": " + std::to_string(objects) + " objects, more than the " +
                         std::to_string(kMaxFileObjects) + " one file may hold");
    }
    return _files->byPath.emplace(file, std::move(json)).first->second;
}

namespace {

// The checked form of a file whose objects are `roots`, as `record` saw them made.
std::unique_ptr<AssetDatabase::CompiledFile> Resolve(const ComponentRegistry& registry, std::string file,
                                                     const std::vector<const SceneObject*>& roots,
                                                     const BuildRecord& record) {
    using Compiled = AssetDatabase::CompiledFile;
    auto compiled = std::make_unique<Compiled>();
    compiled->file = std::move(file);
    std::unordered_map<const SceneObject*, size_t> nodes;
    // Compiled and recorded numbers can differ, as parts whose object is not in the tree are left
    // out. Such parts keep kNone, and their bindings are passed over further down.
    std::vector<size_t> parts(record.parts.size(), Compiled::kNone);  // compiled part of each record part
    // Depth first, parents before children, as the objects hang.
    std::vector<std::pair<const SceneObject*, size_t>> open;
    // Pushed in reverse because the last one pushed is popped first: for roots A and B, A comes
    // out, then everything below A, then B. The children are pushed the same way, which keeps
    // siblings in order.
    for (size_t i = roots.size(); i-- > 0;) open.emplace_back(roots[i], Compiled::kNone);
    while (!open.empty()) {
        const auto [object, parent] = open.back();
        open.pop_back();
        const size_t index = compiled->nodes.size();
        // The number of an object is its place in the walk, so a parent's number is smaller than
        // those of its children.
        nodes[object] = index;
        compiled->nodes.push_back({object->Name(), parent, object->ActiveSelf(), object->LocalPosition(),
                                   object->LocalRotation(), object->LocalScale(), object->ChildCount(),
                                   object->ComponentCount()});
        for (size_t i = object->ChildCount(); i-- > 0;) open.emplace_back(object->Child(i), index);
    }
    // Follows the log, not the walk above: `order` holds creation order and `nodes` holds tree
    // order, and entries of the first point into the second.
    for (const BuildRecord::Creation& made : record.made) {
        if (made.object) {
            const auto node = nodes.find(made.object);
            if (node != nodes.end()) compiled->order.push_back({false, node->second});
            continue;
        }
        const BuildRecord::Part& read = record.parts[made.part];
        const auto node = nodes.find(&read.component->GetSceneObject());
        if (node == nodes.end()) continue;
        Compiled::Part part;
        part.node = node->second;
        part.type = registry.Find(typeid(*read.component));
        if (!part.type) throw std::logic_error("a component of no registered type was read from " + compiled->file);
        part.fields.reserve(read.read.size());
        // Captured after all overrides and bindings, so it holds the final values, and only of
        // fields that were read from a file.
        for (const size_t field : read.read) part.fields.push_back(part.type->snapshotField(*read.component, field));
        parts[made.part] = compiled->parts.size();
        compiled->order.push_back({true, compiled->parts.size()});
        compiled->parts.push_back(std::move(part));
    }
    for (const BuildRecord::Binding& b : record.bindings) {
        // A dropped or unbound reference has nothing to replay, and one outside any component has
        // no part to start from.
        if (b.dropped || !b.target || b.part == BuildRecord::kNone) continue;
        const auto target = nodes.find(b.target);
        if (parts[b.part] == Compiled::kNone || target == nodes.end()) continue;
        compiled->bindings.push_back({parts[b.part], b.steps, b.bind, target->second});
    }
    // Kept so that a cached file can still tell a later report which templates it needs.
    compiled->uses = record.uses;
    return compiled;
}

}  // namespace

// Defined here, where ParsedFiles and CompiledFile are complete types; a unique_ptr needs that to
// delete what it owns.
AssetDatabase::~AssetDatabase() = default;

// Drops parsed and compiled forms together, so the next request reads the files anew. References
// and pointers from LoadFile or the Compile methods are void afterwards, so this must not run
// during a build.
void AssetDatabase::ClearCache() {
    _files->byPath.clear();
    _templates.clear();
    _scenes.clear();
}

const AssetDatabase::CompiledFile* AssetDatabase::CompileTemplate(std::string_view path, World& world,
                                                                  BuildReport& report) {
    if (const auto known = _templates.find(path); known != _templates.end()) {
        // Needed on a cache hit too: each report starts empty, and ValidateRun finds further
        // templates only through the uses noted in it.
        for (const TemplateUse& use : known->second->uses) report.Note(use);
        return known->second.get();
    }
    // The report may already hold errors of other files, so success is judged by whether this
    // number changes, not by the report being empty.
    const size_t errors = report.Added();
    BuildRecord record;
    AssetBuilder builder(*this, world, report, record);
    std::unique_ptr<SceneObject> root = builder.BuildTemplate(path, "");
    // With any new error nothing is cached, and the next request compiles again. It also means
    // Resolve sees only builds in which no recorded object was thrown away for an error.
    if (!root || report.Added() != errors) return nullptr;
    // The record points into the tree under `root`, which must therefore live until Resolve is
    // done; it is destroyed when this method returns.
    auto compiled = Resolve(_registry, ShortPath(TemplatePath(path).string()), {root.get()}, record);
    // The cache owns the compiled file through a pointer, so its address holds when more entries
    // are added.
    return _templates.emplace(std::string(path), std::move(compiled)).first->second.get();
}

const AssetDatabase::CompiledFile* AssetDatabase::CompileScene(std::string_view name, World& world,
                                                               BuildReport& report) {
    if (const auto known = _scenes.find(name); known != _scenes.end()) {
        for (const TemplateUse& use : known->second->uses) report.Note(use);
        return known->second.get();
    }
    const size_t errors = report.Added();
    BuildRecord record;
    AssetBuilder builder(*this, world, report, record);
    const std::vector<std::unique_ptr<SceneObject>> roots = builder.BuildScene(name);
    if (report.Added() != errors) return nullptr;
    std::vector<const SceneObject*> shown;
    shown.reserve(roots.size());
    // Resolve gets plain pointers; `roots` goes on owning the objects until the return.
    for (const auto& root : roots) shown.push_back(root.get());
    auto compiled = Resolve(_registry, ShortPath(ScenePath(name).string()), shown, record);
    return _scenes.emplace(std::string(name), std::move(compiled)).first->second.get();
}

void AssetDatabase::Instantiate(const CompiledFile& file, World& world,
                                std::vector<std::unique_ptr<SceneObject>>& roots) {
    // Members serve as work space and keep their capacity between calls. Since one set is shared,
    // nothing called from here may start another Instantiate on this database.
    _owned.clear();
    _objects.clear();
    _components.clear();
    _owned.resize(file.nodes.size());
    _objects.resize(file.nodes.size());
    _components.resize(file.parts.size());
    for (const CompiledFile::Made& made : file.order) {
        if (!made.component) {
            const CompiledFile::Node& node = file.nodes[made.index];
            auto object = world.CreateDetached(node.name);
            object->Reserve(node.children, node.components);
            object->SetLocalPosition(node.position);
            object->SetLocalRotation(node.rotation);
            object->SetLocalScale(node.scale);
            // An active node needs no call, which counts on CreateDetached giving an active
            // object.
            if (!node.active) object->SetActive(false);
            // The plain pointer outlasts the hand-over of ownership, first to _owned and then to a
            // parent or the caller, and is what attaching and binding use.
            _objects[made.index] = object.get();
            _owned[made.index] = std::move(object);
            continue;
        }
        const CompiledFile::Part& part = file.parts[made.index];
        // The part's object exists by now, because `order` lists an object before its components.
        Component* component = _objects[part.node]->AddComponent(part.type->create());
        for (const auto& field : part.fields) field(*component);
        _components[made.index] = component;
    }
    // Ascending numbers put each parent's children, and the roots, in the order of the file. A
    // parent whose handle was already moved out is still reached through _objects.
    for (size_t i = 0; i < file.nodes.size(); ++i) {
        const size_t parent = file.nodes[i].parent;
        if (parent == CompiledFile::kNone) {
            roots.push_back(std::move(_owned[i]));
        } else {
            world.AttachChild(std::move(_owned[i]), _objects[parent]);
        }
    }
    // Left until the tree is complete, so that binders see every object attached.
    for (const CompiledFile::Binding& binding : file.bindings) {
        void* value = _components[binding.part];
        // Each step takes the address the one before returned: from the new component to a field,
        // then perhaps to an element in it. Without steps the component itself would be bound.
        for (const ReadContext::Step& step : binding.steps) value = step(value);
        const std::string problem = binding.bind(value, _objects[binding.target]);
        // The objects belong to `roots` by now, so they are released with the caller's vector as
        // the exception passes.
        if (!problem.empty()) throw AssetError(file.file + ": " + problem);
    }
}

// `compile` runs only on a cache miss, with a fresh report, and returns null on failure. The
// reference handed back points into the cache and holds until ClearCache.
template <class Compile>
const AssetDatabase::CompiledFile& AssetDatabase::CachedOrCompiled(const CompiledFiles& cache, std::string_view name,
                                                                   std::string_view kind, Compile compile) {
    // Making objects is the hot path: a file read before needs no report.
    if (const auto known = cache.find(name); known != cache.end()) return *known->second;
    BuildReport report;
    const CompiledFile* compiled = nullptr;
    try {
        compiled = compile(report);
    } catch (const TooManyErrors&) {
    }
    report.ThrowIfAny();
    // Covers a failed compile that left no line in the report, so that a null pointer is not
    // followed.
    if (!compiled) throw AssetError(std::string(kind) + " " + Quoted(std::string(name)) + " cannot be built");
    return *compiled;
}

std::unique_ptr<SceneObject> AssetDatabase::BuildTemplate(World& world, std::string_view path) {
    const CompiledFile& compiled = CachedOrCompiled(
        _templates, path, "template", [&](BuildReport& report) { return CompileTemplate(path, world, report); });
    _roots.clear();
    Instantiate(compiled, world, _roots);
    // Resolve was given exactly one root for a template, so there is a front element. It is moved
    // out before the shared list is cleared.
    std::unique_ptr<SceneObject> root = std::move(_roots.front());
    _roots.clear();
    return root;
}

std::vector<std::unique_ptr<SceneObject>> AssetDatabase::BuildScene(World& world, std::string_view name) {
    const CompiledFile& compiled = CachedOrCompiled(
        _scenes, name, "scene", [&](BuildReport& report) { return CompileScene(name, world, report); });
    std::vector<std::unique_ptr<SceneObject>> roots;
    Instantiate(compiled, world, roots);
    return roots;
}

void AssetDatabase::ValidateScene(std::string_view name) { ValidateRun({std::string(name)}, {}); }

void AssetDatabase::ValidateRun(const std::vector<std::string>& scenes, const std::vector<TemplateUse>& templates) {
    // Declared ahead of everything built in it, so it is destroyed after those objects.
    World scratch;
    BuildReport report;
    try {
        // The result is not needed here: errors and template uses land in the report, and the
        // compiled scene stays cached for the run to come.
        for (const std::string& scene : scenes) CompileScene(scene, scratch, report);
        auto check = [&](const TemplateUse& use) {
            const CompiledFile* compiled = CompileTemplate(use.path, scratch, report);
            // A template that did not compile has its errors reported already, and a use without
            // `fits` asks nothing of the root.
            if (!compiled || !use.fits) return;
            std::vector<std::unique_ptr<SceneObject>> roots;
            // The compiled form holds no objects, and `fits` wants a real root, so one instance is
            // made and dropped when this call ends.
            Instantiate(*compiled, scratch, roots);
            if (!use.fits(*roots.front())) {
                report.Add(compiled->file + ": " + ObjectAt(roots.front()->Name()) +
                           ": the root of this template needs the component " + use.rootComponent);
            }
        };
        for (const TemplateUse& use : templates) check(use);
        // Templates that fields name (a missing one was reported with its field),
        // and those that fields of these name, and so on.
        for (size_t i = 0; i < report.Uses().size(); ++i) {
            // Copied, and the loop goes by index, because check() may add uses and so move the
            // list. If a scene names a, and a names a and b, the list grows from [a] to [a, b],
            // the repeated a is ignored, and the walk ends after b.
            const TemplateUse use = report.Uses()[i];
            if (HasTemplate(use.path)) check(use);
        }
    } catch (const TooManyErrors&) {
    }
    report.ThrowIfAny();
}

}  // namespace engine
