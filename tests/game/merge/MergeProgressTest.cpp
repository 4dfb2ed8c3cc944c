/*
 * Drives the progress rules of the merge game from outside: exp and level rewards, spawners,
 * missions, quests, and the counters for inventory, shop, manager keys and bubbles. A test writes
 * its starting state straight into the saved record, calls operations on Merge(), then reads back
 * the record, the held currency and the logged events. The board size lives both in the record
 * (Tilecount) and in the merge system (CurTileCount), so setups write the two together. UseTable
 * swaps in small tables whose numbers the expectations are worked out from. Time is moved with
 * At(), and timed work is driven by calling UpdateOneSeconds or a check method by hand.
 */
#include "game/merge/MergeTestSupport.h"

#include "game/managers/rules/ManagerSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/platform/rules/VsParameter.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using mergetest::CID;
using mergetest::MergeFixture;
using RK = ConfigEnums::RecordKeys;
using MT = MergeSystem::MissionType;
using QT = MergeSystem::QuestType;

// ---- level and exp ----

class MergeLevelTest : public MergeFixture {};

size_t Count(const gametest::RecordingAnalyticsSink& sink, std::string_view name) {
    return sink.Named(name).size();
}

// Reads an integer from an event by key. An entry with the right key but another value type is
// passed over, so a figure sent as text counts as absent.
int64_t IntParam(const gametest::SentEvent& e, const std::string& key) {
    for (const VsParameter& p : e.parameters) {
        if (p.key == key && std::holds_alternative<int64_t>(p.value)) {
            return std::get<int64_t>(p.value);
        }
    }
    // No test here expects this value, so a missing parameter fails the comparison with a clear
    // number instead of throwing.
    return -999;
}

// A step counts as reached when exp equals its value, and exp that later grows past it must not
// grant it again. The three calls walk 5 to 10, 10 to 19 and 19 to 20, which is short of the
// level's end at 30, so the level stays 1 and no popup is queued.
TEST_F(MergeLevelTest, StepsAreGrantedOnceAtTheirExactBoundaries) {
    Record().Level.SetValue(1);
    Record().Exp.SetValue(5);
    Merge().AddMergeExp(5); // reaches 10 exactly
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{100}));
    Merge().AddMergeExp(9); // 19: nothing new, 10 is not granted again
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{100}));
    EXPECT_EQ(Record().Exp.Value(), 19);
    Merge().AddMergeExp(1);
    // The second step sits at 20. Its reward lands in Rewarditemidxs, a separate list from the
    // Rewardidxs checked above.
    EXPECT_EQ(Record().Rewarditemidxs, (std::vector<int>{10401}));
    EXPECT_EQ(Record().Level.Value(), 1);
    EXPECT_TRUE(Merge().PendingLevelRewards().empty());
}

// Starting at 25 puts the steps at 10 and 20 behind the grant, so their rewards must not show up
// among those of the level ends.
TEST_F(MergeLevelTest, CarriedExpCrossesTwoLevelsAndQueuesTwoPopupsOldestFirst) {
    Record().Tilecount = 10;
    Merge().CurTileCount = 10;
    Record().Level.SetValue(1);
    Record().Exp.SetValue(25);
    // 25 + 60 = 85: level 1 ends at 30 (200), 55 carry into level 2 (need 50): 101, a board row and the
    // bestiary; 5 carry into level 3.
    Merge().AddMergeExp(60);
    EXPECT_EQ(Record().Level.Value(), 3);
    EXPECT_EQ(Record().Exp.Value(), 5);
    // Rewards are kept in the order the levels were crossed. Swapping the two would hand out level
    // 2's item before level 1's.
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{200, 101}));
    // One board row is five tiles. The saved count and the live count both have to grow, or the
    // board in play would differ from the one that is saved.
    EXPECT_EQ(Record().Tilecount, 15);
    EXPECT_EQ(Merge().CurTileCount, 15);
    // Level 1's popup is open; level 2's waits its turn.
    ASSERT_TRUE(Merge().IsLevelRewardPopupPlaying());
    ASSERT_EQ(Merge().PendingLevelRewards().size(), 1u);
    // The queued entry names the level that was finished, 2, and not the level 3 that the record
    // already shows.
    EXPECT_EQ(Merge().PendingLevelRewards()[0].MergeLevel, 2);
    EXPECT_EQ(Merge().PendingLevelRewards()[0].RewardIdxs, (std::vector<int>{3, 2}));
    // Closing it opens the next; the last one leaves the queue empty.
    Merge().PlayNextLevelRewardPopup();
    EXPECT_TRUE(Merge().IsLevelRewardPopupPlaying());
    EXPECT_TRUE(Merge().PendingLevelRewards().empty());
    // With nothing left to open, this call has to clear the playing flag, otherwise a later popup
    // would wait behind one that is closed.
    Merge().PlayNextLevelRewardPopup();
    EXPECT_FALSE(Merge().IsLevelRewardPopupPlaying());
    EXPECT_EQ(Count(analytics, "m_merge_lv"), 2u);
}

