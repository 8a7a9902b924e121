/*
 * Turns JSON values into typed members. Field stores, for each described member, a reader and a
 * snapshot function bound to the member pointer. The codec for described structs looks up each
 * JSON key among those entries and runs the reader, which enters the member with a ReadStep and
 * hands the value to the codec of its type; lists and nested structs recurse the same way. A
 * FieldError starts with the bare problem and gains a field name or element index at each level it
 * passes. References go to the ReadContext to be bound later, so the addresses given to it must
 * stay put.
 */
#pragma once
// The JSON side of field descriptions: FieldCodec<T> for the field types the
// engine knows, and the parts of Fields<S> that read JSON. Included by the
// sources that register components (and so run their Describe) and by those
// that read fields; other code includes Fields.h only.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

namespace detail {
// A JSON value as messages show it: compact and cut after about 80 characters.
inline std::string Shown(const Json& v) { return ShortToken(v.dump(-1, ' ', false, Json::error_handler_t::replace)); }
}  // namespace detail

// Works through the member pointer instead of an address, so one entry serves every object of type
// S.
template <class S>
template <class F, class B>
Fields<S>& Fields<S>::Field(const char* name, F B::*member) {
    // B may be a base of S: the address of an inherited member has the base's member pointer type,
    // even when written through the derived class.
    static_assert(std::is_base_of_v<B, S>, "the member must belong to the described type");
    // The entry's index is its key among the parts of S, so it must be taken before the push.
    const std::size_t key = _entries.size();
    _entries.push_back({name,
                        [member, key](S& target, const Json& value, ReadContext& context) {
                            // A described struct is read field by field over what it holds.
                            const ReadStep step(
                                context, key,
                                [member](void* whole) -> void* { return &(static_cast<S*>(whole)->*member); },
                                !DescribedStruct<F>);
                            // Runs while the step is alive, so whatever the codec defers is tied
                            // to this member. The step leaves when the lambda ends, also when the
                            // codec throws.
                            FieldCodec<F>::Read(value, target.*member, context);
                        },
                        [member](const S& source) -> std::function<void(S&)> {
                            // The value is copied when the snapshot is taken, so later changes to
                            // the source do not reach the objects it is given to.
                            return [member, value = source.*member](S& target) { target.*member = value; };
                        },
                        {},
                        {}});
    // Required() copies this into the entry, so it has to describe the newest field. Only
    // references, strings and vectors can count as unset; a field of another type passes as set.
    _lastIsSet = [member](const S& target) { return FieldIsSet(target.*member); };
    return *this;
}

