#pragma once
// An authored curve: keyframes (time, value, in and out tangents) joined by
// cubic Hermite segments. Before the first key and after the last the end
// values hold. In files: a list of keys, each [time, value] (flat tangents),
// [time, value, inTangent, outTangent], or {"time", "value", "in", "out"};
// or one of the names "linear" (0 to 1), "easeInOut" (0 to 1, flat ends),
// "one", "zero".
#include <initializer_list>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/BlockRecycler.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(const std::vector<Keyframe>& keys);
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float value);

    // An empty curve evaluates to 0.
    float Evaluate(float time) const;
    const RecycledVector<Keyframe>& Keys() const { return _keys; }

private:
    void Sort();

    RecycledVector<Keyframe> _keys;  // sorted by time
};

template <>
struct FieldCodec<AnimationCurve> {
    static void Read(const Json& v, AnimationCurve& out, ReadContext& context);
};

}  // namespace engine
