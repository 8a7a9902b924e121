/*
 * Checks how animation curves are evaluated and how they are read from JSON. Curves built in code
 * are compared with values worked out by hand, inside and outside their keys. Curves given as text
 * go through the field codec by way of one helper, and are then evaluated the same way or must be
 * refused with a fitting message.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "engine/anim/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Json;

// The codec wants a context for references; a curve has none, so a call to the deferred binding
// fails the test.
class NoReferences : public engine::ReadContext {
    void DeferBinding(std::string, void*, Binder) override { ADD_FAILURE() << "a curve holds no references"; }
};

// Lets FieldError pass to the caller, which the test of bad texts relies on.
AnimationCurve Read(const char* text) {
    NoReferences context;
    AnimationCurve curve;
    engine::FieldCodec<AnimationCurve>::Read(Json::parse(text), curve, context);
    return curve;
}

TEST(AnimationCurveTest, HermiteSegmentsBetweenKeysAndEndValuesOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 1);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // An arc 0 -> 1 -> 0 with flat tangents, keys given out of order.
    const AnimationCurve arc({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}});
    // A slope leaving the first key: the out tangent bends the segment.
    const AnimationCurve slope({{0, 0, 0, 2}, {1, 0, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // For ease, 3t^2 - 2t^3 at 0.25 gives 0.1875 - 0.03125 = 0.15625. For slope at 0.5 both key
    // values are 0, so the out tangent alone remains: 2 * (0.125 - 0.5 + 0.5) = 0.25.
    const Case cases[] = {
        {&linear, 0.25f, 0.25f},  {&linear, -3, 0},      {&linear, 7, 1},      {&ease, 0.5f, 0.5f},
        {&ease, 0.25f, 0.15625f}, {&arc, 0.5f, 1},       {&arc, 0.25f, 0.5f},  {&arc, 0.75f, 0.5f},
        {&arc, 1.5f, 0},          {&slope, 0.5f, 0.25f}, {&slope, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve::Constant(0.7f).Evaluate(-1), 0.7f);
    EXPECT_EQ(AnimationCurve::Constant(0.7f).Evaluate(9), 0.7f);
}

TEST(AnimationCurveTest, FilesGiveNamesOrKeysInThreeForms) {
    EXPECT_NEAR(Read(R"("linear")").Evaluate(0.3f), 0.3f, 1e-5f);
    EXPECT_NEAR(Read(R"("easeInOut")").Evaluate(0.25f), 0.15625f, 1e-5f);
    EXPECT_EQ(Read(R"("one")").Evaluate(0.3f), 1);
    EXPECT_EQ(Read(R"("zero")").Evaluate(0.3f), 0);

    // The first key leaves its tangents out. At 0.25 the result is 0.5 just when its out tangent
    // is zero, so this also fixes the default.
    const AnimationCurve mixed = Read(R"([[0, 0], [0.5, 1, 0, 0], {"time": 1, "value": 0, "in": 0, "out": 0}])");
    ASSERT_EQ(mixed.Keys().size(), 3u);
    EXPECT_NEAR(mixed.Evaluate(0.5f), 1, 1e-5f);
    EXPECT_NEAR(mixed.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_NEAR(Read(R"([[0, 0, 0, 2], {"value": 0, "time": 1}])").Evaluate(0.5f), 0.25f, 1e-5f);

    struct Bad {
        const char* text;
        const char* fragment;
    };
    const Bad bad[] = {
        {R"("wobbly")", "unknown curve \"wobbly\""},
        {R"(3)", "expected a curve name or a list of keys"},
        {R"([[0, 0], [1]])", "key 1: expected a key [time, value]"},
        {R"([[0, "a"]])", "key 0: value: expected a number"},
        {R"([{"time": 0}])", "key 0: a key needs \"time\" and \"value\""},
        {R"([{"time": 0, "value": 1, "slope": 2}])", "key 0: unknown key field \"slope\""},
    };
    for (const Bad& b : bad) {
        try {
            Read(b.text);
            ADD_FAILURE() << b.text << " was accepted";
        } catch (const engine::FieldError& e) {
            EXPECT_NE(std::string(e.what()).find(b.fragment), std::string::npos) << e.what();
        }
    }
}

}  // namespace