// Wraps the reader of the field added last, so it must follow the Field call it applies to. With
// no field yet it does nothing.
template <class S>
template <class Root>
Fields<S>& Fields<S>::TemplatePath() {
    if (_entries.empty()) return *this;
    auto read = std::move(_entries.back().read);
    _entries.back().read = [read](S& target, const Json& value, ReadContext& context) {
        // The plain read comes first, so a value of the wrong type is reported by its codec before
        // a template is looked up.
        read(target, value, context);
        auto check = [&context](const Json& path) {
            if (!path.is_string() || path.get<std::string>().empty()) return;
            const std::string& text = path.get_ref<const std::string&>();
            if (!context.HasTemplate(text)) throw FieldError(context.NoTemplate(text));
            if constexpr (std::is_void_v<Root>) {
                // Without a Root type the component name and the fits function stay empty, which
                // TemplateUse takes as any root.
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

// Covers the integer types except bool, which has its own codec. A number that does not fit T is
// refused, not wrapped: for an 8-bit signed field 127 is read and 128 throws.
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
            // For an unsigned T the minimum is 0, so -1 stops here. The value > 0 test guards the
            // unsigned comparison: -5 cast to 64 unsigned bits would be huge and look too large
            // for a signed field.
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
        // Checked after the conversion, because a number that is finite as a double can overflow a
        // float: 1e300 becomes infinity. By then the field has already been overwritten.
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
// Both counts are inclusive, so callers can index up to minCount - 1 without a check. `what`
// describes the expected form and goes into each message.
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
        // The element count decides the form: three numbers are angles, four a quaternion. The
        // quaternion is normalised, so a file need not give it at unit length.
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
            // The comparison is exact, including case. Several names may stand for one value, as
            // the search is by name.
            for (const auto& [value, name] : EnumNames<E>::Table) {
                if (v.get<std::string>() == name) {
                    out = value;
                    return;
                }
            }
            // Joins the table's names with commas, so the message shows what the file could have
            // said.
            std::string known;
            for (const auto& [value, name] : EnumNames<E>::Table)
                known += std::string(known.empty() ? "" : ", ") + name;
            throw FieldError("unknown value " + detail::Shown(v) + " (one of " + known + ")");
        }
        if (v.is_number_integer()) {
            for (const auto& [value, name] : EnumNames<E>::Table) {
                // A number must belong to a table entry; an enum value that the table leaves out
                // is refused, even if the enum declares it.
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

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
    static void Read(const Json& v, std::vector<T, A>& out, ReadContext& context) {
        if (!v.is_array()) throw FieldError("expected a list, got " + detail::Shown(v));
        // Clearing first gives fresh elements. With resize alone, described structs would be read
        // over old elements and keep old values for the keys a file leaves out.
        out.clear();
        out.resize(v.size());  // sized first: deferred references point into the elements
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                // The step finds the element by index from the vector it is given, so it also
                // works on the same list in another component, provided that list is as long. It
                // passes false for replaces, since Field has already entered the whole list as
                // replaced.
                const ReadStep step(
                    context, i, [i](void* whole) -> void* { return &(*static_cast<std::vector<T, A>*>(whole))[i]; },
                    false);
                FieldCodec<T>::Read(v[i], out[i], context);
            } catch (const FieldError& e) {
                throw FieldError("element " + std::to_string(i) + ": " + e.what());
            }
        }
    }
};

// Reads only the keys present in the file, so a member without a key keeps the value it had. This
// is how defaults set in the struct survive.
template <DescribedStruct S>
struct FieldCodec<S> {
    static void Read(const Json& v, S& out, ReadContext& context) {
        if (!v.is_object()) throw FieldError("expected an object, got " + detail::Shown(v));
        // Describe runs once per type, on the first read, and the entries are shared by all later
        // reads. It must therefore not depend on a particular object.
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
                // Prefixes build up from the inside out: a bad third number in a list "Speeds"
                // reads as field Speeds, then element 2, then the problem.
                throw FieldError("field " + Quoted(key) + ": " + e.what());
            }
        }
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const Json& v, Ref<T>& out, ReadContext& context) {
        // An explicit null clears the reference at once and defers nothing.
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) throw FieldError("expected an object path, got " + detail::Shown(v));
        // "Path" takes the first fitting component; "Path#Type" the component of that type.
        std::string path = v.get<std::string>();
        std::string typeName;
        // Splits at the first '#': "Hall/Door#Lock" gives the path "Hall/Door" and the type name
        // "Lock". Without a '#' the type name stays empty.
        if (const size_t hash = path.find('#'); hash != std::string::npos) {
            typeName = path.substr(hash + 1);
            path.erase(hash);
        }
        // The component type found first, for the objects made from the same file after it.
        context.DeferReference(
            path, out,
            [typeName, found = static_cast<const std::type_info*>(nullptr)](
                Ref<T>& target, SceneObject* object) mutable -> std::string {
                // A reference to the object itself needs no component search, and a type name
                // after '#' is ignored.
                if constexpr (std::is_same_v<T, SceneObject>) {
                    (void)found;
                    target = object;
                    return {};
                } else {
                    T* component = nullptr;
                    for (size_t i = 0; i < object->ComponentCount() && !component; ++i) {
                        Component* c = object->ComponentAt(i);
                        if (typeName.empty()) {
                            // The cast also accepts types derived from T, and the loop stops at
                            // the first component that fits.
                            component = dynamic_cast<T*>(c);
                        } else if (found ? typeid(*c) == *found : ShortTypeName(typeid(*c)) == typeName) {
                            // A type name matches the component's own type, not its bases, and the
                            // component must still be a T. Once found, the type is remembered, so
                            // later calls of this binder compare type_info instead of building
                            // names.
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
