/*
 * Checks the easing functions against independently written formulas, then at fixed points: zero
 * and one at the ends, flash steps, and the mapping from plain integers to eases. These tests call
 * EaseManager directly with a time and a duration, so they need no engine. The last test steps a
 * real tween through the engine fixture to show that an AnimationCurve can stand in for an ease.
 * The closed forms are worked out in doubles and compared with float results, hence the
 * tolerances.
 */
#include "engine/tween/Ease.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Log.h"

#include "engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace eng {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kS = 1.70158; // back overshoot

// Four parabolas of equal steepness that meet at height 1: n1 is d1 squared, so n1 * x * x reaches
// 1 at x = 1 / d1. The later pieces shift x to their own lowest point and lift the result; at x =
// 1 the last one gives 7.5625 * (0.125 / 2.75)^2 + 0.984375 = 1.
double OutBounce(double x) {
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) {
        return n1 * x * x;
    }
    if (x < 2 / d1) {
        x -= 1.5 / d1;
        return n1 * x * x + 0.75;
    }
    if (x < 2.5 / d1) {
        x -= 2.25 / d1;
        return n1 * x * x + 0.9375;
    }
    x -= 2.625 / d1;
    return n1 * x * x + 0.984375;
}

struct EaseCase {
    Ease ease;
    std::function<double(double)> closedForm;
    // Goes into Evaluate's amplitude argument. The back cases keep this default, so they match
    // only while it agrees with kS.
    float amplitude = EaseManager::kDefaultOvershoot;
};

