#pragma once
// How scene and template files fill a component's fields. Each component type
// describes its fields once:
//
//     static void Describe(engine::Fields<LoadingCurtain>& f) { f.Field("Curtain", &LoadingCurtain::Curtain); }
//
// and FieldCodec<T> reads one JSON value into a field of type T. References to
// objects and components (Ref<T>) are written in files as object paths and
// bound after the whole file is built.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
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
    // A field names a template that the run may instantiate.
    virtual void NoteTemplate(TemplateUse use) { (void)use; }
    // Reading goes into a part of the value being read: `step` finds it from
    // the whole, `key` names it among the whole's parts. `replaces`: reading
    // sets the whole part (so bindings deferred into it before are void).
    virtual void Enter(std::size_t key, Step step, bool replaces) {
        (void)key;
        (void)step;
        (void)replaces;
    }
    virtual void Leave() {}

    // `bind(value, target)` once every object exists; `value` is the value
    // being read.
    template <class V, class F>
    void DeferReference(std::string path, V& value, F bind) {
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

namespace detail {
// A JSON value as messages show it: compact and cut after about 80 characters.
inline std::string Shown(const Json& v) { return ShortToken(v.dump(-1, ' ', false, Json::error_handler_t::replace)); }
}  // namespace detail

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

    template <class F, class B>
    Fields& Field(const char* name, F B::*member) {
        static_assert(std::is_base_of_v<B, S>, "the member must belong to the described type");
        const std::size_t key = _entries.size();
        _entries.push_back({name,
                            [member, key](S& target, const Json& value, ReadContext& context) {
                                // A described struct is read field by field over what it holds.
                                const ReadStep step(
                                    context, key,
                                    [member](void* whole) -> void* { return &(static_cast<S*>(whole)->*member); },
                                    !DescribedStruct<F>);
                                FieldCodec<F>::Read(value, target.*member, context);
                            },
                            [member](const S& source) -> std::function<void(S&)> {
                                return [member, value = source.*member](S& target) { target.*member = value; };
                            },
                            {},
                            {}});
        _lastIsSet = [member](const S& target) { return FieldIsSet(target.*member); };
        return *this;
    }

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
    template <class Root = void>
    Fields& TemplatePath() {
        if (_entries.empty()) return *this;
        auto read = std::move(_entries.back().read);
        _entries.back().read = [read](S& target, const Json& value, ReadContext& context) {
            read(target, value, context);
            auto check = [&context](const Json& path) {
                if (!path.is_string() || path.get<std::string>().empty()) return;
                const std::string& text = path.get_ref<const std::string&>();
                if (!context.HasTemplate(text)) throw FieldError("no template " + Quoted(text));
                if constexpr (std::is_void_v<Root>) {
                    context.NoteTemplate({text, {}, {}});
                } else {
                    context.NoteTemplate(TemplateUse::Carrying<Root>(text));
                }
            };
            if (value.is_array()) {
                for (const Json& path : value) check(path);
            } else {
                check(value);
            }
        };
        return *this;
    }

    // The field added last is checked once the file is built and its references
    // are bound: `check` returns "" when the component is fit to run, or the
    // problem, and the file is refused with that field named. For rules that
    // tie a field to another object (a table that must cover a level range).
    Fields& Check(std::function<std::string(const S&)> check) {
        if (!_entries.empty()) _entries.back().check = std::move(check);
        return *this;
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

    std::vector<Entry> _entries;
    std::function<bool(const S&)> _lastIsSet;
};

// --- codecs ------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static void Read(const Json& v, bool& out, ReadContext&) {
        if (v.is_boolean()) {
            out = v.get<bool>();
        } else if (v.is_number_integer() && (v.get<std::int64_t>() == 0 || v.get<std::int64_t>() == 1)) {
            out = v.get<std::int64_t>() == 1;
        } else {
            throw FieldError("expected true or false, got " + detail::Shown(v));
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& v, T& out, ReadContext&) {
        // Unsigned first: a JSON integer above the signed range is stored unsigned.
        if (v.is_number_unsigned()) {
            const auto value = v.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                throw FieldError("integer " + detail::Shown(v) + " is out of range");
            }
            out = static_cast<T>(value);
        } else if (v.is_number_integer()) {
            const auto value = v.get<std::int64_t>();
            if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (value > 0 &&
                 static_cast<std::uint64_t>(value) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
                throw FieldError("integer " + detail::Shown(v) + " is out of range");
            }
            out = static_cast<T>(value);
        } else {
            throw FieldError("expected an integer, got " + detail::Shown(v));
        }
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const Json& v, T& out, ReadContext&) {
        if (!v.is_number()) throw FieldError("expected a number, got " + detail::Shown(v));
        out = v.get<T>();
        if (!std::isfinite(out)) throw FieldError("expected a finite number, got " + detail::Shown(v));
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& v, std::string& out, ReadContext&) {
        if (!v.is_string()) throw FieldError("expected a string, got " + detail::Shown(v));
        out = v.get<std::string>();
    }
};

