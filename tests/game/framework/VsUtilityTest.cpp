/*
 * Pins down the observable results of VsUtility's money text, unit names, distinct random lists
 * and active switching. Most checks run from tables of cases, with a trace naming the failing row.
 * The random test installs its own seeded source in a global slot, so it has to hand that slot
 * back before it ends.
 */
#include "game/framework/VsUtility.h"
#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Amounts are parsed from decimal text because many of them are far beyond any built-in integer.
eng::BigInteger Big(const char* text) {
    return eng::BigInteger::Parse(text);
}

TEST(VsUtility, MoneyTextTruncatesPerThousand) {
    struct Case {
        const char* value;
        const char* shortText; // KMBT, short type
        const char* longText;  // KMBT long type and CalculateMoneyToString
    };
    // Digits are cut, never rounded: 1099 gives 1.09k in the long form and 1k in the short one,
    // where the zero tenth is dropped as well. Rounding 999999 would spill over into 1000k.
    const Case cases[] = {
        {"0", "0", "0"},
        {"999", "999", "999"},
        {"1000", "1k", "1k"},
        {"1099", "1k", "1.09k"},
        {"1550", "1.5k", "1.55k"},
        {"999999", "999.9k", "999.99k"},
        {"1000000", "1m", "1m"},
        {"1000000000000", "1t", "1t"},
        {"999999999999999", "999.9t", "999.99t"},
        {"1000000000000000", "1aa", "1aa"},
        {"1230000000000000000", "1.2ab", "1.23ab"},
        {"-999", "-999", "-999"},
        {"-1099", "-1k", "-1.09k"},
        {"-2500000", "-2.5m", "-2.5m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(VsUtility::CalculateMoneyToStringKMBT(Big(c.value), true), c.shortText);
        EXPECT_EQ(VsUtility::CalculateMoneyToStringKMBT(Big(c.value), false), c.longText);
        EXPECT_EQ(VsUtility::CalculateMoneyToString(Big(c.value)), c.longText);
    }
}

TEST(VsUtility, UnitsRunFromKToZzAndStayThere) {
    // Step 4 is the last single letter. From 5 on, the name is a two-letter count in base 26: 30 -
    // 5 = 25 gives "az", 31 - 5 = 26 gives "ba".
    EXPECT_EQ(VsUtility::UnitName(4), "t");
    EXPECT_EQ(VsUtility::UnitName(5), "aa");
    EXPECT_EQ(VsUtility::UnitName(30), "az");
    EXPECT_EQ(VsUtility::UnitName(31), "ba");
    EXPECT_EQ(VsUtility::UnitName(4 + 26 * 26), "zz");
    // 10^90 is the 30th thousands step ("az"), 10^93 the next ("ba").
    EXPECT_EQ(VsUtility::CalculateMoneyToStringKMBT(Big(("1" + std::string(90, '0')).c_str()), false), "1az");
    EXPECT_EQ(VsUtility::CalculateMoneyToString(Big(("25" + std::string(92, '0')).c_str())), "2.5ba");
    // Past zz the digits in front grow instead of the unit running out.
    const std::string huge = "1" + std::string(3 * (4 + 26 * 26) + 3, '0');
    // The number is 10^2043, one thousands step past zz (step 680), hence 1000 in front.
    EXPECT_EQ(VsUtility::CalculateMoneyToStringKMBT(Big(huge.c_str()), true), "1000zz");
}

TEST(VsUtility, RandomListHasDistinctValuesAndRunsOutWithTheRange) {
    eng::RandomSource source(1234);
    eng::Random::SetSource(&source);
    struct Case {
        int min, max, count;
        size_t expected;
    };
    // The expected size is the smaller of count and range width, and a reversed range gives none.
    // The last row spans more values than an int can count.
    const Case cases[] = {
        {1, 1000, 50, 50},
        {1, 5, 5, 5},
        {1, 5, 9, 5},
        {3, 3, 2, 1},
        {5, 1, 3, 0},
        {1, 10, 0, 0},
        {-2000000000, 2000000000, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " x" << c.count);
        const auto list = VsUtility::GetRandListExceptDuplication(c.min, c.max, c.count);
        EXPECT_EQ(list.size(), c.expected);
        // A set drops repeats, so equal sizes mean that no value came twice.
        EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size());
        for (int v : list) {
            EXPECT_GE(v, c.min);
            EXPECT_LE(v, c.max);
        }
    }
    // The whole range comes back shuffled, not in order, and the same seed gives the same list.
    source.Seed(7);
    const auto first = VsUtility::GetRandListExceptDuplication(1, 20, 20);
    source.Seed(7);
    EXPECT_EQ(VsUtility::GetRandListExceptDuplication(1, 20, 20), first);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_NE(first, sorted);
    // The source lives on this test's stack; left installed, it would dangle for later tests.
    eng::Random::SetSource(nullptr);
}

TEST(VsUtility, SetActiveCheckOnlyTouchesObjectsThatDiffer) {
    eng::Engine engine;
    eng::GameObject* go = eng::GameObject::Create("target");
    VsUtility::SetActiveCheck(go, false);
    EXPECT_FALSE(go->activeSelf());
    VsUtility::SetActiveCheck(go->transform(), true);
    EXPECT_TRUE(go->activeSelf());
    eng::Ref<eng::GameObject> gone(eng::GameObject::Create("gone"));
    eng::Object::DestroyImmediate(gone.Get());
    VsUtility::SetActiveCheck(gone, true); // a destroyed target is skipped
    // The cast selects the overload. This call passes simply by returning.
    VsUtility::SetActiveCheck(static_cast<eng::GameObject*>(nullptr), true);
}

} // namespace
