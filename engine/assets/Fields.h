#pragma once
// How scene and template files fill a component's fields. Each component type
// describes its fields once:
//
//     static void Describe(engine::Fields<LoadingCurtain>& f) { f.Field("Curtain", &LoadingCurtain::Curtain); }
//
// and FieldCodec<T> reads one JSON value into a field of type T. References to
// objects and components (Ref<T>) are written in files as object paths and
// bound after the whole file is built.
//
// This header holds no JSON library: the codecs, and what Describe calls that
// needs them, are in FieldCodecs.h, which the sources that register
// components (and tests that read fields) include.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/SafeText.h"
#include "engine/core/TypeName.h"
#include "engine/math/Vector.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using Json = nlohmann::json;

// Broken assets: one line per error, each naming the file, object, component
// and field. what() holds the lines joined by newlines.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& line) : std::runtime_error(line), _lines{line} {}
    explicit AssetError(std::vector<std::string> lines) : std::runtime_error(Join(lines)), _lines(std::move(lines)) {}
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    static std::string Join(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
        return text;
    }
    std::vector<std::string> _lines;
};

// Thrown by codecs with the problem only; the loader adds where it happened.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A template the run may instantiate by path, and the component its root
// must carry for the code that instantiates it.
struct TemplateUse {
    std::string path;
    std::string rootComponent;  // for messages; empty: any root
    std::function<bool(const SceneObject&)> fits;  // empty: any root

    template <class T>
    static TemplateUse Carrying(std::string path) {
        return {std::move(path), ShortTypeName(typeid(T)),
                [](const SceneObject& root) { return root.GetComponent<T>() != nullptr; }};
    }
};

// Collects reference bindings while a file is built, and follows where the
// value being read lives inside the component being read (so that a file
// read once can fill many components).
class ReadContext {
public:
    // Binds one value (a reference, or a value holding references) once every
    // object exists. `value` is where the value lives, `target` the object
    // its path names; returns an empty string on success, or the problem.
    using Binder = std::function<std::string(void* value, SceneObject* target)>;
    // From the address of a value to the address of one of its parts.
    using Step = std::function<void*(void* whole)>;

    virtual ~ReadContext() = default;
    // `value` is the value being read, which `bind` receives (or the same
    // value of another component read from the same file).
    virtual void DeferBinding(std::string path, void* value, Binder bind) = 0;
    // Whether `path` names a template of the assets being read. A context
    // without an assets folder cannot tell, and accepts every path.
    virtual bool HasTemplate(std::string_view path) const {
        (void)path;
        return true;
    }
    // Why `path` names no template, when HasTemplate says so: for messages.
    virtual std::string NoTemplate(std::string_view path) const { return "no template " + Quoted(path); }
    // A field names a template that the run may instantiate. (By value, like
    // the next ones: the reader that keeps them moves them in.)
    virtual void NoteTemplate(TemplateUse /*use*/) {}  // NOLINT(performance-unnecessary-value-param)
    // Reading goes into a part of the value being read: `step` finds it from
    // the whole, `key` names it among the whole's parts. `replaces`: reading
    // sets the whole part (so bindings deferred into it before are void).
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void Enter(std::size_t /*key*/, Step /*step*/, bool /*replaces*/) {}
    virtual void Leave() {}

    // `bind(value, target)` once every object exists; `value` is the value
    // being read.
    template <class V, class F>
    void DeferReference(std::string path, V& value, F bind) {  // NOLINT(performance-unnecessary-value-param): moved on
        DeferBinding(
            std::move(path), static_cast<void*>(&value),
            [bind = std::move(bind)](void* v, SceneObject* t) mutable { return bind(*static_cast<V*>(v), t); });
    }
};

// Enters a part of the value being read for as long as it lives.
class ReadStep {
public:
    ReadStep(ReadContext& context, std::size_t key, ReadContext::Step step, bool replaces) : _context(context) {
        _context.Enter(key, std::move(step), replaces);
    }
    ~ReadStep() { _context.Leave(); }
    ReadStep(const ReadStep&) = delete;
    ReadStep& operator=(const ReadStep&) = delete;

private:
    ReadContext& _context;
};

// Enums read from their names (or numbers). Specialise with a Names table:
//     template <> struct EnumNames<MyEnum> { static constexpr std::pair<MyEnum, const char*> Table[] = {...}; };
template <class E>
struct EnumNames;

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept DescribedStruct = requires {
    T::Describe;
};

