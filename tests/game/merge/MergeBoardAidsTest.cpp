/*
 * Checks static helpers of MergeManager that need no board: how much of a spawner's output belongs
 * to a wanted item's family, which items share a family, and the easing of the finger's sweep.
 * Spawner rows are built in code, so no table is loaded.
 */
#include "game/framework/TableRowsMerge.h"
#include "game/merge/board/MergeManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Spawner_InfoData Spawner(std::vector<int> creatures, std::vector<int> weights) {
    Spawner_InfoData row;
    row._idx = 1;
    row._spawner_tap_creature_idx = IntList(creatures.begin(), creatures.end());
    row._spawner_tap_creature_percent = IntList(weights.begin(), weights.end());
    return row;
}

TEST(MergeBoardAidsTest, ASpawnersWeightForAFamilyCountsItsCreaturesOfThatFamily) {
    struct Case {
        const char* what;
        std::vector<int> creatures;
        std::vector<int> weights;
        int need;
        int weight;
    };
    // Without usable weights the result is the family's share in thousandths: 3 of 4 gives 750, 1
    // of 2 gives 500. With weights it is their plain sum, so 100 and 101 out of 100, 200, 101 give
    // 50 + 20 = 70.
    const Case cases[] = {
        {"three of four in the family, no weights", {100, 101, 102, 300}, {}, 103, 750},
        {"weights list starting with -1 counts as none", {100, 300}, {-1}, 104, 500},
        {"none in the family", {300, 301}, {}, 103, 0},
        {"weights of the family's creatures add up", {100, 200, 101}, {50, 30, 20}, 102, 70},
        {"a creature past the weights weighs nothing", {100, 101, 102}, {60}, 105, 60},
        {"no creatures", {}, {}, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Spawner_InfoData row = Spawner(c.creatures, c.weights);
        EXPECT_EQ(MergeManager::GetSpawnerInfoMissionFamilySpawnWeight(&row, c.need), c.weight);
        // A spawner counts as able to produce the family exactly when its weight is above zero.
        EXPECT_EQ(MergeManager::SpawnerInfoCanProduceFeedFamily(&row, c.need), c.weight > 0);
    }
    EXPECT_EQ(MergeManager::GetSpawnerInfoMissionFamilySpawnWeight(nullptr, 100), 0);
}

TEST(MergeBoardAidsTest, FamiliesAreHundredsOfFeedIndices) {
    struct Case {
        int item;
        int need;
        bool same;
    };
    // Two items match when their index divided by 100 gives the same whole number: 199 gives 1 and
    // 200 gives 2, though they are neighbours.
    const Case cases[] = {
        {100, 199, true}, {199, 200, false}, {305, 300, true}, {5, 100, false}, {10001, 10002, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(MergeManager::IsSameMergeFeedFamily(c.item, c.need), c.same) << c.item << " " << c.need;
    }
    EXPECT_EQ(MergeManager::GetMergeFeedFamilyBase(437), 400);
}

TEST(MergeBoardAidsTest, TheFingersSweepEasesAndClamps) {
    struct Case {
        float u;
        float f;
    };
    // Values outside 0 to 1 are clamped, so -1 gives 0 and 3 gives 1.
    const Case cases[] = {{-1.f, 0.f}, {0.f, 0.f}, {0.5f, 0.25f}, {1.f, 1.f}, {3.f, 1.f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MergeManager::QuadOutNormalized(c.u), c.f) << c.u;
    }
}

} // namespace