// A grant over two levels logs each level with the base parameters of its own moment: the Creatures' figure of
// the rank text is the level just reached, and the last event's list is what a build from scratch gives after.
TEST_F(MergeLevelTest, EachLevelEventOfAGrantCarriesTheBaseParametersOfItsMoment) {
    Record().Tilecount = 10;
    Merge().CurTileCount = 10;
    Record().Level.SetValue(1);
    Record().Exp.SetValue(25);
    // Drops what was logged before the grant, so that the list read below holds its two level
    // events and nothing older.
    analytics.ClearEvents();
    Merge().AddMergeExp(60);
    const std::vector<gametest::SentEvent> levels = analytics.EventsNamed("m_merge_lv");
    ASSERT_EQ(levels.size(), 2u);
    // Built after the grant, when the level is already 3. It therefore matches the second event
    // and serves the first one just for its length.
    const std::vector<VsParameter> base = VsAnalyticsProp::GetBaseParam();
    // Facilities are summarised in table order, rank then level.
    const std::size_t creaturesAt = 2 * (static_cast<std::size_t>(FacilitySystem::FacilityType::Creatures) - 1) + 1;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        // An event carries its own parameters after the base ones. Stopping here on a short list
        // also keeps the iterator range at the end of the test within bounds.
        ASSERT_GT(levels[i].parameters.size(), base.size());
        EXPECT_EQ(IntParam(levels[i], "lv"), static_cast<int64_t>(i) + 2);
        // The third base parameter is one text of figures parted by commas, two for each facility.
        // A facility numbered 3 would have its level at index 2 * (3 - 1) + 1 = 5.
        std::string figures = std::get<std::string>(levels[i].parameters[2].value);
        // Each pass cuts the first figure and its comma, so after creaturesAt passes the wanted
        // figure stands at the front.
        for (std::size_t n = 0; n < creaturesAt; ++n) {
            figures.erase(0, figures.find(',') + 1);
        }
        EXPECT_EQ(figures.substr(0, figures.find(',')), std::to_string(i + 2));
    }
    // The first event is left out on purpose: its base parameters were taken at level 2, while the
    // list built above describes level 3.
    EXPECT_EQ(std::vector<VsParameter>(levels[1].parameters.begin(),
                                       levels[1].parameters.begin() + static_cast<std::ptrdiff_t>(base.size())),
              base);
}

// Once the last level is passed, exp rests at 60 and stops being a running total. The second call,
// with 1000, shows that neither the level nor the gauge moves any more.
TEST_F(MergeLevelTest, PastTheLastLevelExpIsIgnoredAndTheGaugeShowsFull) {
    Record().Level.SetValue(3);
    Record().Exp.SetValue(0);
    Merge().AddMergeExp(100);
    EXPECT_EQ(Record().Level.Value(), 4);
    EXPECT_EQ(Record().Exp.Value(), 60);
    Merge().AddMergeExp(1000);
    EXPECT_EQ(Record().Level.Value(), 4);
    EXPECT_EQ(Record().Exp.Value(), 60);
}

// One grant of 20 reaches both steps at once. The reward 5555 has no item row and must be dropped
// while 100 is kept; if it were stored, it would stand in front of 100 in the list.
TEST_F(MergeLevelTest, ALevelRewardWithoutAnItemRowNeverBlocksTheBox) {
    // The lists in a row are matched by position: gauge 10 goes with type 2 and reward 5555, gauge
    // 20 with type 2 and reward 100.
    UseTable("Merge_Level", "_level,_level_up_need_gauge,_reward_gauge_value,_reward_type,_reward_idx\n"
                            "1,30,10|20,2|2,5555|100\n");
    Record().Level.SetValue(1);
    Record().Exp.SetValue(0);
    Merge().AddMergeExp(20);
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{100}));
    EXPECT_EQ(Merge().GetRewardIdx(), 100);
}

// ---- spawners ----

class MergeSpawnerTest : public MergeFixture {
protected:
    // Gives every spawner test an empty board of 15 tiles, three rows of five, and a timer period
    // of 60 seconds. These values are set after the base SetUp so that they replace its own.
    void SetUp() override {
        MergeFixture::SetUp();
        Record().Tilecount = 15;
        Merge().CurTileCount = 15;
        Record().Tiledatas.clear();
        Merge().spawners_to_creature_time_value = 60;
    }
    // Counts tiles holding item 100, which is what the timer spawner of these tests makes. Fillers
    // such as item 200 and the spawner itself stay out of the count.
    int Creatures() {
        int n = 0;
        for (const auto& [idx, tile] : Record().Tiledatas) {
            n += tile.Itemidx == 100 ? 1 : 0;
        }
        return n;
    }
    // Places the timer spawner, item 20, and backdates it. Createtime is the mark from which owed
    // periods are counted, so a start ten minutes ago means ten creatures owed.
    MergeTileData& Timer(int tileIdx, eng::DateTime start) {
        MergeTileData& tile = Put(tileIdx, 20);
        tile.Createtime = start;
        return tile;
    }
};

