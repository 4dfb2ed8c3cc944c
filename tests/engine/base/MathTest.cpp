/*
 * Pins the numeric behaviour of the engine's maths types with tables of inputs and expected
 * results. The tests share no variables: each builds its values, calls the functions and compares.
 * Results that pick up rounding error are compared within a tolerance, for vectors often through
 * Near, while others, such as rounding and fallback results, are compared exactly. Where a
 * fallback is expected to log, a ScopedLogCapture is created before the call and its warnings are
 * counted afterwards.
 */
#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace eng {
namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    // Wrapping the comparison keeps both vectors in the failure message, which a bare boolean
    // check would lose.
    if (Approximately(actual, expected, eps)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

TEST(MathfTest, RoundGoesHalfToEven) {
    struct Case {
        float in;
        float out;
    };
    // A tie goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and the negative rows mirror
    // this. The rows at 2.49 and 2.51 show that only exact ties are treated so.
    const std::vector<Case> cases = {{2.5f, 2.0f}, {3.5f, 4.0f},  {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},
                                     {1.5f, 2.0f}, {-0.5f, 0.0f}, {2.49f, 2.0f},  {2.51f, 3.0f},  {-2.51f, -3.0f},
                                     {7.0f, 7.0f}, {1e9f, 1e9f},  {0.0f, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Out-of-range input saturates instead of hitting undefined behaviour.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    // NaN has no nearest integer and compares false with any limit, so a plain range clamp would
    // not catch it; the agreed answer is 0.
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(MathfTest, ScalarHelpersFollowEngineSemantics) {
    // Zero counts as positive, so the result can be used as a direction factor without wiping out
    // the product.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    // Equal ends would divide by zero; the answer is 0 whatever the value is.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // Repeat wraps upwards, so -1 in a length of 3 gives 2, where fmod would give -1. PingPong
    // turns back at the length: 4 is one past 3 and comes back to 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_EQ(Mathf::Repeat(5.0f, 0.0f), 0.0f);
    // The raw difference is 340 degrees, and the short way round is -20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // The result is not wrapped: half of the 20 degree turn is added to 350, which gives 360 and
    // not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    // The curve is 3t^2 - 2t^3, so t = 0.25 gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    // An empty list answers 0 instead of reading a first element. The type is spelled out because
    // empty braces give the compiler nothing to deduce it from.
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathfTest, PowersOfTwo) {
    struct Case {
        int value, next, closest;
        bool isPower;
    };
    // Ties go up: 6 is two away from both 4 and 8 and gives 8, while 5 is nearer to 4. Zero and
    // negative values are not powers of two and answer 0.
    const std::vector<Case> cases = {{1, 1, 1, true},  {2, 2, 2, true},  {3, 4, 4, false},   {5, 8, 4, false},
                                     {6, 8, 8, false}, {7, 8, 8, false}, {64, 64, 64, true}, {100, 128, 128, false},
                                     {0, 0, 0, false}, {-4, 0, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
    ScopedLogCapture log;
    // The next power above INT_MAX is 2^31, which an int can't hold, so the largest one that fits
    // is returned with a warning.
    EXPECT_EQ(Mathf::NextPowerOfTwo(INT_MAX), 1 << 30);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
    struct Case {
        float from, to, smoothTime, maxSpeed, dt;
    };
    const std::vector<Case> cases = {{0.0f, 10.0f, 0.3f, Mathf::Infinity, 1.0f / 60.0f},
                                     {10.0f, -5.0f, 0.5f, Mathf::Infinity, 1.0f / 30.0f},
                                     {0.0f, 100.0f, 0.2f, 20.0f, 1.0f / 60.0f},
                                     // A step far longer than the smoothing time must still land, not bounce.
                                     {0.0f, 1.0f, 0.05f, Mathf::Infinity, 1.0f}};
    for (const Case& c : cases) {
        float value = c.from, velocity = 0.0f;
        // Multiplying by the direction lets one pair of checks serve both rising and falling rows.
        const float direction = c.to > c.from ? 1.0f : -1.0f;
        // The capped row needs the most steps: at 20 units a second and 60 steps a second it
        // covers a third of a unit per step, so 100 units take at least 300.
        for (int step = 0; step < 1200; ++step) {
            // SmoothDamp updates velocity through the reference, so the same variable has to be
            // carried from step to step; resetting it in the loop would restart the motion each
            // time.
            const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, c.dt);
            ASSERT_GE((next - value) * direction, 0.0f) << "moved backwards at step " << step;
            ASSERT_LE((next - c.to) * direction, 0.0f) << "overshot at step " << step;
            // The small factor leaves room for float rounding. In the rows with infinite speed the
            // bound is infinite too and the check can't fail.
            ASSERT_LE(std::fabs(next - value), c.maxSpeed * c.dt * 1.001f) << "too fast at step " << step;
            value = next;
        }
        EXPECT_NEAR(value, c.to, 1e-3f) << c.from << " -> " << c.to;
    }
    float velocity = 3.0f;
    // A zero time step must change neither the value nor the velocity, since a speed worked out as
    // distance over time would divide by zero here.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicAndInUnitRange) {
    // Each starts at the opposite end of the range, so the samples themselves must pull them apart
    // for the spread checks below to pass.
    float lo = 1.0f, hi = 0.0f;
    for (int i = -200; i <= 200; ++i) {
        for (int j = -200; j <= 200; ++j) {
            const float x = i * 0.173f, y = j * 0.219f;
            const float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f) << x << "," << y;
            ASSERT_LE(n, 1.0f) << x << "," << y;
            // Exact equality is intended: the same point must give the same bits, with no hidden
            // state between calls.
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
    }
    // Real noise, not a constant: it spans most of the range and is smooth between neighbours.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
    EXPECT_NEAR(Mathf::PerlinNoise(3.3f, 4.4f), Mathf::PerlinNoise(3.301f, 4.4f), 0.01f);
    // Integer lattice points are zero crossings of gradient noise.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(7.0f, -3.0f), 0.5f);
    // These can't be turned into a lattice cell index by a plain cast to int, yet the result must
    // still be a number from 0 to 1.
    for (float bad : {1e30f, -1e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        const float n = Mathf::PerlinNoise(bad, 0.5f);
        EXPECT_TRUE(n >= 0.0f && n <= 1.0f) << bad;
    }
}

TEST(VectorTest, InterpolationAndLengthEdgeCases) {
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), Vector3::One(), 2.0f), Vector3::One());
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), Vector3::One(), 2.0f), Vector3(2.0f, 2.0f, 2.0f));
    // A zero vector has no direction; it stays zero instead of becoming NaN through a division by
    // its length.
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3(3.0f, 0.0f, 4.0f).Normalized(), {0.6f, 0.0f, 0.8f}));
    // The target is 5 away, so a step of 10 stops on it exactly, and a step of 1 covers a fifth of
    // the way, to (0.6, 0.8).
    EXPECT_EQ(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 10.0f), Vector2(3.0f, 4.0f));
    EXPECT_TRUE(Approximately(Vector2::MoveTowards({0.0f, 0.0f}, {3.0f, 4.0f}, 1.0f), {0.6f, 0.8f}));
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
    // Fixes the handedness of the axes: with the operands swapped the result would point the other
    // way.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {2.0f, 3.0f, 4.0f}), Vector3(2.0f, 6.0f, 12.0f));
    EXPECT_EQ(Vector3(Vector2(1.0f, 2.0f), 3.0f).XY(), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -2.5f}), Vector2Int(2, -2));
}