// The textbook closed forms over normalised time. Elastic ones are the common amplitude-1, period-0.3
// forms, so those cases set amplitude 1 explicitly.
std::vector<EaseCase> Cases() {
    const double c3 = kS + 1, c2 = kS * 1.525;
    // c4 gives the elastic sine a period of 0.3, since 10 * 0.3 * c4 is one full turn. The lambdas
    // below copy these locals with [=] because they are called after this function has returned.
    const double c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;
    return {
        {Ease::Linear, [](double x) { return x; }},
        {Ease::InSine, [](double x) { return 1 - std::cos(x * kPi / 2); }},
        {Ease::OutSine, [](double x) { return std::sin(x * kPi / 2); }},
        {Ease::InOutSine, [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
        {Ease::InQuad, [](double x) { return x * x; }},
        {Ease::OutQuad, [](double x) { return 1 - (1 - x) * (1 - x); }},
        {Ease::InOutQuad, [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
        {Ease::InCubic, [](double x) { return x * x * x; }},
        {Ease::OutCubic, [](double x) { return 1 - std::pow(1 - x, 3); }},
        {Ease::InOutCubic, [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
        {Ease::InBack, [=](double x) { return c3 * x * x * x - kS * x * x; }},
        {Ease::OutBack, [=](double x) { return 1 + c3 * std::pow(x - 1, 3) + kS * std::pow(x - 1, 2); }},
        {Ease::InOutBack,
         [=](double x) {
             return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                            : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
         }},
        {Ease::InBounce, [](double x) { return 1 - OutBounce(1 - x); }},
        {Ease::OutBounce, [](double x) { return OutBounce(x); }},
        {Ease::InOutBounce,
         [](double x) { return x < 0.5 ? (1 - OutBounce(1 - 2 * x)) / 2 : (1 + OutBounce(2 * x - 1)) / 2; }},
        {Ease::InElastic, [=](double x) { return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4); }, 1.0f},
        {Ease::OutElastic, [=](double x) { return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1; }, 1.0f},
        {Ease::InOutElastic,
         [=](double x) {
             return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                            : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
         },
         1.0f},
    };
}

TEST(EaseTest, MatchesClosedFormsAtQuarterPoints) {
    for (const EaseCase& c : Cases()) {
        for (double x : {0.25, 0.5, 0.75}) {
            // The duration must not matter: the curves are over normalised time.
            for (float duration : {1.0f, 2.5f}) {
                // Time is scaled with the duration: x = 0.25 becomes 0.25 s of 1 s or 0.625 s of
                // 2.5 s and must give the same result. The period of 0 leaves the choice to
                // Evaluate, and the elastic cases match only if it picks the period of their
                // formulas.
                const float got =
                    EaseManager::Evaluate(c.ease, static_cast<float>(x) * duration, duration, c.amplitude, 0.0f);
                EXPECT_NEAR(got, c.closedForm(x), 1e-5)
                    << "ease " << static_cast<int>(c.ease) << " at " << x << " over " << duration;
            }
        }
    }
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by value, so it relies on the eases up to InOutBounce being numbered without
    // gaps. Flash does not belong in this range, since an even number of flashes ends at 0.
    for (int n = 0; n <= static_cast<int>(Ease::InOutBounce); ++n) {
        const Ease e = static_cast<Ease>(n);
        EXPECT_NEAR(EaseManager::Evaluate(e, 0.0f, 0.8f), 0.0f, 1e-5f) << n;
        EXPECT_NEAR(EaseManager::Evaluate(e, 0.8f, 0.8f), 1.0f, 1e-5f) << n;
    }
    // The default amplitude (above 1) makes the elastic swing overshoot more than amplitude 1 does.
    EXPECT_GT(EaseManager::Evaluate(Ease::OutElastic, 0.1f, 1.0f),
              EaseManager::Evaluate(Ease::OutElastic, 0.1f, 1.0f, 1.0f));
    // No time to ease over reads as finished.
    EXPECT_EQ(EaseManager::Evaluate(Ease::InQuad, 0.0f, 0.0f), 1.0f);
}

TEST(EaseTest, FlashesCountWholeSteps) {
    struct Case {
        Ease ease;
        float flashes;
        float x, expected;
    };
    // The amplitude argument carries the flash count here. Flash with 2 at x = 0.75 is 1.5 steps
    // in, halfway back down, so 0.5; 3 steps end on a rise, at 1. With one flash the others are
    // plain quadratics: InOutFlash at 0.25 gives 2 * 0.25 * 0.25 = 0.125.
    const std::vector<Case> cases = {
        {Ease::Flash, 2, 0.25f, 0.5f},    {Ease::Flash, 2, 0.5f, 1.0f},         {Ease::Flash, 2, 0.75f, 0.5f},
        {Ease::Flash, 2, 1.0f, 0.0f},     {Ease::Flash, 3, 1.0f, 1.0f},         {Ease::InFlash, 1, 0.5f, 0.25f},
        {Ease::OutFlash, 1, 0.5f, 0.75f}, {Ease::InOutFlash, 1, 0.25f, 0.125f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseManager::Evaluate(c.ease, c.x, 1.0f, c.flashes, 0.0f), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " x" << c.flashes << " at " << c.x;
    }
}

TEST(EaseTest, NumbersFromDataMapToTheirEases) {
    const std::vector<std::pair<int, Ease>> known = {
        {0, Ease::Unset},   {1, Ease::Linear},     {4, Ease::InOutSine}, {6, Ease::OutQuad},
        {17, Ease::InExpo}, {23, Ease::InElastic}, {27, Ease::OutBack},  {31, Ease::InOutBounce},
        {32, Ease::Flash},  {35, Ease::InOutFlash}};
    for (const auto& [number, ease] : known) {
        EXPECT_EQ(EaseManager::FromNumber(number), ease) << number;
    }
    // Made after the loop over known numbers, so the count of 2 covers just 36, one past the
    // highest number in the table, and -1.
    ScopedLogCapture log;
    EXPECT_EQ(EaseManager::FromNumber(36), Ease::Unset);
    EXPECT_EQ(EaseManager::FromNumber(-1), Ease::Unset);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // Unset eases like the default, OutQuad.
    EXPECT_EQ(EaseManager::Evaluate(Ease::Unset, 0.3f, 1.0f), EaseManager::Evaluate(Ease::OutQuad, 0.3f, 1.0f));
}

using CurveEaseTest = TweenFixture;

TEST_F(CurveEaseTest, TweenFollowsTheCurveKeysOverTheCurveLength) {
    // Keys at 0, 1 and 2: the curve's own length is 2, stretched over the tween's 1 second.
    const AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.25f}});
    float value = 0.0f;
    DOTween::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f).SetEase(curve);
    // 0.25 s is a quarter of the tween and so time 0.5 on the curve. The expected value asks the
    // curve itself, because the shape between two keys depends on their tangents.
    Frames(15);
    EXPECT_NEAR(value, 10.0f * curve.Evaluate(0.5f), 1e-3f);
    Frames(15);
    EXPECT_NEAR(value, 10.0f, 1e-3f); // the middle key
    Frames(30);
    EXPECT_NEAR(value, 2.5f, 1e-4f); // the last key, where the tween ends
    // The tween counts as finished although the value stopped at 2.5 and not at its end value of
    // 10.
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

} // namespace
} // namespace eng
