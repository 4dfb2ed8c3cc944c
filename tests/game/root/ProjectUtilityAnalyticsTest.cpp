/*
 * Checks the analytics events and saved counters produced by the ProjectUtility helpers, along
 * with the random seed queue and the merge item stock text. Events go to a recorder in the shared
 * fixture; Sent and OnlyEventAfterBase read it and then empty it, so each check sees what was sent
 * since the previous one. Several tests clear the recorder first to drop events from setup. The
 * revenue test also rebuilds the game root to prove that its progress is kept in the save.
 */
#include "UtilityTestSupport.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/ProjectUtility.h"

#include <set>
#include <string>
#include <vector>

namespace {

using PU = ProjectUtility;
using RK = ConfigEnums::RecordKeys;

class ProjectUtilityAnalyticsTest : public utiltest::UtilityFixture {
protected:
    // The names sent since the last call, oldest first.
    std::vector<std::string> Sent() {
        std::vector<std::string> names;
        for (const gametest::SentEvent& e : analytics.Events()) {
            names.push_back(e.name);
        }
        analytics.ClearEvents();
        return names;
    }
    // The one event sent, with the parameters after the base ones.
    std::vector<VsParameter> OnlyEventAfterBase(const std::string& name) {
        const auto& events = analytics.Events();
        // EXPECT is used because gtest's ASSERT macros can't be used in a function that returns a
        // value; the empty check below does the early exit instead.
        EXPECT_EQ(events.size(), 1u);
        if (events.empty()) {
            return {};
        }
        EXPECT_EQ(events[0].name, name);
        // The base parameters lead the list, so skipping as many entries as a fresh base list
        // holds leaves those the event added itself.
        const size_t base = VsAnalyticsProp::GetBaseParam(false).size();
        EXPECT_GE(events[0].parameters.size(), base);
        std::vector<VsParameter> rest(events[0].parameters.begin() + static_cast<std::ptrdiff_t>(base),
                                      events[0].parameters.end());
        analytics.ClearEvents();
        return rest;
    }
    // A new run on the same save folder, without a save in between.
    void Restart() {
        // The old root goes before the new one is created, so two of them never exist together.
        // Whatever Load finds must already have been stored by the calls under test.
        eng::Object::DestroyImmediate(root->gameObject());
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ASSERT_TRUE(Data().Load());
    }
};

TEST_F(ProjectUtilityAnalyticsTest, RevenueMilestonesOnceEachInOrderAcrossARestart) {
    using Names = std::vector<std::string>;
    analytics.ClearEvents();
    // Amounts are in ten-thousandths of a dollar. 15000 passes the 1 and 1.5 marks in one call,
    // and each passed mark sends its own event.
    PU::RevLog(15000); // 1.5 US dollars
    for (const gametest::SentEvent& e : analytics.Events()) {
        EXPECT_TRUE(e.parameters.empty()) << e.name; // milestones carry no parameters at all
    }
    EXPECT_EQ(Sent(), (Names{"m_rev_1", "m_rev_1_5", "m_ltv_30", "m_ltv_40", "m_ltv_50"}));
    EXPECT_EQ(Data().GetRecordValue(RK::AccrueRev), 15000);
    PU::RevLog(4000); // 1.9
    EXPECT_EQ(Sent(), Names{});
    // The total is now 20000, which shows that a mark counts as reached when the total equals it.
    PU::RevLog(1000); // 2.0 exactly
    EXPECT_EQ(Sent(), Names{"m_rev_2"});

    Restart();
    EXPECT_EQ(Data().GetRecordValue(RK::AccrueRev), 20000);
    // Adding nothing still compares the loaded total with the marks, so this would resend the old
    // milestones if their records had been lost.
    PU::RevLog(0);
    EXPECT_EQ(Sent(), Names{});
    PU::RevLog(6000); // 2.6
    EXPECT_EQ(Sent(), (Names{"m_rev_2_5", "m_ltv_20"}));
    // 26000 + 100000 = 126000. The half-dollar steps from 3 to 10 give 15 events, followed by the
    // last ltv one.
    PU::RevLog(100000); // 12.6: every threshold left at once, then the top tier
    EXPECT_EQ(Sent(),
              (Names{"m_rev_3", "m_rev_3_5", "m_rev_4", "m_rev_4_5", "m_rev_5", "m_rev_5_5", "m_rev_6", "m_rev_6_5",
                     "m_rev_7", "m_rev_7_5", "m_rev_8", "m_rev_8_5", "m_rev_9", "m_rev_9_5", "m_rev_10", "m_ltv_10"}));
    EXPECT_EQ(Data().GetRecordValue(RK::REV, 9.5f), 1);
    EXPECT_EQ(Data().GetRecordValue(RK::LTV, 10), 1);

    Restart();
    // With the marks used up, revenue keeps adding to the total (126000 + 500000 = 626000) but
    // sends nothing.
    PU::RevLog(500000);
    EXPECT_EQ(Sent(), Names{});
    EXPECT_EQ(Data().GetRecordValue(RK::AccrueRev), 626000);
    PU::RevLog(-20); // bad input counts as nothing
    EXPECT_EQ(Data().GetRecordValue(RK::AccrueRev), 626000);
}

TEST_F(ProjectUtilityAnalyticsTest, GemEventsAndMergeEvents) {
    using P = std::vector<VsParameter>;
    analytics.ClearEvents();
    // Set before both gem calls to show the difference: the test group is attached to the spend
    // event and not to the gain event.
    root->ABTestSystem().ABTestParameters = {VsParameter("ab_shop", "B")};

    PU::LogCash(LogCashPlaceType::Get_Task_Mission, 30);
    EXPECT_EQ(OnlyEventAfterBase("m_get_gem"), (P{{"amt", 30}, {"gem_place", 2001}}));
    PU::LogCash(LogCashPlaceType::Use_Manager_LevelUp, 12);
    EXPECT_EQ(OnlyEventAfterBase("m_use_gem"), (P{{"gem_place", 1036}, {"usegem", 12}, {"ab_shop", "B"}}));
    // 2000 and below spend; nothing goes out for no place or no gems.
    PU::LogCash(static_cast<LogCashPlaceType>(2000), 5);
    // 2000 is the last value on the spending side, while Get_Task_Mission at 2001 already counts
    // as a gain.
    EXPECT_EQ(analytics.Events().at(0).name, "m_use_gem");
    analytics.ClearEvents();
    PU::LogCash(LogCashPlaceType::None, 5);
    PU::LogCash(LogCashPlaceType::Get_Merge_Gem, 0);
    EXPECT_TRUE(analytics.Events().empty());

    // "lv" is the merge board's level: 1 in a new save.
    PU::LogMergeRecharge(901, "ads");
    EXPECT_EQ(OnlyEventAfterBase("m_merge_recharge"),
              (P{{"lv", 1}, {"idx", 901}, {"type", "ads"}, {"first_benefit", 1}}));
    PU::LogMergeBubble(101, "gem");
    // "mission" is the current normal mission: 1 in a new save.
    EXPECT_EQ(OnlyEventAfterBase("m_merge_bubble"), (P{{"idx", 101}, {"type", "gem"}, {"mission", 1}}));
    PU::LogMergeItemUse(5001, 7, 2);
    EXPECT_EQ(OnlyEventAfterBase("m_merge_item_use"),
              (P{{"reward_index", 5001}, {"target_idx", 7}, {"remain_cnt", 2}, {"lv", 1}}));
    // A limit of -1 leaves daily_limit out of the event altogether; the call with 3 below includes
    // it.
    PU::LogMergeItemGet(5002, "shop", -1);
    EXPECT_EQ(OnlyEventAfterBase("m_merge_item_get"), (P{{"reward_index", 5002}, {"type", "shop"}, {"lv", 1}}));
    PU::LogMergeItemGet(5002, "shop", 3);
    EXPECT_EQ(OnlyEventAfterBase("m_merge_item_get"),
              (P{{"reward_index", 5002}, {"type", "shop"}, {"daily_limit", 3}, {"lv", 1}}));
}

TEST_F(ProjectUtilityAnalyticsTest, SeedsComeFromAQueueOfFiftyDistinct) {
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        const int seed = PU::GetRandomSeed();
        EXPECT_GE(seed, 1);
        EXPECT_LE(seed, 1000);
        seen.insert(seed);
    }
    EXPECT_EQ(seen.size(), 50u);
    // Exactly 50 draws use up the queue, so the next call has to refill it before it can answer:
    // 50 new seeds less the one handed out leaves 49.
    EXPECT_TRUE(Data().RandomSeeds.empty());
    EXPECT_TRUE(Data().IsSavePending());
    const int refilled = PU::GetRandomSeed();
    EXPECT_GE(refilled, 1);
    EXPECT_EQ(Data().RandomSeeds.size(), 49u);
}

