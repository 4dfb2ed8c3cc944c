/*
 * Covers what the merge game reports without changing play: the spawner summary for the log, the
 * conditions for tutorial speeches and the shop finger, and the checks on the merge tables. The
 * tutorial answers come from level, quest stage, currency, board and saved tutorial records
 * together, so each test sets these up and changes one at a time. A purchase record can also be
 * filled in from the board, either by an explicit sync or by one that acts after an item has
 * arrived. The table checks run over whatever tables are loaded and are compared by their
 * messages.
 */
#include "game/merge/MergeTestSupport.h"

#include "game/framework/Tables.h"
#include "game/merge/rules/MergeTableChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using mergetest::CID;
using mergetest::MergeFixture;
using RK = ConfigEnums::RecordKeys;

class MergeQueriesTest : public MergeFixture {
protected:
    // Starts from an empty board of ten tiles, with the saved and the live count in step, so the
    // items a test places are the ones its queries find.
    void SetUp() override {
        MergeFixture::SetUp();
        Record().Tilecount = 10;
        Merge().CurTileCount = 10;
        Record().Tiledatas.clear();
    }
};

TEST_F(MergeQueriesTest, TheSpawnerSummaryListsEachFamilysBestLevelOnTheBoard) {
    UseTable("Merge_Item_Info", "_index,_level,_type\n1,1,2\n2,2,2\n10,1,2\n11,2,2\n12,3,2\n13,4,2\n20,1,2\n100,1,1\n");
    EXPECT_EQ(Merge().GetMergeSpawnerLevel_Log(), "0,0,0");
    Put(0, 11);
    Put(1, 13);
    Put(2, 100);
    // One figure for each spawner family, in the order of the chains starting at 1, 10 and 20. The
    // middle chain has levels 2 and 4 on the board and reports the higher; item 100 is no spawner
    // and changes nothing.
    EXPECT_EQ(Merge().GetMergeSpawnerLevel_Log(), "0,4,0");
}

// The three speeches follow one another: the first shows until the bundle is claimed, the second
// until the first shop spawner is bought, the third while two equal spawners wait to be merged.
TEST_F(MergeQueriesTest, LevelThreeSpeechesNeedLevelThree) {
    UseTable("Spawner_Shop", "_idx,_need_merge_quest,_need_currency_type,_need_currency_idx,_need_currency_value\n"
                             "1,0,1,7,100\n10,2,1,8,50\n");
    Record().Rewardidxs = {20001};
    Record().Level.SetValue(3);
    EXPECT_TRUE(Merge().ShouldShowMergeTutorialLv3Speech5_1());
    Data().SetRecordValue(RK::Tutorial_MergeLv3_BundleRewardClaimed, 1);
    EXPECT_FALSE(Merge().ShouldShowMergeTutorialLv3Speech5_1());
    EXPECT_TRUE(Merge().ShouldShowMergeTutorialLv3Speech5_2());
    Data().SetRecordValue(RK::Tutorial_MergeLv3_SpawnerShopIdx1Bought, 1);
    Put(0, 1);
    Put(1, 1);
    EXPECT_TRUE(Merge().ShouldShowMergeTutorialLv3Speech5_3());
    // Both spawners are still on the board, so it is the saved note of the merge that ends the
    // speech and not the absence of a pair.
    Merge().NotifyMergeTutorialLv3Speech5_3OnMergedPair(1);
    EXPECT_FALSE(Merge().ShouldShowMergeTutorialLv3Speech5_3());
    // At level 5 none of them, whatever the records say.
    Data().SetRecordValue(RK::Tutorial_MergeLv3_Speech5_3_Done, 0);
    Data().SetRecordValue(RK::Tutorial_MergeLv3_BundleRewardClaimed, 0);
    Record().Level.SetValue(5);
    EXPECT_FALSE(Merge().ShouldShowMergeTutorialLv3Speech5_1());
    EXPECT_FALSE(Merge().ShouldShowMergeTutorialLv3Speech5_2());
    EXPECT_FALSE(Merge().ShouldShowMergeTutorialLv3Speech5_3());
}

