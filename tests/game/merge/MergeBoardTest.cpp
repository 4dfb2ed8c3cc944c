/*
 * Checks the rules of the merge board and how start-up repairs a saved one. The board is five
 * tiles wide and its fifth column opens only with the board package, which is why indices 4 and 9
 * keep coming up. The first fixture calls board operations directly and reads the tiles back. The
 * second writes a save into the record, runs Init again as a restart would, and reads what became
 * of tiles, rewards and quest stage.
 */
#include "game/merge/MergeTestSupport.h"

#include "game/data/MissionData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using mergetest::MergeFixture;
using RK = ConfigEnums::RecordKeys;

class MergeBoardTest : public MergeFixture {};

TEST_F(MergeBoardTest, UsableTilesFollowTheBoardPackage) {
    Merge().CurTileCount = 10;
    // Scans one index past either end of the ten tiles, so -1 and 10 must be refused along with
    // the locked column.
    auto usable = [this] {
        std::vector<int> out;
        for (int i = -1; i <= 10; ++i) {
            if (Merge().IsTileUsable(i)) {
                out.push_back(i);
            }
        }
        return out;
    };
    EXPECT_EQ(usable(), (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8}));
    SetPackage5x(true);
    EXPECT_EQ(usable(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(MergeBoardTest, NeighboursSkipTheEdgesTheLockedColumnAndTakenCells) {
    Merge().CurTileCount = 15;
    struct Case {
        int center;
        bool package;
        std::vector<int> around;
    };
    // Tiles are numbered row by row, five to a row, so tile 8 is row 1, column 3. For tile 5 plain
    // index arithmetic would reach 4 and 9, which lie at the far edge of the board. The comparison
    // is ordered, so the free tiles must come in ascending order.
    const Case cases[] = {
        {0, false, {1, 5, 6}},         // corner
        {5, false, {0, 1, 6, 10, 11}}, // row 1, column 0: never 4 or 9
        {8, false, {2, 3, 7, 12, 13}}, // beside the locked fifth column
        {8, true, {2, 3, 4, 7, 9, 12, 13, 14}},
        {-1, false, {}}, // invalid centres
        {15, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.center);
        SetPackage5x(c.package);
        EXPECT_EQ(Merge().GetEmptyRandomTileIdxAround8(c.center), c.around);
    }
    SetPackage5x(false);
    // A taken neighbour drops out: the corner keeps 5 and 6 of its three.
    Put(1, 100);
    EXPECT_EQ(Merge().GetEmptyRandomTileIdxAround8(0), (std::vector<int>{5, 6}));
}

TEST_F(MergeBoardTest, AddMergeItemFallsBackToTheLowestFreeTile) {
    Merge().CurTileCount = 10;
    Put(0, 100);
    struct Case {
        int wanted;
        int placed;
    };
    // Locked, taken, out of range: the lowest free tile (not a neighbour of the wanted one).
    for (const Case& c : {Case{4, 1}, Case{0, 2}, Case{12, 3}, Case{7, 7}}) {
        SCOPED_TRACE(c.wanted);
        // Starts at -2, which is neither a tile nor the -1 of a failed call, so the check proves
        // that the call wrote it.
        int tile = -2;
        ASSERT_TRUE(Merge().AddMergeItem(200, tile, c.wanted));
        EXPECT_EQ(tile, c.placed);
    }
    int tile = -2;
    // Item 999 is refused although tile 5 is still free, and the output is reset to -1.
    EXPECT_FALSE(Merge().AddMergeItem(999, tile, 5));
    EXPECT_EQ(tile, -1);
    // A spawner comes full; a timer spawner starts its period now; both enter the bestiary.
    ASSERT_TRUE(Merge().AddMergeItem(1, tile, -1));
    EXPECT_EQ(Record().Tiledatas.Find(tile)->Createcount, 20);
    ASSERT_TRUE(Merge().AddMergeItem(20, tile, -1));
    EXPECT_EQ(Record().Tiledatas.Find(tile)->Createtime, TimeSystem::GetCurTime());
    EXPECT_TRUE(Merge().IsBestiaryData(20));
    // Full board (eight usable tiles): no tile.
    ASSERT_TRUE(Merge().AddMergeItem(100, tile, -1));
    // Tiles 0 to 3 and 7 went to the earlier items, 5 and 6 to the two spawners, so 8 is the last
    // usable one. Tile 4 stays locked and does not count as free.
    EXPECT_EQ(tile, 8);
    EXPECT_FALSE(Merge().AddMergeItem(100, tile, -1));
    EXPECT_EQ(tile, -1);
}

TEST_F(MergeBoardTest, CountItemsMergeAndSwapsKeepTheCellIndices) {
    Merge().CurTileCount = 10;
    Put(0, 11100).Itemcount = 3;
    Put(1, 11100).Itemcount = 4;
    // The first tile is emptied and its count goes to the second: 3 + 4 = 7.
    Merge().MergeCountItem(0, 1);
    EXPECT_EQ(ItemAt(0), -1);
    EXPECT_EQ(Record().Tiledatas.Find(1)->Itemcount, 7);
    Put(2, 100);
    Merge().SwapTileItem(1, 2);
    EXPECT_EQ(ItemAt(1), 100);
    EXPECT_EQ(ItemAt(2), 11100);
    // A swap moves the contents, but an entry's Idx must go on matching the key it is stored
    // under.
    EXPECT_EQ(Record().Tiledatas.Find(2)->Idx, 2);
    Merge().SwapTileItem(2, 4); // locked
    EXPECT_EQ(ItemAt(2), 11100);
}

TEST_F(MergeBoardTest, TheSpawnerChainStopsAtALoop) {
    UseTable("Merge_Item_Info",
             "_index,_level,_type,_merge_next_idx\n1,1,2,2\n2,2,2,3\n3,3,2,1\n10,1,2,11\n11,2,2,-1\n");
    EXPECT_EQ(Merge().GetMaxLevelSpawnerMergeItemIdx(1), 3);
    EXPECT_EQ(Merge().GetMaxLevelSpawnerMergeItemIdx(10), 11);
    // An index without a row gives -1, not the index itself.
    EXPECT_EQ(Merge().GetMaxLevelSpawnerMergeItemIdx(0), -1);
}

// ---- start-up on crafted saves ----

class MergeInitTest : public MergeFixture {
protected:
    // Runs the start-up again on whatever the test has put in the record.
    void Restart() { Merge().Init(); }
    void Chapter(int chapter) { Stage().Missiondata.Chapter.SetValue(chapter); }
};

TEST_F(MergeInitTest, StrandedEntriesComeBackAsRewardsAndOldIndicesAreMended) {
    // With ten tiles the valid indices are 0 to 9, so the entries at -1 and 12 are out of reach
    // while the one at 3 stays.
    Record().Tilecount = 10;
    Put(-1, 101);
    Put(12, 100);
    Put(3, 200);
    Record().Rewardidxs = {2001, 100, 424242};
    UseTable("Merge_Item_Info", "_index,_type\n100,1\n101,1\n200,1\n20001,3\n");
    Restart();
    // Unknown rewards are dropped; 2001 reads as 20001; the stranded items follow, -1 first.
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{20001, 100, 101, 100}));
    EXPECT_EQ(Record().Tiledatas.Find(-1), nullptr);
    EXPECT_EQ(Record().Tiledatas.Find(12), nullptr);
    EXPECT_EQ(ItemAt(3), 200);
}

