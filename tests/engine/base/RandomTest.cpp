/*
 * Checks the random source in two ways: statistically, with seeded generators, and exactly, with a
 * source that replays chosen raw words through the same range and shape functions. Sequence tests
 * compare generators that must stay in step, so both sides have to make the same draws in the same
 * order. The last test swaps the source behind the static Random functions and puts the default
 * back before its own source goes out of scope.
 */
#include "engine/base/Random.h"
#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <limits>
#include <vector>

namespace eng {
namespace {

// Replays fixed raw words so the extreme outcomes can be checked exactly.
class ScriptedSource : public RandomSource {
public:
    explicit ScriptedSource(std::vector<std::uint32_t> words) : words_(std::move(words)) {}
    // Wraps round at the end, so one word is enough for an endless constant source. The list must
    // not be empty, or the modulo would divide by zero.
    std::uint32_t NextUInt() override { return words_[next_++ % words_.size()]; }

private:
    std::vector<std::uint32_t> words_;
    std::size_t next_ = 0;
};

TEST(RandomSourceTest, IntRangeExcludesUpperEnd) {
    RandomSource rng(7);
    std::array<int, 4> counts{};
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i) {
        const int v = rng.Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        ++counts[v + 1];
    }
    for (int c : counts) {
        // Four values share 8000 draws, so each should appear about 2000 times, give or take 400.
        EXPECT_NEAR(c, kDraws / 4, kDraws / 20);
    }
    // Empty and inverted ranges answer min; the full int range neither overflows nor escapes.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        const int v = rng.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
    }
    ScriptedSource top({0xFFFFFFFFu});
    EXPECT_EQ(top.Range(0, 10), 9);
    ScriptedSource bottom({0u});
    EXPECT_EQ(bottom.Range(0, 10), 0);
}

TEST(RandomSourceTest, FloatRangeIncludesBothEnds) {
    ScriptedSource top({0xFFFFFFFFu});
    ScriptedSource bottom({0u});
    EXPECT_EQ(top.Value(), 1.0f);
    EXPECT_EQ(bottom.Value(), 0.0f);
    EXPECT_EQ(top.Range(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(bottom.Range(2.0f, 3.0f), 2.0f);
    // Interpolating between ends this far apart can round away from the upper end, yet the largest
    // raw word must give exactly that end.
    EXPECT_EQ(top.Range(0.1f, 1e7f), 1e7f);

    RandomSource rng(11);
    for (int i = 0; i < 2000; ++i) {
        const float v = rng.Range(-2.5f, 4.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 4.0f);
        // Float ranges accept their ends in either order, unlike integer ranges, where an inverted
        // one answers its first argument.
        const float swapped = rng.Range(4.0f, -2.5f);
        ASSERT_GE(swapped, -2.5f);
        ASSERT_LE(swapped, 4.0f);
    }
    EXPECT_EQ(rng.Range(1.5f, 1.5f), 1.5f);

    ScopedLogCapture log;
    EXPECT_EQ(rng.Range(3.0f, std::numeric_limits<float>::infinity()), 3.0f);
    EXPECT_EQ(rng.Range(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(RandomSourceTest, SeedAndStateReproduceTheSequence) {
    RandomSource a(42), b(42), c(43);
    std::vector<std::uint32_t> first;
    bool differs = false;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t v = a.NextUInt();
        first.push_back(v);
        EXPECT_EQ(v, b.NextUInt());
        differs = differs || v != c.NextUInt();
    }
    EXPECT_TRUE(differs);

    a.Seed(42);
    // Has to be taken before the loop draws, because each draw advances the state.
    const RandomSource::StateType saved = a.State();
    for (std::uint32_t expected : first) {
        EXPECT_EQ(a.NextUInt(), expected);
    }
    a.SetState(saved);
    EXPECT_EQ(a.NextUInt(), first[0]);

    ScopedLogCapture log;
    a.SetState({});
    // The default state is refused with a warning and the generator carries on from where it was,
    // so this is the second word of the sequence.
    EXPECT_EQ(a.NextUInt(), first[1]);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(RandomSourceTest, GeometricDrawsStayInShape) {
    RandomSource rng(3);
    float longest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 p = rng.InsideUnitCircle();
        ASSERT_LE(p.Magnitude(), 1.0f);
        longest = std::max(longest, p.Magnitude());
        ASSERT_LE(rng.InsideUnitSphere().Magnitude(), 1.0f);
        ASSERT_NEAR(rng.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    // Without this, a source that always answered the centre would pass.
    EXPECT_GT(longest, 0.95f);
    // A source stuck on one word would be rejected for ever; the draws must still end inside the shape.
    ScriptedSource stuck({0xFFFFFFFFu});
    EXPECT_LE(stuck.InsideUnitCircle().Magnitude(), 1.0f);
    EXPECT_NEAR(stuck.OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
}

TEST(RandomTest, DefaultCanBeReplacedAndRestored) {
    RandomSource injected(99);
    RandomSource reference(99);
    Random::SetSource(&injected);
    EXPECT_EQ(&Random::Source(), &injected);
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
    EXPECT_EQ(Random::Value(), reference.Value());
    EXPECT_EQ(Random::InsideUnitCircle(), reference.InsideUnitCircle());

    Random::InitState(5);
    reference.Seed(5);
    EXPECT_EQ(Random::Range(-3.0f, 3.0f), reference.Range(-3.0f, 3.0f));

    // The injected source lives on this test's stack, so it has to be unhooked before the test
    // returns or Random would keep a dangling pointer.
    Random::SetSource(nullptr);
    EXPECT_NE(&Random::Source(), &injected);
    Random::InitState(5);
    EXPECT_EQ(Random::GetState(), RandomSource(5).State());
}

} // namespace
} // namespace eng