// The second argument is the number of charges left, counted down from 6. It picks the place in
// the list: 6 gives the first entry, 5 the second, 4 the third, and 3 to 1 stay on the third
// because the list ends there. An index such as 77 gives -1, no item.
TEST_F(MergeSpawnerTest, AFixedSequenceRepeatsItsLastEntry) {
    std::vector<int> made;
    for (int remain = 6; remain >= 1; --remain) {
        made.push_back(Merge().GetSpawnerRandomItemIdxs(3, remain));
    }
    EXPECT_EQ(made, (std::vector<int>{100, 101, 102, 102, 102, 102}));
    EXPECT_EQ(Merge().GetSpawnerRandomItemIdxs(77, 1), -1);
}

TEST_F(MergeSpawnerTest, TheWeightedFirstPickComesAboutSixtyPercent) {
    int first = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        first += Merge().GetSpawnerRandomItemIdxs(1, 20) == 100 ? 1 : 0;
    }
    // For 4000 draws at 0.6 the standard deviation of the share is about 0.008, so a margin of
    // 0.03 is nearly four of them. Fewer draws or a tighter margin would make the test fail by
    // chance.
    EXPECT_NEAR(first / static_cast<double>(kDraws), 0.6, 0.03);
}

// Rows 1 and 2 have no creatures at all, the second in spite of having weights. Row 3 gives its
// one creature the weight 0 and puts the whole 100 on a second place that the list does not have.
TEST_F(MergeSpawnerTest, BrokenSpawnerRowsMakeNothing) {
    UseTable("Spawner_Info", "_idx,_spawner_type,_recharge_meat_reward,_spawner_tap_creature_idx,"
                             "_spawner_tap_creature_percent\n"
                             "1,1,20,,-1\n2,1,20,,50|50\n3,1,20,100,0|100\n");
    EXPECT_EQ(Merge().GetSpawnerRandomItemIdxs(1, 20), -1);
    EXPECT_EQ(Merge().GetSpawnerRandomItemIdxs(2, 20), -1);
    // The draw is random, so one try would prove little. Creature 100 has weight 0 and must not
    // turn up in any of the 50.
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(Merge().GetSpawnerRandomItemIdxs(3, 20), 100); // the weight past the list
    }
    // A spawner item without its row: no charges and no timer.
    int tile = -1;
    // A header without rows leaves the spawner item known but its spawner data absent.
    UseTable("Spawner_Info", "_idx\n");
    // Placing the item has to succeed all the same. The call writes the chosen tile into its
    // second argument, which the lookups below rely on.
    ASSERT_TRUE(Merge().AddMergeItem(20, tile, -1));
    EXPECT_EQ(Record().Tiledatas.Find(tile)->Createcount, 0);
    // A default DateTime means that no timer was started.
    EXPECT_FALSE(Record().Tiledatas.Find(tile)->Createtime != eng::DateTime());
}

TEST_F(MergeSpawnerTest, ATimerSpawnerCatchesUpAsFarAsItsFreeNeighboursGo) {
    // The comparisons with Createtime below are exact, so they depend on the clock standing still
    // between the calls.
    const eng::DateTime now = TimeSystem::GetCurTime();
    // Tile 0: neighbours 1, 5, 6 are free.
    Timer(0, now.AddMinutes(-10));
    Merge().UpdateOneSeconds();
    EXPECT_EQ(Creatures(), 3);
    // Three of ten made: the backlog drops to one owed creature.
    EXPECT_EQ(Record().Tiledatas.Find(0)->Createtime, now.AddSeconds(-61));
    // A second tick on the full surroundings must leave the mark where it is. Moving it again
    // would lose the creature still owed.
    Merge().UpdateOneSeconds();
    EXPECT_EQ(Creatures(), 3); // no room left
    EXPECT_EQ(Record().Tiledatas.Find(0)->Createtime, now.AddSeconds(-61));
}

// Covers three cases of one tick: 59 seconds is too short and leaves the mark alone, a long wait
// without room makes nothing but still trims the backlog, and exactly 60 seconds with room makes
// one creature.
TEST_F(MergeSpawnerTest, ATimerSpawnerWaitsWhenBoxedInOrWhileTheTimeIsShort) {
    const eng::DateTime now = TimeSystem::GetCurTime();
    Timer(0, now.AddSeconds(-59));
    Merge().UpdateOneSeconds();
    EXPECT_EQ(Creatures(), 0);
    EXPECT_EQ(Record().Tiledatas.Find(0)->Createtime, now.AddSeconds(-59));
    // These are the three neighbours a corner tile has, so filling them leaves no place to spawn.
    for (int tile : {1, 5, 6}) {
        Put(tile, 200);
    }
    Record().Tiledatas.Find(0)->Createtime = now.AddMinutes(-10);
    // Ten periods are owed and none can be placed. The mark still moves to 61 seconds ago, so
    // freeing a tile later yields one creature and not a burst of ten.
    Merge().UpdateOneSeconds();
    EXPECT_EQ(Creatures(), 0);
    EXPECT_EQ(Record().Tiledatas.Find(0)->Createtime, now.AddSeconds(-61));
    // One period exactly with room: one creature, the period moves on by one.
    Record().Tiledatas.Find(6)->InitData();
    // One period is used up by one creature: now - 60 + 60 = now. Nothing is left over, so the 61
    // second mark of a trimmed backlog does not apply.
    Record().Tiledatas.Find(0)->Createtime = now.AddSeconds(-60);
    Merge().UpdateOneSeconds();
    EXPECT_EQ(ItemAt(6), 100);
    EXPECT_EQ(Record().Tiledatas.Find(0)->Createtime, now);
}

