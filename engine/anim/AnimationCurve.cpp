/*
 * Stores keys in order of time and blends between neighbours with a cubic that honours their
 * tangents. Both constructors sort, and the binary search in Evaluate depends on it. The second
 * half builds curves from JSON: Read accepts a preset name or a list, ReadKey handles one key and
 * ReadNumber one value, and bad input leaves as a FieldError.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/FieldCodecs.h"

namespace engine {

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) : _keys(keys.begin(), keys.end()) { Sort(); }

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : _keys(keys) { Sort(); }

void AnimationCurve::Sort() {
    // The stable sort keeps keys of equal time in their given order, which allows a step: with
    // keys (0, 0), (1, 0), (1, 5), (2, 5) the curve heads for 0 before time 1 and gives 5 from
    // time 1 on.
    const auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; };
    // Most curves come in order; sorting them would only ask for a buffer.
    if (!std::is_sorted(_keys.begin(), _keys.end(), earlier)) std::stable_sort(_keys.begin(), _keys.end(), earlier);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal slopes at both ends make the cubic a straight line: from (0, 0) to (2, 4) the slope is
    // 2, and time 0.5 gives 1. Equal times would divide by zero, so they get slope 0.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Zero tangents flatten both ends: from (0, 0) to (1, 1), time 0.25 gives 0.15625.
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

// One key is enough, as Evaluate returns its value on either side of it.
AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value, 0, 0}}); }

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    // Written so that a NaN time holds the first value.
    if (!(time > first.time)) return first.value;
    if (time >= last.time) return last.value;

    // The segment [a, b] with a.time <= time < b.time.
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The two early returns leave a time after the first key and before the last, so next is
    // neither the beginning nor the end of the list.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for the two values and two tangents; at s = 0.5 they are 0.5, 0.125, 0.5 and
    // -0.125. Tangents are value per unit of time, so they are multiplied by span to fit s, which
    // runs from 0 to 1.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

namespace {

float ReadNumber(const Json& v, const char* what) {
    if (!v.is_number()) throw FieldError(std::string(what) + ": expected a number, got " + v.dump());
    const float value = v.get<float>();
    // A time that is not a number would break the ordering that sorting and searching rely on.
    if (!std::isfinite(value)) throw FieldError(std::string(what) + ": expected a finite number, got " + v.dump());
    return value;
}

Keyframe ReadKey(const Json& v) {
    Keyframe key;
    if (v.is_array()) {
        // Tangents come as a pair or not at all in this form; when left out they keep the Keyframe
        // defaults. The object form below can set just one.
        if (v.size() != 2 && v.size() != 4) {
            throw FieldError("expected a key [time, value] or [time, value, inTangent, outTangent], got " + v.dump());
        }
        key.time = ReadNumber(v[0], "time");
        key.value = ReadNumber(v[1], "value");
        if (v.size() == 4) {
            key.inTangent = ReadNumber(v[2], "inTangent");
            key.outTangent = ReadNumber(v[3], "outTangent");
        }
        return key;
    }
    if (v.is_object()) {
        if (!v.contains("time") || !v.contains("value")) {
            throw FieldError("a key needs \"time\" and \"value\", got " + v.dump());
        }
        for (const auto& [name, value] : v.items()) {
            if (name == "time") {
                key.time = ReadNumber(value, "time");
            } else if (name == "value") {
                key.value = ReadNumber(value, "value");
            } else if (name == "in") {
                key.inTangent = ReadNumber(value, "in");
            } else if (name == "out") {
                key.outTangent = ReadNumber(value, "out");
            } else {
                // A misspelt name is reported instead of leaving a tangent silently at its
                // default.
                throw FieldError("unknown key field " + Quoted(name) + " (time, value, in, out)");
            }
        }
        return key;
    }
    throw FieldError("expected a key [time, value, ...] or {\"time\", \"value\", ...}, got " + v.dump());
}

}  // namespace

// The result is assigned after parsing succeeds, so a FieldError leaves the previous curve in out
// untouched. An empty list is accepted and gives a curve that evaluates to 0.
void FieldCodec<AnimationCurve>::Read(const Json& v, AnimationCurve& out, ReadContext&) {
    if (v.is_string()) {
        const std::string name = v.get<std::string>();
        if (name == "linear") {
            out = AnimationCurve::Linear(0, 0, 1, 1);
        } else if (name == "easeInOut") {
            out = AnimationCurve::EaseInOut(0, 0, 1, 1);
        } else if (name == "one") {
            out = AnimationCurve::Constant(1);
        } else if (name == "zero") {
            out = AnimationCurve::Constant(0);
        } else {
            throw FieldError("unknown curve " + Quoted(name) + " (linear, easeInOut, one, zero, or a list of keys)");
        }
        return;
    }
    if (!v.is_array()) throw FieldError("expected a curve name or a list of keys, got " + v.dump());
    std::vector<Keyframe> keys;
    keys.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        try {
            keys.push_back(ReadKey(v[i]));
        } catch (const FieldError& e) {
            // Adds the zero-based position, so a bad time in the third key reads "key 2: time:
            // expected a number, ...".
            throw FieldError("key " + std::to_string(i) + ": " + e.what());
        }
    }
    out = AnimationCurve(keys);  // into the curve's own recycled list
}

}  // namespace engine