TEST_F(MergeInitTest, TheQuestStageFollowsTheLevelWhenMissing) {
    struct Case {
        int level;
        int stage;
    };
    // The cases sit on both sides of the borders: levels up to 7 give stage 1, 8 to 12 stage 2, 13
    // and 14 stage 3, and 15 stage 4.
    for (const Case& c : {Case{1, 1}, Case{7, 1}, Case{8, 2}, Case{12, 2}, Case{13, 3}, Case{14, 3}, Case{15, 4}}) {
        SCOPED_TRACE(c.level);
        // Zero counts as missing. It is written again for each case because the restart before it
        // has filled in a stage.
        Record().Mergequestidx = 0;
        Record().Level.SetValue(c.level);
        Restart();
        EXPECT_EQ(Record().Mergequestidx, c.stage);
    }
    // A stage that is already set is kept, even when the level has moved far past it.
    Record().Mergequestidx = 2;
    Record().Level.SetValue(20);
    Restart();
    EXPECT_EQ(Record().Mergequestidx, 2);
}

TEST_F(MergeInitTest, AFourWideBoardOfChapterThreeMovesOnce) {
    // Zero means the tiles still use the old numbering, so the next start converts them.
    Data().SetRecordValue(RK::Merge_TileIdxMigrated, 0);
    Chapter(3);
    Record().Tilecount = 12;
    Record().Tiledatas.clear();
    // Old indices count four to a row. 5 is row 1, column 1 and becomes 1 * 5 + 1 = 6; 11 is row
    // 2, column 3 and becomes 2 * 5 + 3 = 13. The three rows grow from 12 tiles to 15.
    Put(5, 100);
    Put(11, 101);
    Restart();
    EXPECT_EQ(Record().Tilecount, 15);
    EXPECT_EQ(Merge().CurTileCount, 15);
    EXPECT_EQ(ItemAt(6), 100);
    EXPECT_EQ(ItemAt(13), 101);
    EXPECT_EQ(Record().Tiledatas.Find(13)->Idx, 13);
    // The second start leaves the board alone.
    Restart();
    EXPECT_EQ(ItemAt(6), 100);
    EXPECT_EQ(Record().Tilecount, 15);
}