// An hour in the inventory would be 60 periods. Taking the item out trims that to 61 seconds at
// the moment it lands on tile 0, so storing a spawner cannot be used to save up creatures.
TEST_F(MergeSpawnerTest, BackFromTheInventoryAfterAnHourItOwesOneCreature) {
    const eng::DateTime now = TimeSystem::GetCurTime();
    Record().Inventorycount = 3;
    MergeTileData& slot = Record().Inventorydatas.GetOrAdd(0);
    slot.Idx = 0;
    slot.Itemidx = 20;
    slot.Createtime = now.AddHours(-1);
    ASSERT_TRUE(Merge().RemoveMergeInventorySlotItem(0));
    EXPECT_EQ(Record().Tiledatas.Find(0)->Createtime, now.AddSeconds(-61));
    // Three neighbours are free here, so it is the trimmed time and not the room that limits the
    // result to one: 61 - 60 leaves 1 second, short of a second period.
    Merge().UpdateOneSeconds();
    EXPECT_EQ(Creatures(), 1);
}

// Using the same item again while the first use still runs adds to it: 100 + 300 gives 400
// seconds, both as time left and as total.
TEST_F(MergeSpawnerTest, ItemUsesExtendAndRunOut) {
    Put(2, 1);
    Merge().AddTileItemUseTime(2, 10501, 100);
    // Moves the clock by nothing, so the first use still has its whole 100 seconds when the second
    // one is added.
    At(TimeSystem::GetCurTime().AddSeconds(0));
    Merge().AddTileItemUseTime(2, 10501, 300);
    EXPECT_NEAR(Merge().GetTileItemUseRemainTime(2), 400, 0.5);
    EXPECT_NEAR(Merge().GetTileItemUseTotalTime(2), 400, 0.5);
    EXPECT_TRUE(Merge().IsTileItemUseActive(2, MergeSystem::ItemKind::SPAWNER_FREE));
    // One second past the 400 the use is over, and both the query and the saved tile must say so
    // with -1.
    At(TimeSystem::GetCurTime().AddSeconds(401));
    EXPECT_EQ(Merge().GetTileItemUseIdx(2), -1);
    EXPECT_EQ(Record().Tiledatas.Find(2)->Itemuseidx, -1);
}

// The two counts reach the maximum of 2, and the check then starts the cooldown with its full 100
// seconds. The count goes back to 0 in the tick that finds the time over, not when the cooldown
// starts.
TEST_F(MergeSpawnerTest, TheAdRechargeCooldownHoldsTheCountUntilItEnds) {
    Merge().spawners_recharge_able_to_ad_max = 2;
    Merge().spawners_recharge_able_to_ad_cooltime = 100;
    Merge().AddSpawnerAdsChargeCount();
    Merge().AddSpawnerAdsChargeCount();
    Merge().CheckSpawnerAdsChargeCooltime();
    EXPECT_EQ(Merge().AdsChargeRemainTime.Value(), 100);
    At(TimeSystem::GetCurTime().AddSeconds(101));
    Merge().UpdateOneSeconds();
    EXPECT_EQ(Merge().GetSpawnerAdsChargeCount(), 0);
    EXPECT_EQ(Merge().AdsChargeRemainTime.Value(), 0);
}

// ---- missions and quests ----

class MergeMissionTest : public MergeFixture {
protected:
    // Mission 1 at level 2 is the common start. Tests that need another mission call StartMission
    // again.
    void SetUp() override {
        MergeFixture::SetUp();
        Record().Level.SetValue(2);
        StartMission(1);
    }
    // Switches to a mission the way a fresh one begins. The index is set first, then the slots are
    // reset, then the random needs are drawn for that same index, so nothing from the former
    // mission is carried over.
    void StartMission(int idx) {
        MergeMissionData& m = Record().Mergemissiondata;
        m.Missionidx.SetValue(idx);
        MergeSystem::ResetMissionSlot(m);
        Merge().SetupRandomMissionNeed(idx, MT::NORMAL);
    }
    // The currency that missions pay in. Comparing it before and after tells a reward paid at once
    // from one that is still pending.
    eng::BigInteger Contracts() { return Held(CID::Contract); }
};