// Shop row 10 asks for quest stage 2 and 50 rubies. The stage must be passed, so 2 is not enough
// and 3 is, while the rubies may match exactly: 49 fails and 50 succeeds.
TEST_F(MergeQueriesTest, TheRubyFingerNeedsTheStageAndTheRubies) {
    UseTable("Spawner_Shop", "_idx,_need_merge_quest,_need_currency_type,_need_currency_idx,_need_currency_value\n"
                             "1,0,1,7,100\n10,2,1,8,50\n");
    Data().SetRecordValue(RK::Tutorial_Merge_RubyMergedToHud, 1);
    int target = 0;
    struct Case {
        int stage, rubies;
        bool finger;
    };
    for (const Case& c : {Case{2, 50, false}, Case{3, 49, false}, Case{3, 50, true}}) {
        // Packs both inputs into one number for the failure text, so 3049 means stage 3 with 49
        // rubies.
        SCOPED_TRACE(c.stage * 1000 + c.rubies);
        Record().Mergequestidx = c.stage;
        // Has to set the balance, not add to it: 50 + 49 would be enough in the second case and
        // wrongly show the finger.
        Give(CID::Ruby, eng::BigInteger(c.rubies));
        EXPECT_EQ(Merge().TryGetSpawnerShopTutorialFingerTargetIdx(target), c.finger);
        // Without a finger the target is set to -1, so a caller cannot go on pointing at the row
        // of an earlier call.
        EXPECT_EQ(target, c.finger ? 10 : -1);
    }
    // Owning the family already counts as bought.
    Put(0, 10);
    // The nest was placed without a purchase. The sync sees it on the board and writes the bought
    // record, which turns the finger off.
    Merge().SyncSpawnerShopTutorialRecordsFromBoard();
    EXPECT_FALSE(Merge().ShouldShowMergeRubySpawnerShopFinger());
}

