#include "game/framework/TableRowsMerge.h"
#include "game/merge/MergeTestSupport.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"

#include <gtest/gtest.h>

namespace {

using mergetest::MergeFixture;

class MergeGuideChainsTest : public MergeFixture {
protected:
    void SetUp() override {
        MergeFixture::SetUp();
        // 100-102 merge into one another and 102 back into 100; 300 merges into itself; 400 into a missing row;
        // 500 ends at 0; 600-602 is a plain chain with 603 (not a step of it) after it.
        UseTable("Merge_Item_Info", "_index,_level,_type,_merge_next_idx,_value\n"
                                    "100,1,1,101,5\n101,2,1,102,10\n102,3,1,100,20\n"
                                    "300,1,1,300,5\n400,1,1,999,5\n500,1,1,0,5\n"
                                    "600,1,1,601,5\n601,2,1,602,5\n602,3,1,-1,5\n603,1,1,-1,5\n"
                                    "10,1,2,11,0\n11,2,2,12,0\n12,3,2,-1,0\n20,1,2,-1,0\n");
    }
};

TEST_F(MergeGuideChainsTest, ChainWalksEndAtTheChainsEndsAndNeverRepeatAnIndex) {
    struct Case {
        int itemIdx;
        int first;
        int last;
    };
    const Case cases[] = {
        {101, 100, 102}, // the loop back to 100 is not followed
        {102, 100, 102}, {300, 300, 300}, {400, 400, 400}, {500, 500, 500},
        {601, 600, 602}, {602, 600, 602}, {603, 603, 603}, // 602 ends its chain, so 603 starts its own
        {999, 999, 999},                                   // no row at all
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupMergeGuideInfo::GetFindMinItemIdx(c.itemIdx), c.first) << c.itemIdx;
        EXPECT_EQ(PopupMergeGuideInfo::GetFindMaxItemIdx(c.itemIdx), c.last) << c.itemIdx;
    }
    EXPECT_EQ(PopupMergeGuide::GetPrevItemIdx(100), -1) << "99 is no row";
    EXPECT_EQ(PopupMergeGuide::GetPrevItemIdx(603), -1) << "602 ends its chain";
}

TEST_F(MergeGuideChainsTest, TheMissionGuideTakesTheLowestSpawnerOverTheWholeWalkBack) {
    // 11 (level 3) makes 602; 10 (level 1) and 12 (level 1, later in the table) make 601; 20 (level 1) makes
    // 600 and 603; nothing makes 100.
    UseTable("Spawner_Info", "_idx,_spawner_level,_spawner_type,_spawner_tap_creature_idx,"
                             "_spawner_tap_creature_percent\n"
                             "11,3,1,602,100\n10,1,1,300|601,50|50\n12,1,1,601,100\n20,1,2,600|603,50|50\n");
    struct Case {
        int itemIdx;
        int spawner; // -1: none
    };
    const Case cases[] = {
        // The walk back finds level 1 at 601 (the table's first of two) and again at 600: the first find stays.
        {602, 10}, {601, 10}, {600, 20}, {603, 20}, // 603 is not a step of 600's chain
        {100, -1}, {999, -1},
    };
    for (const Case& c : cases) {
        const Spawner_InfoData* found = PopupMergeGuide::GetMinLevelSpawnerInfo(c.itemIdx);
        EXPECT_EQ(found != nullptr ? found->_idx : -1, c.spawner) << c.itemIdx;
    }
}

} // namespace