namespace detail {
inline std::vector<float> ReadFloats(const Json& v, size_t minCount, size_t maxCount, const char* what) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
        throw FieldError(std::string("expected ") + what + ", got " + detail::Shown(v));
    }
    std::vector<float> values;
    for (const Json& e : v) {
        if (!e.is_number()) throw FieldError(std::string("expected ") + what + ", got " + detail::Shown(v));
        values.push_back(e.get<float>());
        if (!std::isfinite(values.back()))
            throw FieldError(std::string("expected ") + what + " of finite numbers, got " + detail::Shown(v));
    }
    return values;
}
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
    static void Read(const Json& v, Vector2& out, ReadContext&) {
        auto f = detail::ReadFloats(v, 2, 2, "[x, y]");
        out = {f[0], f[1]};
    }
};

template <>
struct FieldCodec<Vector3> {
    static void Read(const Json& v, Vector3& out, ReadContext&) {
        auto f = detail::ReadFloats(v, 3, 3, "[x, y, z]");
        out = {f[0], f[1], f[2]};
    }
};

// Rotations: Euler angles in degrees [x, y, z], or a quaternion [x, y, z, w].
template <>
struct FieldCodec<Quaternion> {
    static void Read(const Json& v, Quaternion& out, ReadContext&) {
        auto f = detail::ReadFloats(v, 3, 4, "Euler angles [x, y, z] or a quaternion [x, y, z, w]");
        out = f.size() == 3 ? Quaternion::Euler(f[0], f[1], f[2]) : Quaternion(f[0], f[1], f[2], f[3]).Normalized();
    }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static void Read(const Json& v, Color& out, ReadContext&);
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Read(const Json& v, E& out, ReadContext&) {
        if (v.is_string()) {
            for (const auto& [value, name] : EnumNames<E>::Table) {
                if (v.get<std::string>() == name) {
                    out = value;
                    return;
                }
            }
            std::string known;
            for (const auto& [value, name] : EnumNames<E>::Table)
                known += std::string(known.empty() ? "" : ", ") + name;
            throw FieldError("unknown value " + detail::Shown(v) + " (one of " + known + ")");
        }
        if (v.is_number_integer()) {
            for (const auto& [value, name] : EnumNames<E>::Table) {
                if (static_cast<std::int64_t>(value) == v.get<std::int64_t>()) {
                    out = value;
                    return;
                }
            }
            throw FieldError("unknown value " + detail::Shown(v));
        }
        throw FieldError("expected a name, got " + detail::Shown(v));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& v, std::vector<T>& out, ReadContext& context) {
        if (!v.is_array()) throw FieldError("expected a list, got " + detail::Shown(v));
        out.clear();
        out.resize(v.size());  // sized first: deferred references point into the elements
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                const ReadStep step(
                    context, i, [i](void* whole) -> void* { return &(*static_cast<std::vector<T>*>(whole))[i]; },
                    false);
                FieldCodec<T>::Read(v[i], out[i], context);
            } catch (const FieldError& e) {
                throw FieldError("element " + std::to_string(i) + ": " + e.what());
            }
        }
    }
};

template <DescribedStruct S>
struct FieldCodec<S> {
    static void Read(const Json& v, S& out, ReadContext& context) {
        if (!v.is_object()) throw FieldError("expected an object, got " + detail::Shown(v));
        static const Fields<S> fields = [] {
            Fields<S> f;
            S::Describe(f);
            return f;
        }();
        for (const auto& [key, value] : v.items()) {
            const auto* entry = fields.Find(key);
            if (!entry) throw FieldError("unknown field " + Quoted(key));
            try {
                entry->read(out, value, context);
            } catch (const FieldError& e) {
                throw FieldError("field " + Quoted(key) + ": " + e.what());
            }
        }
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& v, Ref<T>& out, ReadContext& context) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) throw FieldError("expected an object path, got " + detail::Shown(v));
        // "Path" takes the first fitting component; "Path#Type" the component of that type.
        std::string path = v.get<std::string>();
        std::string typeName;
        if (const size_t hash = path.find('#'); hash != std::string::npos) {
            typeName = path.substr(hash + 1);
            path.erase(hash);
        }
        // The component type found first, for the objects made from the same file after it.
        context.DeferReference(
            path, out,
            [typeName, found = static_cast<const std::type_info*>(nullptr)](
                Ref<T>& target, SceneObject* object) mutable -> std::string {
                if constexpr (std::is_same_v<T, SceneObject>) {
                    (void)found;
                    target = object;
                    return {};
                } else {
                    T* component = nullptr;
                    for (size_t i = 0; i < object->ComponentCount() && !component; ++i) {
                        Component* c = object->ComponentAt(i);
                        if (typeName.empty()) {
                            component = dynamic_cast<T*>(c);
                        } else if (found ? typeid(*c) == *found : ShortTypeName(typeid(*c)) == typeName) {
                            component = dynamic_cast<T*>(c);
                            if (component) found = &typeid(*c);
                        }
                    }
                    if (!component) {
                        return "object " + Quoted(object->Path()) + " has no " +
                               (typeName.empty() ? ShortTypeName(typeid(T)) : ShortToken(typeName));
                    }
                    target = component;
                    return {};
                }
            });
    }
};

}  // namespace engine