template <class S>
class Fields {
public:
    struct Entry {
        std::string name;
        std::function<void(S&, const Json&, ReadContext&)> read;
        // The field's value in `source`, kept to be given to other objects of the type.
        std::function<std::function<void(S&)>(const S&)> snapshot;
        // Set for required fields: whether the field holds a value once the file is built.
        std::function<bool(const S&)> isSet;
        // Set for checked fields: "" or what is wrong with the value once the file is built.
        std::function<std::string(const S&)> check;
    };

    // Describes field `name`, read into `member` (defined in FieldCodecs.h).
    template <class F, class B>
    Fields& Field(const char* name, F B::*member);

    // The field added last must be given (a reference that is set, a text or
    // list that is not empty): a file that leaves it out is refused.
    Fields& Required() {
        if (!_entries.empty()) _entries.back().isSet = _lastIsSet;
        return *this;
    }

    // The field added last (a string, or a list of strings) is a template
    // path: a path that names no template is refused while the file is read,
    // and the template is checked with the scene before the run starts; with
    // a type, its root must carry that component. Empty means none.
    // (Defined in FieldCodecs.h.)
    template <class Root = void>
    Fields& TemplatePath();

    // The field added last is checked once the file is built and its references
    // are bound: `check` returns "" when the component is fit to run, or the
    // problem, and the file is refused with that field named. For rules that
    // tie a field to another object (a table that must cover a level range).
    Fields& Check(std::function<std::string(const S&)> check) {
        if (!_entries.empty()) _entries.back().check = std::move(check);
        return *this;
    }

    // The component needs an object at `path` below its own, carrying a T
    // (a part it finds by name when it wakes): a file without it is refused.
    template <class T>
    Fields& Part(const char* path) {
        _parts.push_back({path, ShortTypeName(typeid(T)), [path](const S& target) {
                              const SceneObject* part = target.GetSceneObject().Find(path);
                              return part && part->template GetComponent<T>();
                          }});
        return *this;
    }

    // The declared parts that are missing, as one problem ("" when none is):
    // a part below a missing one goes without saying, and a long list is cut.
    std::string MissingParts(const S& target) const {
        std::vector<const PartEntry*> missing;
        for (const PartEntry& part : _parts) {
            if (part.present(target)) continue;
            bool below = false;
            for (const PartEntry* other : missing) below = below || part.path.starts_with(other->path + "/");
            if (!below) missing.push_back(&part);
        }
        if (missing.empty()) return {};
        constexpr std::size_t kListed = 3;
        std::string problem = missing.size() == 1 ? "needs a child " : "needs the children ";
        for (std::size_t i = 0; i < missing.size() && i < kListed; ++i) {
            problem += (i == 0 ? "" : ", ") + Quoted(missing[i]->path) + " with a " + missing[i]->type;
        }
        if (missing.size() > kListed) problem += " and " + std::to_string(missing.size() - kListed) + " more";
        return problem;
    }

    // Every checked field whose check fails, with the problem.
    std::vector<std::pair<std::string, std::string>> Invalid(const S& target) const {
        std::vector<std::pair<std::string, std::string>> found;
        for (const Entry& e : _entries) {
            if (!e.check) continue;
            std::string problem = e.check(target);
            if (!problem.empty()) found.emplace_back(e.name, std::move(problem));
        }
        return found;
    }

    // Every required field without a value.
    std::vector<std::string> Missing(const S& target) const {
        std::vector<std::string> found;
        for (const Entry& e : _entries) {
            if (e.isSet && !e.isSet(target)) found.push_back(e.name);
        }
        return found;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    const Entry* Find(std::string_view name) const {
        for (const Entry& e : _entries) {
            if (e.name == name) return &e;
        }
        return nullptr;
    }

private:
    template <class T>
    static bool FieldIsSet(const Ref<T>& ref) {
        return static_cast<bool>(ref);
    }
    static bool FieldIsSet(const std::string& text) { return !text.empty(); }
    template <class T>
    static bool FieldIsSet(const std::vector<T>& list) {
        return !list.empty();
    }
    template <class T>
    static bool FieldIsSet(const T&) {
        return true;
    }

    struct PartEntry {
        std::string path;
        std::string type;
        std::function<bool(const S&)> present;
    };

    std::vector<Entry> _entries;
    std::vector<PartEntry> _parts;
    std::function<bool(const S&)> _lastIsSet;
};

}  // namespace engine