TEST_F(MergeInitTest, TheChapterOneItemOnOldIndexFourStaysReachable) {
    Data().SetRecordValue(RK::Merge_TileIdxMigrated, 0);
    Chapter(1);
    Record().Tilecount = 8;
    Record().Tiledatas.clear();
    for (int i = 0; i < 8; ++i) {
        Put(i, i == 4 ? 101 : 100);
    }
    // Empties old tile 6, which leaves one free place for the item that has to move.
    Put(6, -1);
    Restart();
    EXPECT_EQ(Record().Tilecount, 10);
    // Old index 4 is the fifth column now, locked without the package: its item moves to the free tile 6.
    EXPECT_EQ(ItemAt(4), -1);
    EXPECT_EQ(ItemAt(6), 101);

    // A full old board: the new tile 8 takes it.
    Data().SetRecordValue(RK::Merge_TileIdxMigrated, 0);
    // The first restart has already converted the board, so the flag, the tile count and the tiles
    // are all put back to the old state.
    Record().Tilecount = 8;
    Record().Tiledatas.clear();
    Record().Rewardidxs.clear();
    for (int i = 0; i < 8; ++i) {
        Put(i, i == 4 ? 101 : 100);
    }
    Restart();
    EXPECT_EQ(ItemAt(4), -1);
    EXPECT_EQ(ItemAt(8), 101);
    // The item found a place on the board, so it must not be handed out as a reward too.
    EXPECT_TRUE(Record().Rewardidxs.empty());
}

// The box is looked for in three places in turn: the two reward lists and a board tile.
TEST_F(MergeInitTest, TheExtraBoxIsRememberedWhereverItWaits) {
    EXPECT_FALSE(Merge().IsMergeInventoryBuy());
    Record().Rewardidxs = {1000001};
    Restart();
    EXPECT_TRUE(Merge().IsMergeInventoryBuy());
    Record().Rewardidxs.clear();
    Record().Rewarditemidxs = {1000001};
    Restart();
    EXPECT_TRUE(Merge().IsMergeInventoryBuy());
    Record().Rewarditemidxs.clear();
    Record().Tilecount = 10;
    Put(2, 1000001);
    Restart();
    EXPECT_TRUE(Merge().IsMergeInventoryBuy());
}

TEST_F(MergeInitTest, ABoughtBoxThatNeverArrivedIsDeliveredOnce) {
    UseTable("Shop_Info", "_index,_product_id\n116,merge_extra_box\n");
    // The shop starts again after its table was replaced, so that it knows the product before the
    // restart looks at the purchase.
    root->ShopSystem().Init();
    Data().AddInappBuy("merge_extra_box", 1);
    Restart();
    EXPECT_TRUE(Merge().IsMergeInventoryBuy());
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{1000001}));
    Restart();
    // The box from the first restart is still waiting in the list, and a second one must not join
    // it.
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{1000001}));
}

TEST_F(MergeInitTest, AMissingTuningKeyReadsZeroWithoutACrash) {
    // The table holds a single key, so the other tuning values have no row to read from.
    UseTable("Define", "_index,_value,_ratio\nmerge_box_open_slot,4,1\n");
    Restart();
    EXPECT_EQ(Merge().MERGE_INVENTORY_SLOT_OPEN_COUNT, 4);
    EXPECT_EQ(Merge().spawners_to_creature_time_value, 0);
}

} // namespace