TEST(QuaternionTest, RotatesVectorsInEngineEulerOrder) {
    struct Case {
        Vector3 euler, input, expected;
    };
    // Mixed-axis rows tell the Z, X, Y order apart from any other order.
    const std::vector<Case> cases = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {{90, 0, 90}, Vector3::Right(), Vector3::Forward()},
        {{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
        {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
    };
    // For (90, 90, 0), X is applied first and takes forward to down, which the Y turn then leaves
    // alone. With Y first, forward would become right and stay there through the X turn, so the
    // row would fail.
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
    // A product acts on a vector from right to left: 70 about forward, then -25 about right, then
    // 40 about up. This spells out what Euler(-25, 40, 70) has to equal.
    const Quaternion composed = Quaternion::AngleAxis(40.0f, Vector3::Up()) *
                                Quaternion::AngleAxis(-25.0f, Vector3::Right()) *
                                Quaternion::AngleAxis(70.0f, Vector3::Forward());
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(-25.0f, 40.0f, 70.0f), composed), 0.01f);
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in, out;
    };
    const std::vector<Case> cases = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{45, 0, 0}, {45, 0, 0}},
        {{0, 270, 0}, {0, 270, 0}},   {{80, 170, 260}, {80, 170, 260}},   {{300, 400, 720}, {300, 40, 0}},
        {{0, 0, 0}, {0, 0, 0}},       {{359.5f, 0, 0}, {359.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(Near(e, c.out, 1e-3f)) << c.in.x << "," << c.in.y << "," << c.in.z;
        // Near alone would accept a tiny negative angle in place of 0, so the range is checked
        // separately: 0 is allowed and 360 is not.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_TRUE(a >= 0.0f && a < 360.0f) << a;
        }
    }
    // Outside X's canonical range (and at gimbal lock) the angles differ but the rotation must not.
    for (Vector3 in : {Vector3{120, 30, 40}, Vector3{90, 30, 0}, Vector3{-90, 10, 20}, Vector3{200, 10, 10}}) {
        const Quaternion q = Quaternion::Euler(in);
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(q.EulerAngles())), 0.05f) << in.x << "," << in.y;
    }
}

