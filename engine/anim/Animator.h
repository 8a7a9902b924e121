#pragma once
// An animation controller as the game sees it: named float, integer, bool and
// trigger parameters. Game code hashes a name once (StringToHash) and sets the
// parameter by id; the renderer reads the values to pose the model. A trigger
// stays set until the model consumes it; TriggerCount counts every fire, so a
// reader that polls once a frame misses none.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    enum class ParameterKind { Float, Integer, Bool, Trigger };

    // Stable across runs and builds (32-bit FNV-1a of the name).
    static int StringToHash(std::string_view name);

    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    void ResetTrigger(int id);

    // An unknown parameter reads as 0 / false.
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;
    bool IsTriggerSet(int id) const;
    int TriggerCount(int id) const;
    // Clears a set trigger and tells whether it was set.
    bool ConsumeTrigger(int id);

    bool HasParameter(int id) const { return Find(id) != nullptr; }
    // The name a parameter was declared with in data, or empty.
    std::string_view ParameterName(int id) const;

    // By name, for data and tests.
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    int TriggerCount(std::string_view name) const { return TriggerCount(StringToHash(name)); }

    struct Defaults {
        RecycledVector<std::pair<std::string, float>> floats;
        RecycledVector<std::pair<std::string, int>> integers;
        RecycledVector<std::pair<std::string, bool>> bools;
        RecycledVector<std::string> triggers;
    };
    // In files: {"floats": {"Speed": 0}, "integers": {"RoomId": 0}, "bools": {"IsOpen": false}, "triggers": ["JumpTrigger"]}
    static void Describe(Fields<Animator>& f) { f.Field("parameters", &Animator::_defaults); }

protected:
    void Awake() override;

private:
    struct Parameter {
        int id;
        ParameterKind kind;
        float value;  // bools and triggers as 0/1, integers exactly representable
        int fired;
        std::string name;
    };
    const Parameter* Find(int id) const;
    Parameter& Get(int id, ParameterKind kind);

    Defaults _defaults;
    RecycledVector<Parameter> _parameters;
};

template <>
struct FieldCodec<Animator::Defaults> {
    static void Read(const Json& v, Animator::Defaults& out, ReadContext& context);
};

// A skinned body whose blend shapes (by index) morph the model; the renderer
// reads the weights (0..100).
class SkinnedMeshRenderer : public Component {
public:
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    static void Describe(Fields<SkinnedMeshRenderer>& f) {
        f.Field("blendShapeWeights", &SkinnedMeshRenderer::_weights);
    }

private:
    RecycledVector<float> _weights;
};

}  // namespace engine
