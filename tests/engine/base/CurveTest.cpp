/*
 * Pins down how an animation curve evaluates, builds and edits its keys. Evaluation interpolates
 * between neighbouring keys and holds the end values outside them. The editing calls keep the keys
 * in time order, while a direct write to the public key list is followed by a sort before the next
 * evaluation.
 */
#include "engine/base/AnimationCurve.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace eng {
namespace {

TEST(AnimationCurveTest, PassesThroughKeysAndClampsOutside) {
    const AnimationCurve curve(
        {{0.0f, 1.0f, 0.0f, 3.0f}, {0.5f, -2.0f, -1.0f, 4.0f}, {2.0f, 5.0f, 0.5f, 0.0f}, {3.0f, 0.0f, -7.0f, 2.0f}});
    for (const Keyframe& k : curve.keys) {
        EXPECT_NEAR(curve.Evaluate(k.time), k.value, 1e-5f) << k.time;
    }
    EXPECT_EQ(curve.Evaluate(-10.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(99.0f), 0.0f);
    // NaN has no place in the time order, so it gets a defined result: the first key's value. A
    // curve without keys gives 0.
    EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    EXPECT_EQ(AnimationCurve({{1.0f, 4.0f}}).Evaluate(0.0f), 4.0f);
}

TEST(AnimationCurveTest, HermiteUsesTangentsScaledBySegmentLength) {
    struct Case {
        Keyframe k0, k1;
        float t, expected;
    };
    // Keyframe fields are time, value, incoming slope and outgoing slope. In the third case the
    // segment is 2 long, so t = 0.5 lies a quarter of the way in and each slope counts double:
    // 0.28125 + 0.3125 - 0.09375 = 0.5. Unscaled slopes would give 0.40625.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0}, {1, 1, 0, 0}, 0.25f, 0.15625f}, // flat tangents: smoothstep
        {{0, 0, 0, 1}, {1, 1, 1, 0}, 0.25f, 0.25f},    // unit slopes on a unit segment: a line
        {{0, 0, 0, 1}, {2, 2, 1, 0}, 0.5f, 0.5f},      // same line over a longer segment
        {{0, 0, 0, 0}, {4, 8, 0, 0}, 2.0f, 4.0f},      // symmetric ease: midpoint is the average
        {{0, 3, 0, std::numeric_limits<float>::infinity()}, {1, 9, 0, 0}, 0.9f, 3.0f}, // infinite tangent: a step
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AnimationCurve({c.k0, c.k1}).Evaluate(c.t), c.expected, 1e-5f) << c.t;
    }
}

TEST(AnimationCurveTest, FactoriesShapeAsNamed) {
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, -1.0f, 3.0f, 3.0f);
    for (float t : {1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 2.9f, 3.0f}) {
        EXPECT_NEAR(linear.Evaluate(t), -1.0f + 2.0f * (t - 1.0f), 1e-5f) << t;
    }
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 10.0f);
    EXPECT_NEAR(ease.Evaluate(0.5f), 5.0f, 1e-5f);
    // Flat at the ends: the first small step moves far less than a linear ramp would.
    EXPECT_LT(ease.Evaluate(0.01f), 0.01f);
    EXPECT_GT(ease.Evaluate(0.99f), 9.99f);
    float previous = ease.Evaluate(0.0f);
    for (int i = 1; i <= 20; ++i) {
        const float v = ease.Evaluate(i / 20.0f);
        EXPECT_GE(v, previous);
        previous = v;
    }
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 2.0f, 7.0f);
    EXPECT_EQ(constant.Evaluate(0.7f), 7.0f);
    // Equal start and end times collapse to one key.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).Length(), 1);
}

TEST(AnimationCurveTest, EditingKeepsKeysInTimeOrder) {
    AnimationCurve curve;
    // The result is the index where the key landed. A time that is already taken gives -1 and
    // keeps its old value.
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 99.0f), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.keys[2].time, 2.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);

    // Opened after the duplicate above, so the three warnings come from the two out-of-range
    // removals and the infinite time.
    ScopedLogCapture log;
    curve.RemoveKey(3);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve.AddKey(std::numeric_limits<float>::infinity(), 1.0f), -1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_NEAR(curve.Evaluate(1.0f), 10.0f, 1e-5f);

    curve.keys = {{3.0f, 1.0f}, {0.0f, 5.0f}};
    curve.SortKeys();
    EXPECT_EQ(curve.Evaluate(-1.0f), 5.0f);
}

} // namespace
} // namespace eng
