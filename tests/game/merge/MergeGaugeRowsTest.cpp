#include "game/framework/TableRowsMerge.h"
#include "game/merge/screens/MergeReward_Gauge.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Merge_LevelData Row(std::vector<int> gauge, std::vector<int> types, std::vector<int> idxs) {
    Merge_LevelData row;
    row._level = 1;
    row._level_up_need_gauge = 30;
    row._reward_gauge_value = std::move(gauge);
    row._reward_type = std::move(types);
    row._reward_idx = std::move(idxs);
    return row;
}

// The middle rewards are the ones before the level-up entry (the last gauge value); lists of unequal length
// are read to the shortest, so a broken row never reads past a list.
TEST(MergeGaugeRowsTest, MiddleRewardsAreCountedWithinTheShortestList) {
    struct Case {
        const char* what;
        Merge_LevelData row;
        int middle;
    };
    const Case cases[] = {
        {"two middles and the level-up", Row({10, 20, 30}, {2, 2, 2}, {1, 10, 100}), 2},
        {"only the level-up", Row({30}, {2}, {1}), 0},
        {"empty lists", Row({}, {}, {}), 0},
        {"a short type list", Row({10, 20, 30}, {2}, {1, 10, 100}), 1},
        {"a short index list", Row({10, 20, 30}, {2, 2, 2}, {}), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MergeReward_Gauge::GetMiddleRewardCount(c.row), c.middle) << c.what;
    }
}

} // namespace