// A need is a creature and a count of 1 to 5 whose values multiply to the wanted total, or come
// nearest to it. 60 is 20 x 3 and 14 is 7 x 2, both exact; 59 has no exact match and takes 60, one
// away; 500 is out of reach and takes the largest product, 20 x 5 = 100.
TEST_F(MergeMissionTest, ExactAndNearestDraws) {
    UseTable("Merge_Item_Info", "_index,_level,_type,_eyes_reward_value,_appearance_quest,_appearance_level\n"
                                "100,1,1,7,0,0\n101,2,1,13,0,0\n102,3,1,20,0,0\n103,4,1,60,0,2\n104,5,1,60,5,0\n");
    Record().Mergequestidx = 1;
    struct Case {
        int value, item, count;
    };
    // 103 appears at level 2 (strictly above), 104 after quest stage 5: neither is a candidate.
    for (const Case& c : {Case{60, 102, 3}, Case{59, 102, 3}, Case{14, 100, 2}, Case{500, 102, 5}}) {
        SCOPED_TRACE(c.value);
        int item = 0;
        int count = 0;
        Merge().PickRandomMissionNeed(c.value, item, count);
        EXPECT_EQ(item, c.item);
        EXPECT_EQ(count, c.count);
    }
    // Level 3 is strictly above the 2 that creature 103 asks for. The quest stage is still 1,
    // which keeps 104 out; with the same value of 60 it would otherwise fit 120 just as well.
    Record().Level.SetValue(3);
    int item = 0;
    int count = 0;
    Merge().PickRandomMissionNeed(120, item, count); // 103 fits exactly now (60 x 2), 102 too (20 x 6 > 5: no)
    EXPECT_EQ(item, 103);
    EXPECT_EQ(count, 2);
}

// Each slot of 60 resolves to creature 102 three times, 20 x 3. The needs are stored with the
// mission, so lookups and later starts read them instead of drawing anew.
TEST_F(MergeMissionTest, RandomSlotsAreDrawnOnceAndSaved) {
    StartMission(3); // two random slots of 60 each
    const MergeMissionData& m = Record().Mergemissiondata;
    EXPECT_EQ(m.Needrandomitemidx, (std::vector<int>{102, 102}));
    EXPECT_EQ(m.Needrandomitemcount, (std::vector<int>{3, 3}));
    // A mission index of -1 asks about the running mission, here 3. An explicit index also works
    // for a mission that is not running, as with mission 2 below, whose need is fixed in the
    // table.
    EXPECT_EQ(Merge().GetMissionNeedItemIdx(-1, 1), 102);
    EXPECT_EQ(Merge().GetMissionNeedItemIdx(3, 2), 102);
    EXPECT_EQ(Merge().GetMissionNeedItemIdx(2, 1), 100);
    Merge().Init();
    EXPECT_EQ(Record().Mergemissiondata.Needrandomitemidx, (std::vector<int>{102, 102}));
    // All slots full of the drawn creature completes the mission.
    Record().Mergemissiondata.Missionvalue = {3, 3};
    EXPECT_TRUE(Merge().IsMissionSlotAllComplete(3));
}

// Both slots of mission 1 want creature 100, one and then two. A creature goes to the first slot
// that still needs it and is counted once, so three are needed in all.
TEST_F(MergeMissionTest, SlotTwoCountsWhatSlotOneNoLongerWants) {
    UseTable("Merge_Mission", "_idx,_mission_need_creature_idx,_mission_need_creature_value,"
                              "_mission_need_creature_2_idx,_mission_need_creature_2_value,_mission_eyes_reward_value\n"
                              "1,100,1,100,2,50\n2,100,1,0,0,50\n");
    StartMission(1);
    Merge().AddMissionValue(100, false);
    EXPECT_EQ(Record().Mergemissiondata.Missionvalue, (std::vector<int>{1, 0}));
    Merge().AddMissionValue(100, false);
    EXPECT_EQ(Record().Mergemissiondata.Missionvalue, (std::vector<int>{1, 1}));
    Merge().AddMissionValue(101, false); // not wanted: nothing
    EXPECT_EQ(Record().Mergemissiondata.Missionvalue, (std::vector<int>{1, 1}));
    Merge().AddMissionValue(100, false);
    // The third creature makes the slots 1 of 1 and 2 of 2. That completes the mission, moves on
    // to the next and pays its 50 straight away, since it is below 100.
    EXPECT_EQ(Record().Mergemissiondata.Missionidx.Value(), 2);
    EXPECT_EQ(Contracts(), eng::BigInteger(50));
}

// The limit is inclusive: a reward of 99 is paid on completion, one of 100 is held back for the
// reward screen.
TEST_F(MergeMissionTest, BelowOneHundredPaysAtOnceFromOneHundredTheScreenGrants) {
    // Mission 1: 100 x2 for 99.
    Merge().AddMissionValue(100, false);
    Merge().AddMissionValue(100, false);
    EXPECT_EQ(Contracts(), eng::BigInteger(99));
    EXPECT_EQ(Count(analytics, "m_merge_reward"), 1u);
    // Mission 2: 100 and 101 for 100 opens the screen; the reward waits in the save until it closes.
    Merge().AddMissionValue(100, false);
    Merge().AddMissionValue(101, false);
    // The mission moves on even though its reward is unpaid. Progress and payment are separate, so
    // the pending amount must not be looked up from the current mission.
    EXPECT_EQ(Record().Mergemissiondata.Missionidx.Value(), 3);
    EXPECT_EQ(Contracts(), eng::BigInteger(99));
    EXPECT_EQ(Merge().GetPendingMissionReward(), 100);
    // The screen grants once.
    EXPECT_TRUE(Merge().GrantPendingMissionReward(1));
    // The first grant empties the pending amount, so a second call finds nothing and returns
    // false. The total is 99 + 100 = 199, not 299.
    EXPECT_FALSE(Merge().GrantPendingMissionReward(1));
    EXPECT_EQ(Contracts(), eng::BigInteger(199));
    EXPECT_EQ(Merge().GetPendingMissionReward(), 0);
}

