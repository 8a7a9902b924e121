/*
 * Keeps animation parameters in one flat list searched by hashed id, and blend shape weights in a
 * list by index. Setters go through Get, which adds a missing entry; readers go through Find, so
 * asking about an unknown id leaves the list as it was. Awake turns the defaults that the codec
 * reads from data into entries. The four kinds share one float slot, so the typed accessors
 * convert on the way in and out.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/assets/FieldCodecs.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // Unsigned arithmetic wraps modulo 2^32, which the hash relies on. The empty name keeps the
    // start value 2166136261, returned as the int -2128831035.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast stops bytes above 0x7F from being sign-extended, which would make hashes of
        // non-ASCII names depend on the platform's char.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Awake() {
    // Overwrites a value set before Awake. A name listed in two groups shares one entry and the
    // later group wins: in "floats" and "bools" it ends up a Bool.
    auto declare = [this](const std::string& name, ParameterKind kind, float value) {
        Parameter& p = Get(StringToHash(name), kind);
        p.value = value;
        p.name = name;
    };
    for (const auto& [name, value] : _defaults.floats) declare(name, ParameterKind::Float, value);
    for (const auto& [name, value] : _defaults.integers)
        declare(name, ParameterKind::Integer, static_cast<float>(value));
    for (const auto& [name, value] : _defaults.bools) declare(name, ParameterKind::Bool, value ? 1.0f : 0.0f);
    for (const auto& name : _defaults.triggers) declare(name, ParameterKind::Trigger, 0.0f);
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const auto& p : _parameters) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

Animator::Parameter& Animator::Get(int id, ParameterKind kind) {
    for (auto& p : _parameters) {
        if (p.id == id) {
            // The last setter decides the kind; value, fire count and name stay as they were.
            p.kind = kind;
            return p;
        }
    }
    _parameters.push_back({id, kind, 0.0f, 0, {}});
    return _parameters.back();
}

void Animator::SetFloat(int id, float value) { Get(id, ParameterKind::Float).value = value; }
void Animator::SetInteger(int id, int value) { Get(id, ParameterKind::Integer).value = static_cast<float>(value); }
void Animator::SetBool(int id, bool value) { Get(id, ParameterKind::Bool).value = value ? 1.0f : 0.0f; }

void Animator::SetTrigger(int id) {
    Parameter& p = Get(id, ParameterKind::Trigger);
    p.value = 1;
    // Counts even when the trigger is already set: two fires before one consume leave value 1 and
    // fired 2.
    ++p.fired;
}

void Animator::ResetTrigger(int id) { Get(id, ParameterKind::Trigger).value = 0; }

float Animator::GetFloat(int id) const {
    const Parameter* p = Find(id);
    return p ? p->value : 0.0f;
}

int Animator::GetInteger(int id) const {
    const Parameter* p = Find(id);
    // Truncates toward zero: a parameter holding 2.7 reads as 2.
    return p ? static_cast<int>(p->value) : 0;
}

bool Animator::GetBool(int id) const {
    const Parameter* p = Find(id);
    return p && p->value != 0;
}

bool Animator::IsTriggerSet(int id) const { return GetBool(id); }

int Animator::TriggerCount(int id) const {
    const Parameter* p = Find(id);
    return p ? p->fired : 0;
}

bool Animator::ConsumeTrigger(int id) {
    for (auto& p : _parameters) {
        // The kind is not looked at, and the fire count survives the clearing.
        if (p.id == id && p.value != 0) {
            p.value = 0;
            return true;
        }
    }
    return false;
}

std::string_view Animator::ParameterName(int id) const {
    const Parameter* p = Find(id);
    // The view points into the entry's own string, so it must not outlive the entry. Entries made
    // by a setter have an empty name.
    return p ? std::string_view(p->name) : std::string_view();
}

void FieldCodec<Animator::Defaults>::Read(const Json& v, Animator::Defaults& out, ReadContext&) {
    if (!v.is_object()) throw FieldError("expected an object of parameter lists, got " + v.dump());
    for (const auto& [group, values] : v.items()) {
        if (group == "triggers") {
            if (!values.is_array()) throw FieldError("\"triggers\" must be a list of names");
            for (const auto& name : values) {
                if (!name.is_string()) throw FieldError("trigger names are strings, got " + name.dump());
                out.triggers.push_back(name.get<std::string>());
            }
            continue;
        }
        if (!values.is_object()) throw FieldError("\"" + group + "\" must map names to values");
        for (const auto& [name, value] : values.items()) {
            // A JSON 3 passes as a float, but 3.0 does not pass as an integer.
            if (group == "floats" && value.is_number()) {
                out.floats.emplace_back(name, value.get<float>());
            } else if (group == "integers" && value.is_number_integer()) {
                out.integers.emplace_back(name, value.get<int>());
            } else if (group == "bools" && value.is_boolean()) {
                out.bools.emplace_back(name, value.get<bool>());
            } else if (group != "floats" && group != "integers" && group != "bools") {
                throw FieldError("unknown parameter group \"" + group + "\" (floats, integers, bools, triggers)");
            } else {
                throw FieldError("parameter \"" + name + "\" has a bad value " + value.dump());
            }
        }
    }
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    // Grows the list to reach the index: setting index 4 of an empty list makes five weights, the
    // first four 0.
    if (static_cast<size_t>(index) >= _weights.size()) _weights.resize(static_cast<size_t>(index) + 1, 0.0f);
    _weights[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _weights.size()) return 0.0f;
    return _weights[static_cast<size_t>(index)];
}

}  // namespace engine