// Uses the bought record as a probe. The nest stays on the board throughout, so once the record is
// wiped, seeing it return proves that the board was read, and seeing it stay 0 proves that it was
// not.
TEST_F(MergeQueriesTest, TheFramelyRubyCheckReadsTheBoardOnlyOnceAnItemArrived) {
    UseTable("Merge_Item_Info", "_index,_level,_type,_merge_next_idx\n10,1,2,11\n11,2,2,-1\n100,1,1,-1\n");
    UseTable("Spawner_Shop", "_idx,_need_merge_quest,_need_currency_type,_need_currency_idx,_need_currency_value\n"
                             "10,2,1,8,50\n");
    const auto bought = [&] { return Data().GetRecordValue(RK::Tutorial_Merge_SpawnerShopIdx10Bought); };
    const auto forget = [&] { Data().SetRecordValue(RK::Tutorial_Merge_SpawnerShopIdx10Bought, 0); };
    int tile = -1;
    ASSERT_TRUE(Merge().AddMergeItem(10, tile));
    Merge().SyncSpawnerShopTutorialRecordsIfBoardChanged();
    EXPECT_EQ(bought(), 1) << "a nest that arrives counts as bought";

    // Nothing arrived since: a steady frame leaves the board alone, so a forgotten record stays forgotten.
    forget();
    for (int frame = 0; frame < 3; ++frame) {
        Merge().SyncSpawnerShopTutorialRecordsIfBoardChanged();
    }
    EXPECT_EQ(bought(), 0);

    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    int other = -1;
    // The order matters, as the cases share tile and other: the merge turns nest 10 into 11 of the
    // same family, and the last case takes the tile that the bubble case left in other.
    const Case cases[] = {
        {"a merge", [&] { Merge().LevelUpTileItem(tile); }},
        {"a new creature", [&] { Merge().AddMergeItem(100, other); }},
        {"a bubble", [&] { Merge().AddMergeBubbleItem(100, 0, other); }},
        {"an item from the inventory", [&] { Merge().AddMergeItem(*Record().Tiledatas.Find(other), other); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Wiped before each change, so a 1 afterwards comes from this change and not from the one
        // before.
        forget();
        c.apply();
        Merge().SyncSpawnerShopTutorialRecordsIfBoardChanged();
        EXPECT_EQ(bought(), 1);
    }
    // An explicit sync always reads the board.
    forget();
    Merge().SyncSpawnerShopTutorialRecordsFromBoard();
    EXPECT_EQ(bought(), 1);
}

class MergeTableChecksTest : public MergeFixture {
protected:
    // Runs the checks anew on each call, so the result follows the tables as they are at that
    // moment and not as they were at setup.
    std::vector<std::string> Findings() {
        std::vector<TableChecker::Finding> out;
        MergeTableChecks::Check(*Tables::Instance(), out);
        std::vector<std::string> messages;
        for (const TableChecker::Finding& f : out) {
            messages.push_back(f.message);
        }
        return messages;
    }
    // Looks for a part of a message, which lets a test name the fault it means without repeating
    // the whole wording.
    bool Has(const std::string& text) {
        const std::vector<std::string> found = Findings();
        return std::ranges::any_of(found, [&](const std::string& f) { return f.find(text) != std::string::npos; });
    }
};

TEST_F(MergeTableChecksTest, TheShippedMergeTablesAreWhole) {
    // Drops the fixture's tables before loading, since the ones meant here are the shipped tables
    // and not the small test rows.
    Tables::Release();
    Tables::CreateNow();
    // Comparing with an empty list, and not just its size, makes a failure print the messages that
    // were found.
    EXPECT_EQ(Findings(), std::vector<std::string>{});
}

// Every table here breaks at least one rule, and a few rows next to them are valid to show that
// the checks do not report too much. Items 1 and 2 point at each other, and 5 is a spawner without
// a row.
TEST_F(MergeTableChecksTest, BrokenMergeTablesAreRefused) {
    UseTable("Merge_Item_Info", "_index,_level,_type,_merge_next_idx\n"
                                "1,1,2,2\n2,2,2,1\n5,1,3,-1\n100,1,1,-1\n10401,0,500,-1\n11100,0,500,-1\n");
    UseTable("Spawner_Info", "_idx,_spawner_tap_creature_idx,_spawner_tap_creature_percent\n"
                             "1,100|100,50\n2,100,-1\n");
    // Level 1 has two steps and two types but one reward. Level 2 has lists of equal length, so
    // its fault is just the reward 999, which no item row defines.
    UseTable("Merge_Level", "_level,_level_up_need_gauge,_reward_gauge_value,_reward_type,_reward_idx\n"
                            "1,30,10|20,2|2,100\n2,30,10,2,999\n");
    UseTable("Merge_Item_Shop", "_index,_reward_type,_reward_index\n1,2,4242\n");
    // Holds a single setting, so any other one the merge code needs is reported as missing while
    // this one is not.
    UseTable("Define", "_index,_value,_ratio\nmerge_box_open_slot,3,1\n");
    EXPECT_TRUE(Has("spawner 5 has no Spawner_Info row"));
    EXPECT_TRUE(Has("the merge chain from 1 loops back to 1"));
    EXPECT_TRUE(Has("action item 10401 of kind 4 needs a level above 0"));
    // It has level 0 like 10401 but is of a kind that needs no level, so the rule must look at the
    // kind first.
    EXPECT_FALSE(Has("action item 11100"));
    EXPECT_TRUE(Has("spawner 1 has 1 weights for 2 creatures"));
    EXPECT_TRUE(Has("level 1 has unequal reward lists"));
    EXPECT_TRUE(Has("level 2 rewards item 999"));
    EXPECT_TRUE(Has("the reward item 4242"));
    EXPECT_TRUE(Has("\"bubble_unlock_gem_vaule\", which has no row"));
    EXPECT_FALSE(Has("\"merge_box_open_slot\""));
}

} // namespace