TEST(QuaternionTest, AlgebraAndInterpolation) {
    const Quaternion q = Quaternion::Euler(30.0f, 60.0f, -15.0f);
    const Vector3 v{1.0f, -2.0f, 0.5f};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(Near((q * Quaternion::Identity()) * v, q * v));
    // Input without a usable length or axis falls back to the identity, so rotating by it leaves
    // vectors as they are.
    EXPECT_EQ((Quaternion{0, 0, 0, 0}.Normalized()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());

    const Quaternion a = Quaternion::Identity(), b = Quaternion::AngleAxis(120.0f, Vector3::Up());
    EXPECT_NEAR(Quaternion::Angle(a, b), 120.0f, 1e-3f);
    // A quarter of 120 degrees is 30. In the next check t = 3 is clamped to 1 and stops at the
    // full 120.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 3.0f)), 120.0f, 1e-3f);
    // Both go the short way even when the target's sign is flipped.
    const Quaternion flipped{-b.x, -b.y, -b.z, -b.w};
    // Half of the short way is 60 degrees; blending towards the flipped sign without correcting it
    // would give 120.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, flipped, 0.5f)), 60.0f, 1e-3f);
    // At t = 0.5 both ends weigh the same, so by symmetry a linear blend meets the same middle as
    // Slerp.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, flipped, 0.5f)), 60.0f, 1e-2f);

    const Vector3 dir = Vector3{1.0f, 1.0f, -1.0f}.Normalized();
    EXPECT_TRUE(Near(Quaternion::LookRotation(dir) * Vector3::Forward(), dir));
    // Looking along the up axis is the degenerate case: the cross product of the two is zero and
    // gives no sideways axis.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
    // Opposite vectors leave the rotation axis open, as many half turns fit, so only the rotated
    // vector is checked and not the quaternion.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Right(), Vector3::Left()) * Vector3::Right(), Vector3::Left()));
}

TEST(ColorTest, ParsesHtmlCodesAndNames) {
    struct Case {
        std::string text;
        bool ok;
        Color32 expected;
    };
    // Short codes double each digit, so #F80 means FF 88 00, and they need the leading #: "F80" is
    // refused while "1A2B3C" is accepted. Names ignore case, and a leading space is not skipped.
    const std::vector<Case> cases = {
        {"#FF0000", true, {255, 0, 0, 255}},
        {"#00ff0080", true, {0, 255, 0, 128}},
        {"1A2B3C", true, {0x1A, 0x2B, 0x3C, 255}},
        {"1A2B3C4D", true, {0x1A, 0x2B, 0x3C, 0x4D}},
        {"#F80", true, {255, 0x88, 0, 255}},
        {"#F808", true, {255, 0x88, 0, 0x88}},
        {"red", true, {255, 0, 0, 255}},
        {"YELLOW", true, {255, 255, 0, 255}},
        {"green", true, {0, 128, 0, 255}},
        {"white", true, {255, 255, 255, 255}},
        {"black", true, {0, 0, 0, 255}},
        {"", false, {}},
        {"#", false, {}},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
        {"#FF0000FF00", false, {}},
        {"bad", false, {}},
        {"F80", false, {}},
        {"notacolor", false, {}},
        {"#red", false, {}},
        {" #FF0000", false, {}},
    };
    for (const Case& c : cases) {
        // No accepted row expects blue, so finding it afterwards proves that a refused text left
        // the output untouched.
        Color out = Color::Blue();
        EXPECT_EQ(Color::TryParseHtml(c.text, out), c.ok) << "'" << c.text << "'";
        EXPECT_EQ(out, c.ok ? Color(c.expected) : Color::Blue()) << "'" << c.text << "'";
    }
    ScopedLogCapture log;
    EXPECT_EQ(Color::FromHtml("#zzz", Color::Magenta()), Color::Magenta());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(ColorTest, HtmlAndByteConversionsRoundTrip) {
    // 0.5 scales to 127.5 and is written as 80 hex (128); 0.25 scales to 63.75 and becomes 40 hex
    // (64).
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 0.25f).ToHtmlRGBA(), "FF8000"
                                                           "40");
    // Channels are clamped before they are written: 2 becomes FF and -1 becomes 00, while 0.2 is
    // 51, or 33 hex.
    EXPECT_EQ(Color(2.0f, -1.0f, 0.2f).ToHtmlRGB(), "FF0033");
    for (const char* code : {"12AB34CD", "00000000", "FFFFFFFF", "7F807F80"}) {
        Color c;
        ASSERT_TRUE(Color::TryParseHtml(code, c));
        EXPECT_EQ(c.ToHtmlRGBA(), code);
    }
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    float h = 0, s = 0, v = 0;
    Color::RGBToHSV(Color(0.2f, 0.6f, 0.4f), h, s, v);
    const Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, 0.2f, 1e-5f);
    EXPECT_NEAR(back.g, 0.6f, 1e-5f);
    EXPECT_NEAR(back.b, 0.4f, 1e-5f);
}

