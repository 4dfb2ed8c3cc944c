/*
 * Checks how a reactive property delivers values: replay on subscribe, silence on equal values,
 * forced notification, nested writes, moves, copies and a read-only view. A typed test runs one
 * script over five value types, drawing its values from the sample specialisations below, and the
 * remaining tests use a single type each. Observers append to local vectors, so the expected
 * vectors pin both the values and their order. Subscribing normally delivers the current value at
 * once, which is why expected lists often begin with the constructor's value.
 */
#include "engine/reactive/ReactiveProperty.h"
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Two distinct values per type; Second() is rebuilt on every call so "the same value" is an equal,
// separate object.
template <class T>
struct Samples;
template <>
struct Samples<int> {
    static int First() { return 7; }
    static int Second() { return -3; }
};
template <>
struct Samples<bool> {
    static bool First() { return false; }
    static bool Second() { return true; }
};
template <>
struct Samples<float> {
    static float First() { return 0.5f; }
    static float Second() { return 1.25f; }
};
template <>
struct Samples<std::string> {
    static std::string First() { return "badge"; }
    static std::string Second() { return std::string("new ") + "badge"; }
};
template <>
struct Samples<DateTime> {
    // The two samples are one second apart but differ in day, hour, minute and second: 23:59:59 on
    // 28 February is followed by the leap day of 2024.
    static DateTime First() { return DateTime(2024, 2, 28, 23, 59, 59, DateTimeKind::Utc); }
    static DateTime Second() { return DateTime(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc); }
};

template <class T>
class ReactivePropertyTypedTest : public ::testing::Test {};
using PropertyTypes = ::testing::Types<int, bool, float, std::string, DateTime>;
TYPED_TEST_SUITE(ReactivePropertyTypedTest, PropertyTypes);

TYPED_TEST(ReactivePropertyTypedTest, DeliversCurrentValueUnlessSkippedThenOnlyChanges) {
    using S = Samples<TypeParam>;
    ReactiveProperty<TypeParam> prop(S::First());
    std::vector<TypeParam> all;
    std::vector<TypeParam> skipped;
    std::vector<TypeParam> operatorSkipped;
    prop.Subscribe([&](const TypeParam& v) { all.push_back(v); });
    prop.Subscribe([&](const TypeParam& v) { skipped.push_back(v); }, /*skipCurrent*/ true);
    // Skip(1) drops the replayed current value, so this observer must end up with the same values
    // as the one using skipCurrent.
    prop.AsObservable().Skip(1).Subscribe([&](const TypeParam& v) { operatorSkipped.push_back(v); });
    EXPECT_EQ(all, std::vector<TypeParam>{S::First()});
    EXPECT_TRUE(skipped.empty());
    EXPECT_TRUE(operatorSkipped.empty());

    prop = S::Second();
    prop.SetValue(S::Second()); // equal: nobody hears it
    EXPECT_EQ(prop.Value(), S::Second());
    EXPECT_EQ(all, (std::vector<TypeParam>{S::First(), S::Second()}));
    EXPECT_EQ(skipped, std::vector<TypeParam>{S::Second()});
    EXPECT_EQ(operatorSkipped, std::vector<TypeParam>{S::Second()});

    // Forcing goes past the equality check: the value is unchanged, yet the counts rise from 2 to
    // 3 and from 1 to 2.
    prop.SetValueAndForceNotify(S::Second());
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(skipped.size(), 2u);
    EXPECT_EQ(operatorSkipped.size(), 2u);
}

// An observer that corrects the value (clamping a currency) must not leave later observers holding the
// uncorrected one.
TEST(ReactivePropertyTest, ObserverThatSetsTheValueLeavesEveryoneOnTheLatest) {
    ReactiveProperty<int> gold(10);
    gold.Subscribe([&](int v) {
        if (v < 0) {
            gold = 0;
        }
    });
    std::vector<int> shown;
    gold.Subscribe([&](int v) { shown.push_back(v); });

    // The clamping observer subscribed first, so it writes 0 while -5 is still being delivered.
    // The later observer then gets 0 exactly once and never sees -5.
    gold = -5;

    EXPECT_EQ(gold.Value(), 0);
    EXPECT_EQ(shown, (std::vector<int>{10, 0}));
}

TEST(ReactivePropertyTest, FirstTakesTheCurrentValueAndLetsGo) {
    ReactiveProperty<int> level(3);
    std::vector<int> heard;
    bool completed = false;
    // The replayed 3 is already the first value, so the stream completes inside Subscribe and the
    // write of 4 below finds no observer.
    level.AsObservable().First().Subscribe([&](int v) { heard.push_back(v); }, [&] { completed = true; });
    level = 4;

    EXPECT_EQ(heard, std::vector<int>{3});
    EXPECT_TRUE(completed);
    EXPECT_FALSE(level.HasObservers());
}

TEST(ReactivePropertyTest, MovingKeepsSubscriptionsAndCopyingDoesNot) {
    std::vector<ReactiveProperty<int>> counts;
    counts.emplace_back(1);
    std::vector<int> heard;
    counts[0].Subscribe([&](int v) { heard.push_back(v); }, true);
    for (int i = 0; i < 20; ++i) {
        counts.emplace_back(0); // reallocates: the first property moves
    }
    // Indexed afresh because growing the vector invalidates references to its elements. The
    // observer must still hear this write through the moved property.
    counts[0] = 2;
    // The copy starts from the value 2 but without the observer, so writing 3 to it leaves both
    // heard and the source alone.
    ReactiveProperty<int> copy(counts[0]);
    copy = 3;

    EXPECT_EQ(copy.Value(), 3);
    EXPECT_EQ(counts[0].Value(), 2);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_FALSE(copy.HasObservers());
}

TEST(ReactivePropertyTest, ReadOnlyViewFollowsTheProperty) {
    ReactiveProperty<std::string> name(std::string("Ada"));
    ReadOnlyReactiveProperty<std::string> view = name.ToReadOnly();
    std::vector<std::string> heard;
    view.Subscribe([&](const std::string& v) { heard.push_back(v); });
    name = std::string("Bea");

    // The view was made while the name was "Ada", so reading "Bea" shows it tracks the property
    // and is no snapshot.
    EXPECT_EQ(view.Value(), "Bea");
    EXPECT_EQ(heard, (std::vector<std::string>{"Ada", "Bea"}));
}

} // namespace
} // namespace eng