TEST_F(ProjectUtilityAnalyticsTest, MergeItemStock) {
    // The rows are out of index order on purpose, so the result also proves the sorting.
    UseTable("Merge_Item_Info", "_index,_level,_type\n"
                                "7002,1,500\n7001,0,500\n100,1,1\n");
    MergeData& merge = Data().CurMode->StageData.Mergedata;
    merge.Tiledatas[0].Itemidx = 7002;
    merge.Tiledatas[0].Itemcount = 3;
    merge.Tiledatas[1].Itemidx = 100; // not a stock item
    merge.Inventorydatas[0].Itemidx = 7001;
    merge.Inventorydatas[0].Itemcount = 4;
    // 7002 comes to 3: one stack on the board, whose Itemcount of 3 is ignored, plus two pending
    // rewards. 7001 gives its Itemcount of 4. The 0 and 999 entries match no row and add nothing.
    merge.Rewarditemidxs = {7002, 7002, 0, 999};
    // Rows by index: 7001 then 7002. 7001 is a count item (level 0): its uses count; 7002 counts by stack.
    EXPECT_EQ(PU::GetMergeItemStock(), "4,3");

    // With no row of type 500 left there is nothing to list, and the result is an empty string
    // rather than zeros.
    UseTable("Merge_Item_Info", "_index,_level,_type\n100,1,1\n");
    EXPECT_EQ(PU::GetMergeItemStock(), "");
}

} // namespace