// The second argument of AddMissionValue marks a creature fed automatically. With it, a reward of
// 100 is paid at once, where the same mission fed by hand would open the screen.
TEST_F(MergeMissionTest, TheAutoFeedSkipsTheScreenAndTheDoublingPackageCounts) {
    StartMission(2);
    Merge().AddMissionValue(100, true);
    Merge().AddMissionValue(101, true);
    EXPECT_EQ(Contracts(), eng::BigInteger(100));
    // Bought after the first mission so that its 100 stays undoubled. From here the doubling comes
    // before the comparison with 100, which is why 50 counts as 100 and goes to the screen.
    root->ShopSystem().IsPackageMergeMission2x.SetValue(true);
    StartMission(4); // 40 doubled to 80: at once
    Merge().AddMissionValue(101, false);
    EXPECT_EQ(Contracts(), eng::BigInteger(180));
    StartMission(5); // 50 doubled to 100: the screen
    Merge().AddMissionValue(101, false);
    EXPECT_EQ(Contracts(), eng::BigInteger(180));
    // The pending amount is the doubled one, so whoever grants it must not double it again.
    EXPECT_EQ(Merge().GetPendingMissionReward(), 100);
}

// The pending reward is part of the save, and Init pays it out. Clearing it in the same step is
// what keeps the second Init from paying again.
TEST_F(MergeMissionTest, AQuitWhileTheScreenIsOpenIsPaidAtTheNextStart) {
    StartMission(2);
    Merge().AddMissionValue(100, false);
    Merge().AddMissionValue(101, false);
    ASSERT_EQ(Merge().GetPendingMissionReward(), 100);
    // The game ends before the screen closes; the next start pays once.
    Merge().Init();
    EXPECT_EQ(Contracts(), eng::BigInteger(100));
    EXPECT_EQ(Merge().GetPendingMissionReward(), 0);
    Merge().Init();
    EXPECT_EQ(Contracts(), eng::BigInteger(100));
}

// The old format kept the mission in two plain fields of the record, and -1 in the newer one marks
// a save not yet carried over. Init turns mission 0 into mission 1 and puts the old single count
// into the first slot, giving {1, 0}. The event mission starts at 0.
TEST_F(MergeMissionTest, AnOldSaveWithMissionZeroStartsAtMissionOne) {
    Record().Mergemissiondata.Missionidx.SetValue(-1);
    Record().Missionidx.SetValue(0);
    Record().Missionvalue = 1;
    Merge().Init();
    EXPECT_EQ(Record().Mergemissiondata.Missionidx.Value(), 1);
    EXPECT_EQ(Record().Mergemissiondata.Missionvalue, (std::vector<int>{1, 0}));
    EXPECT_EQ(Record().Mergeeventmissiondata.Missionidx.Value(), 0);
}

class MergeQuestTest : public MergeFixture {
protected:
    // Two stages of three slots, each slot with its own quest type. The last column is the amount
    // needed, so in stage 1 slot 2 wants three merges.
    void SetUp() override {
        MergeFixture::SetUp();
        UseTable("Merge_Quest", "_idx,_quest_slot,_quest_type,_quest_target,_quest_value\n"
                                "1,1,1,2,1\n1,2,2,0,3\n1,3,3,0,2\n"
                                "2,1,4,0,5\n2,2,5,102,1\n2,3,6,0,4\n");
        Record().Mergequestidx = 1;
    }
};

// Some progress is stored as events arrive and some is read from the game when asked. Slot 1
// follows the bestiary, slot 3 gives 2 because mission 3 is running and two lie behind it, and
// slot 2 adds up its events, 2 + 1 = 3.
TEST_F(MergeQuestTest, ProgressPerQuestType) {
    Record().Mergemissiondata.Missionidx.SetValue(3);
    EXPECT_EQ(Merge().GetMergeQuestValue(1), 0);
    Merge().AddBestiaryData(2);
    EXPECT_EQ(Merge().GetMergeQuestValue(1), 1);
    Merge().AddMergeQuestValue(QT::MERGE_COUNT, 2);
    Merge().AddMergeQuestValue(QT::MERGE_COUNT, 1);
    EXPECT_EQ(Merge().GetMergeQuestValue(2), 3);
    EXPECT_EQ(Merge().GetMergeQuestValue(3), 2);
    Merge().AddMergeQuestValue(QT::MERGE_LEVEL, 9); // no such slot in stage 1: nothing
    // One entry, the merge count. Progress that is derived takes no place in the save, and the
    // event without a slot adds none.
    EXPECT_EQ(Record().Mergequestdata.size(), 1u);
    Record().Mergequestidx = 2;
    Record().Level.SetValue(4);
    EXPECT_EQ(Merge().GetMergeQuestValue(1), 4);
    // Level 4 is short of the 5 that slot 1 asks for. The four box uses below fill slot 3, and one
    // full slot is enough for a reward.
    EXPECT_FALSE(Merge().IsMergeQuestRewardable());
    Merge().AddMergeQuestValue(QT::SPAWNER_BOX_USE_COUNT, 4);
    EXPECT_TRUE(Merge().IsMergeQuestRewardable());
}