TEST(RectBoundsTest, EdgesAndContainment) {
    const Rect r = Rect::MinMaxRect(0.0f, 0.0f, 2.0f, 1.0f);
    EXPECT_TRUE(r.Contains({0.0f, 0.0f}));
    // The right edge lies outside, so two rectangles that share an edge never both claim a point
    // on it. Overlaps agrees: the one starting at x = 2 only touches.
    EXPECT_FALSE(r.Contains({2.0f, 0.5f}));
    EXPECT_EQ(r.Center(), Vector2(1.0f, 0.5f));
    EXPECT_FALSE(r.Overlaps(Rect(2.0f, 0.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(r.Overlaps(Rect(1.9f, 0.9f, 1.0f, 1.0f)));
    // A negative size puts the origin at the far corner; this one spans 0 to 2 by 0 to 1. Points
    // inside it count only when the flag is passed.
    EXPECT_TRUE(Rect(2.0f, 1.0f, -2.0f, -1.0f).Contains({1.0f, 0.5f}, true));
    EXPECT_FALSE(Rect(2.0f, 1.0f, -2.0f, -1.0f).Contains({1.0f, 0.5f}));
    EXPECT_TRUE(RectInt(0, 0, 2, 2).Contains({1, 1}));
    EXPECT_FALSE(RectInt(0, 0, 2, 2).Contains({2, 1}));

    // The second argument is the full size, so a size of 2 around zero reaches from -1 to 1.
    Bounds b(Vector3::Zero(), {2.0f, 2.0f, 2.0f});
    EXPECT_EQ(b.Max(), Vector3::One());
    EXPECT_TRUE(b.Contains(Vector3::One()));
    // Growing to x = 3 moves only that side: the minimum stays at -1, so the centre shifts to x =
    // 1.
    b.Encapsulate(Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_EQ(b.Min(), Vector3(-1.0f, -1.0f, -1.0f));
    EXPECT_EQ(b.Max(), Vector3(3.0f, 1.0f, 1.0f));
    EXPECT_EQ(b.ClosestPoint({5.0f, 0.5f, -4.0f}), Vector3(3.0f, 0.5f, -1.0f));
    // Unlike Rect, touching counts here: this box starts at x = 3, exactly where b ends. The next
    // one starts at 3.5 and misses.
    EXPECT_TRUE(b.Intersects(Bounds({4.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f})));
    EXPECT_FALSE(b.Intersects(Bounds({4.5f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f})));
}

} // namespace
} // namespace eng