// Slots can be claimed in any order. The stage moves on when all three are claimed, and the stored
// progress is emptied so that old counts do not leak into the next stage.
TEST_F(MergeQuestTest, AClaimedSlotIgnoresEventsAndTheLastClaimOpensTheNextStage) {
    Merge().AddMergeQuestValue(QT::MERGE_COUNT, 3);
    Merge().SetMergeQuestClear(2);
    Merge().AddMergeQuestValue(QT::MERGE_COUNT, 5);
    // The five later merges are not added: a claimed slot keeps the 3 it was claimed with.
    EXPECT_EQ(Merge().GetMergeQuestValue(2), 3);
    Merge().SetMergeQuestClear(1);
    EXPECT_EQ(Record().Mergequestidx, 1);
    Merge().SetMergeQuestClear(3);
    EXPECT_EQ(Record().Mergequestidx, 2);
    EXPECT_TRUE(Record().Mergequestdata.empty());
    EXPECT_FALSE(Merge().IsAllClear());
    const auto events = analytics.EventsNamed("m_merge_quest_clear");
    ASSERT_EQ(events.size(), 3u);
    // The progress is the share of claimed slots in whole percent: 3 of 3 is 100, and the first
    // claim, 1 of 3, is rounded down to 33.
    EXPECT_EQ(IntParam(events.back(), "idx_progress"), 100);
    EXPECT_EQ(IntParam(events.front(), "idx_progress"), 33);
}

// ---- ledgers ----

class MergeLedgerTest : public MergeFixture {};

TEST_F(MergeLedgerTest, InventorySlotsPriceCapAndCompaction) {
    Merge().merge_box_add_gem_value = 10;
    Merge().MERGE_INVENTORY_SLOT_OPEN_COUNT = 3;
    Record().Inventorycount = 5;
    EXPECT_EQ(Merge().GetMergeInventorySlotPrice(), 30);
    Record().Inventorycount = 12;
    // At 12 slots a purchase adds no further one.
    Merge().SetMergeInventorySlotPurchase();
    EXPECT_EQ(Record().Inventorycount, 12);

    Record().Inventorycount = 3;
    Record().Tilecount = 10;
    Merge().CurTileCount = 10;
    Record().Tiledatas.clear();
    // Slots 0, 1 and 2 receive 100, 101 and 102, so the item found in a slot later tells where it
    // came from.
    for (int slot : {0, 1, 2}) {
        MergeTileData item;
        item.Itemidx = 100 + slot;
        ASSERT_TRUE(Merge().AddMergeInventoryItemIdx(&item));
    }
    // Item 101 goes to the first free tile, and 102 moves down from slot 2 to close the gap. Its
    // Idx must be rewritten as well, or it would still name the old slot.
    ASSERT_TRUE(Merge().RemoveMergeInventorySlotItem(1));
    EXPECT_EQ(Merge().GetMergeInventoryItemIdx(0), 100);
    EXPECT_EQ(Merge().GetMergeInventoryItemIdx(1), 102);
    EXPECT_EQ(Merge().GetMergeInventoryItem(1)->Idx, 1);
    EXPECT_EQ(Merge().GetMergeInventoryItemIdx(2), -1);
    EXPECT_EQ(ItemAt(0), 101);
    // A bubble never goes in.
    MergeTileData bubble;
    bubble.Itemidx = 100;
    // A Bubbletime that is set makes the tile a bubble. Two of the three slots are in use, so the
    // refusal below is not for lack of room.
    bubble.Bubbletime = TimeSystem::GetCurTime();
    EXPECT_FALSE(Merge().AddMergeInventoryItemIdx(&bubble));
}

// Item 1 has a daily limit of 2 and item 2 a weekly limit of 3; -1 stands for no limit. Each reset
// must clear its own counts and leave the other's alone.
TEST_F(MergeLedgerTest, ShopLimitsResetAtNineAndOnMondayAtNine) {
    UseTable("Merge_Item_Shop", "_index,_reward_type,_reward_index,_reward_value,_gem_price,_unlock_level,"
                                "_daily_limit,_weekly_limit\n1,2,100,1,10,-1,2,-1\n2,2,100,1,10,-1,-1,3\n");
    // Monday 9 March 2026 at 08:59: the next weekly reset is that day at 09:00; at 09:00 the week after.
    const eng::DateTime monday(2026, 3, 9, 8, 59, 0);
    EXPECT_EQ(Merge().GetNextItemShopWeeklyTime(monday), eng::DateTime(2026, 3, 9, 9, 0, 0));
    // The reset moment itself belongs to the new week. If it returned the same time, a check made
    // at 09:00 would set a deadline that is already reached.
    EXPECT_EQ(Merge().GetNextItemShopWeeklyTime(eng::DateTime(2026, 3, 9, 9, 0, 0)),
              eng::DateTime(2026, 3, 16, 9, 0, 0));
    At(eng::DateTime(2026, 3, 10, 10, 0, 0));
    // An empty time is the state before the first check, which just sets the next deadline: from
    // Tuesday 10 March that is Monday 16 March.
    Record().Itemshopweeklytime = eng::DateTime();
    Merge().CheckItemShopWeekly();
    EXPECT_EQ(Record().Itemshopweeklytime, eng::DateTime(2026, 3, 16, 9, 0, 0));
    for (int i = 0; i < 2; ++i) {
        Merge().AddItemShopBuyCount(1);
        Merge().AddItemShopBuyCount(2);
    }
    EXPECT_TRUE(Merge().IsItemShopSoldOut(1));
    // Three a week less two bought leaves 1. The daily reset that follows must not change this
    // count.
    EXPECT_EQ(Merge().GetItemShopRemainCount(2), 1);
    Merge().ResetItemShopDaily();
    EXPECT_FALSE(Merge().IsItemShopSoldOut(1));
    EXPECT_EQ(Merge().GetItemShopBuyCount(2), 2);
    // One second early the weekly count has to survive; at 09:00 sharp it is cleared and the
    // deadline moves on by seven days.
    At(eng::DateTime(2026, 3, 16, 8, 59, 59));
    Merge().CheckItemShopWeekly();
    EXPECT_EQ(Merge().GetItemShopBuyCount(2), 2);
    At(eng::DateTime(2026, 3, 16, 9, 0, 0));
    Merge().CheckItemShopWeekly();
    EXPECT_EQ(Merge().GetItemShopBuyCount(2), 0);
    EXPECT_EQ(Record().Itemshopweeklytime, eng::DateTime(2026, 3, 23, 9, 0, 0));
    // An item that is not in the shop table counts as sold out, so it cannot be bought without a
    // limit.
    EXPECT_TRUE(Merge().IsItemShopSoldOut(77));
}

TEST_F(MergeLedgerTest, ManagerKeysDropTheExcessAndNeedAtLeastOne) {
    UseTable("ContentsOpen", "_index,_type,_type_target,_type_value\n14,2,-1,1\n");
    // Init runs after the table is swapped so that the opening rules are taken from the new row.
    // The assertion below stops the test early if the manager is still locked.
    root->ContentsOpenSystem().Init();
    ASSERT_TRUE(root->ManagerSystem().IsManagerContentsOpen());
    Record().Level.SetValue(1);
    Merge().CheckMergeManagerKeyNeedCount();
    ASSERT_EQ(Merge().MergeManagerKeyNeedCount, 50);
    Record().Managerkeymergecount = 49;
    // 49 + 2 = 51 passes the 50 needed. One key is given and the count restarts at 0, so the extra
    // merge is lost and not carried over.
    EXPECT_TRUE(Merge().AddManagerKeyMergeCount(2));
    EXPECT_EQ(Record().Managerkeymergecount, 0);
    EXPECT_EQ(Held(CID::Key), eng::BigInteger(1));
    EXPECT_FALSE(Merge().AddManagerKeyMergeCount(1));
    // The one row is for level 5 and asks for 0 merges. The need still comes out as 1, since a
    // need of 0 would be met without any merge.
    UseTable("Manager_Key_Info", "_level,_levelup_merge_count\n5,0\n");
    Merge().CheckMergeManagerKeyNeedCount();
    EXPECT_EQ(Merge().MergeManagerKeyNeedCount, 1);
}

TEST_F(MergeLedgerTest, BubblePricesAndTheBestiaryBadge) {
    Merge().bubble_unlock_gem_vaule = 10;
    Merge().bubble_appearance_condition_2 = 5;
    EXPECT_EQ(Merge().GetBubbleUnlockGemPrice(5), 10);
    // The price grows by the base for each step above the condition: 10 * (7 - 5 + 1) = 30. Below
    // the condition, as with 3, it stays at the base instead of falling to zero or less.
    EXPECT_EQ(Merge().GetBubbleUnlockGemPrice(7), 30);
    EXPECT_EQ(Merge().GetBubbleUnlockGemPrice(3), 10);
    // Emptied first, so the badge depends on nothing but the entries added below. It shows while a
    // creature's reward is unclaimed and goes out with the claim.
    Record().Bestiarydata.clear();
    Merge().AddBestiaryData(1); // a spawner: no badge
    EXPECT_FALSE(Merge().IsBestiaryReddot());
    Merge().AddBestiaryData(100);
    EXPECT_TRUE(Merge().IsBestiaryReddot());
    Merge().SetBestiaryReward(100);
    EXPECT_FALSE(Merge().IsBestiaryReddot());
}

} // namespace
