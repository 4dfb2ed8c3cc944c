/*
 * Checks the rules of chapter missions on small tables made for the purpose: which missions are on
 * offer, what a clear costs, how the rest of a chapter is cleared for free and when a chapter
 * completes. A clear is written to the mode's mission records and also moves the mission system's
 * own offer and count, so the tests compare the two. From there the effects spread to the piggy
 * bank, analytics, the task list and the contents that open by progress. Tables have to be in
 * place before the chapter is set, because the offer is built from them.
 */
#include "WorldUiTestSupport.h"
#include "engine/base/Log.h"
#include "game/shop/rules/ShopPackageSystem.h"

#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;

// Chapter 1 has five missions in Gun, chapter 2 six (the third in gems), chapter 3 two, chapter 4 (the last)
// two.
constexpr const char* kChapters = "_chapter,_mission_count,_chapter_new_building,_chapter_new_resource\n"
                                  "1,5,,\n2,6,,\n3,2,,\n4,2,,\n";
// Each row reads chapter, mission, currency, cost. So 1,4,4,40 is mission 4 of chapter 1 for 40
// Gun, and 2,3,1,25 is the one gem mission, for 25.
constexpr const char* kMissions = "_chapter,_idx,_clear_need_currency_idx,_clear_need_currency_value\n"
                                  "1,1,4,10\n1,2,4,20\n1,3,4,30\n1,4,4,40\n1,5,4,50\n"
                                  "2,1,4,10\n2,2,4,10\n2,3,1,25\n2,4,4,10\n2,5,4,10\n2,6,4,10\n"
                                  "3,1,4,10\n3,2,4,10\n"
                                  "4,1,4,10\n4,2,4,10\n";

class MissionSystemTest : public worlduitest::WorldUiFixture {
public:
    // The base fixture comes first, then the tables, and the chapter last so that its offer is
    // drawn from these rows.
    void SetUp() override {
        WorldUiFixture::SetUp();
        UseTable("Chapter_Info", kChapters);
        UseTable("Chapter_Mission", kMissions);
        AtChapter(1);
    }
    // Returns a copy, so a list kept by a test does not change with later clears.
    std::vector<int> Offer() { return Missions().list_PlayMissionIdxs; }
};

TEST_F(MissionSystemTest, TheOfferFollowsTheClears) {
    // clearedBefore is written straight into the records, like a loaded save, while clears go
    // through MissionClear and pay. The two paths must lead to the same kind of offer.
    struct Case {
        const char* name;
        int chapter;
        std::vector<int> clearedBefore;
        std::vector<int> clears; // each must succeed
        std::vector<int> offer;
        int clearCount;
    };
    // At most three missions are on offer. Clearing 2, 1 and 5 in chapter 1 goes from 1,2,3 to
    // 1,3,4, then 3,4,5, then 3,4, as the chapter ends at 5. A restart in chapter 2 with 1 and 3
    // cleared fills up with the lowest open ones: 2,4,5.
    const Case cases[] = {
        {"new chapter", 1, {}, {}, {1, 2, 3}, 0},
        {"the middle one first", 1, {}, {2}, {1, 3, 4}, 1},
        {"then the first", 1, {}, {2, 1}, {3, 4, 5}, 2},
        {"the last has no successor", 1, {}, {2, 1, 5}, {3, 4}, 3},
        {"a clear not on offer continues after the highest", 1, {}, {5}, {1, 2, 3}, 1},
        {"a restart with gaps", 2, {1, 3}, {}, {2, 4, 5}, 2},
        {"a restart with all cleared", 2, {1, 2, 3, 4, 5, 6}, {}, {}, 6},
        {"a two-mission chapter empties", 3, {}, {1, 2}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the records of the previous case have to go or they
        // would count as cleared here.
        Mission().Chaptermissions.clear();
        Mission().Chapter.SetValue(c.chapter);
        for (int idx : c.clearedBefore) {
            Mission().Chaptermissions.GetOrAdd(idx) = {idx, {}, true};
        }
        // Rebuilds the offer and the count from the records just written. Without it the system
        // would still hold the previous case's state.
        Missions().InitMissionData();
        // More than enough: the dearest case clears missions 2, 1 and 5 for 20 + 10 + 50 = 80. No
        // case clears the gem mission, so Gun is all that is needed.
        Give(CID::Gun, 1000);
        for (int idx : c.clears) {
            EXPECT_TRUE(Missions().MissionClear(idx)) << idx;
        }
        EXPECT_EQ(Offer(), c.offer);
        EXPECT_EQ(Missions().GetClearCount(), c.clearCount);
        EXPECT_EQ(Mission().GetClearCount(), c.clearCount) << "the count and the records agree";
        for (int idx : Offer()) {
            ASSERT_NE(Mission().Chaptermissions.Find(idx), nullptr) << "an offered mission has its record";
        }
    }
}

// Each refusal is followed by a look at the balance, since a refused clear must not take a part of
// the cost. Mission 4 is not on offer at first, but the table above shows that this alone does not
// stop a clear, so the first refusal is about money.
TEST_F(MissionSystemTest, AClearPaysExactlyTheCostOnceAndRefusesWhatCannotBePaid) {
    Give(CID::Gun, 30);
    EXPECT_FALSE(Missions().MissionClear(4)) << "40 Gun asked, 30 held";
    EXPECT_EQ(Held(CID::Gun), 30);
    EXPECT_EQ(Offer(), (std::vector<int>{1, 2, 3}));

    EXPECT_TRUE(Missions().MissionClear(3));
    EXPECT_EQ(Held(CID::Gun), 0) << "paying exactly what is held leaves nothing";

    Give(CID::Gun, 100);
    EXPECT_FALSE(Missions().MissionClear(3)) << "a cleared mission is not paid twice";
    EXPECT_EQ(Held(CID::Gun), 100);
    EXPECT_EQ(Missions().GetClearCount(), 1);
    EXPECT_EQ(Offer(), (std::vector<int>{1, 2, 4}));

    // The 100 Gun held would cover the dearest mission of the chapter, so only the missing row can
    // be the reason for the refusal.
    EXPECT_FALSE(Missions().MissionClear(9)) << "no row";
    EXPECT_EQ(Held(CID::Gun), 100);
}

// Tests both sides of the price of 25: 24 gems are refused, 25 are accepted and leave 0. Gems are
// read from the player's data and not from the stage's currencies.
TEST_F(MissionSystemTest, GemMissionsAreWorthThePlayersGems) {
    AtChapter(2);
    Data().Cash.SetValue(24);
    EXPECT_EQ(Missions().GetMissionValue(static_cast<int>(CID::Cash)), 24);
    EXPECT_FALSE(Missions().MissionClear(3));
    Data().Cash.SetValue(25);
    EXPECT_TRUE(Missions().MissionClear(3));
    EXPECT_EQ(Data().Cash.Value(), 0);
}

TEST_F(MissionSystemTest, ClearingTheRestOfTheCurrentChapterIsFreeAndCountsEachMission) {
    AtChapter(2, {1, 4});
    // Drops what the setup may have logged, so the events read below come from the calls under
    // test.
    analytics.ClearEvents();
    Missions().ClearRemainChapterMission(1);
    EXPECT_EQ(Mission().GetClearCount(), 2) << "another chapter changes nothing";
    EXPECT_TRUE(piggy->fills.empty());

    // Less than the 10 Gun a single mission costs, so a hidden payment would either fail or show
    // in the balance.
    Give(CID::Gun, 7);
    Missions().ClearRemainChapterMission(2);
    EXPECT_EQ(Mission().GetClearCount(), 6);
    EXPECT_EQ(Missions().GetClearCount(), 6);
    EXPECT_TRUE(Offer().empty());
    EXPECT_EQ(Held(CID::Gun), 7) << "nothing is paid";
    ASSERT_EQ(piggy->fills.size(), 1u);
    // Missions 2, 3, 5 and 6 were open, which makes four times the per-mission value, paid in as
    // one fill and not as four.
    EXPECT_EQ(piggy->fills[0].value, 4 * piggy->piggy_bank_gem_used_03);
    EXPECT_FALSE(piggy->fills[0].fromButton);
    std::vector<std::string> idx;
    // Analytics still gets one event per mission, with idx written as chapter,mission and in
    // ascending order.
    for (const auto& e : analytics.EventsNamed("m_chapter_clear")) {
        for (const auto& p : e.parameters) {
            if (p.key == "idx") {
                idx.push_back(std::get<std::string>(p.value));
            }
            if (p.key == "type") {
                EXPECT_EQ(std::get<std::string>(p.value), "normal");
            }
        }
    }
    EXPECT_EQ(idx, (std::vector<std::string>{"2,2", "2,3", "2,5", "2,6"}));

    Missions().ClearRemainChapterMission(2);
    EXPECT_EQ(piggy->fills.size(), 1u) << "nothing left: nothing happens";
}

TEST_F(MissionSystemTest, TheNewStarterPackClearsTheChapterItsRowNames) {
    // The third column is the chapter a pack clears: row 30 names chapter 2, row 31 names chapter
    // 3. With chapter 2 current, only the pack behind row 30 has an effect.
    UseTable("ContentsOpen", "_index,_type,_type_target,_type_value\n30,4,2,1\n31,4,3,1\n");
    AtChapter(2);
    root->ShopPackageSystem().OnNewStarterPackPurchased(ShopPackageSystem::kNewStarterPack2);
    EXPECT_EQ(Mission().GetClearCount(), 0) << "pack 2 names chapter 3";
    root->ShopPackageSystem().OnNewStarterPackPurchased(ShopPackageSystem::kNewStarterPack1);
    EXPECT_EQ(Mission().GetClearCount(), 6);
}

TEST_F(MissionSystemTest, OnlyAFinishedChapterCompletesAndNeverTheLast) {
    eng::ScopedLogCapture quiet;
    Give(CID::Gun, 1000);
    Missions().ChapterComplete();
    EXPECT_EQ(Missions().GetChapter(), 1) << "nothing cleared yet";
    for (int idx = 1; idx <= 5; ++idx) {
        ASSERT_TRUE(Missions().MissionClear(idx));
    }
    Missions().ChapterComplete();
    EXPECT_EQ(Missions().GetChapter(), 2);
    EXPECT_EQ(Offer(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Missions().GetClearCount(), 0);
    Missions().ChapterComplete();
    EXPECT_EQ(Missions().GetChapter(), 2) << "a second press does not skip chapter 2";

    AtChapter(4, {1, 2});
    Missions().ChapterComplete();
    EXPECT_EQ(Missions().GetChapter(), 4) << "the last chapter has no successor";

    // The mission rows of chapter 1 are still loaded. Only its chapter row is gone, and that is
    // enough to empty the offer and block completion.
    UseTable("Chapter_Info", "_chapter,_mission_count,_chapter_new_building,_chapter_new_resource\n2,3,,\n");
    AtChapter(1);
    EXPECT_TRUE(Offer().empty()) << "a chapter without its row offers nothing";
    Missions().ChapterComplete();
    EXPECT_EQ(Missions().GetChapter(), 1);
}

TEST_F(MissionSystemTest, CompletingChapterOneOrTwoRebuildsTheTasks) {
    // Index 10000 belongs to the first chapters' set, 1 to 3 to the ordinary one. The offer takes
    // three at most, so chapter 2 shows 10000, 1, 2 and chapter 3 shows 1, 2, 3.
    UseTable(
        "Task_Info",
        "_index,_mission_title,_mission_type,_mission_target,_mission_value,_reward_type,_reward_idx,_reward_value\n"
        "10000,str_task_chapter_clear,10,-1,1,1,1,5\n"
        "1,str_task_chapter_clear,10,-1,1,1,1,5\n"
        "2,str_task_chapter_clear,10,-1,2,1,1,5\n"
        "3,str_task_chapter_clear,10,-1,3,1,1,5\n");
    AtChapter(1, {1, 2, 3, 4, 5});
    EXPECT_EQ(Tasks().list_PlayMissionIdxs, (std::vector<int>{10000}));
    Missions().ChapterComplete();
    EXPECT_EQ(Tasks().list_PlayMissionIdxs, (std::vector<int>{10000, 1, 2})) << "chapter 2 offers both sets";
    AtChapter(2, {1, 2, 3, 4, 5, 6});
    Missions().ChapterComplete();
    EXPECT_EQ(Tasks().list_PlayMissionIdxs, (std::vector<int>{1, 2, 3})) << "from chapter 3 the first set is gone";

    // A task cleared behind the offer's back: a rebuild would drop it, so it shows whether one ran.
    Stage().Taskmissiondata.Taskmissions.GetOrAdd(1) = {1, {}, true};
    AtChapter(3, {1, 2});
    // Set after AtChapter so that nothing in the setup can replace it. Task 1 is already cleared
    // in the records but still listed, a mismatch that survives only if no rebuild runs.
    Tasks().list_PlayMissionIdxs = {1, 2, 3};
    Missions().ChapterComplete();
    EXPECT_EQ(Missions().GetChapter(), 4);
    EXPECT_EQ(Tasks().list_PlayMissionIdxs, (std::vector<int>{1, 2, 3})) << "completing chapter 3 rebuilds nothing";
}

TEST_F(MissionSystemTest, ClearsAndChaptersReportTheirProgress) {
    // Row 7 opens the shop at two clears in chapter 1, row 27 opens the sniper on reaching chapter
    // 2.
    UseTable("ContentsOpen", "_index,_type,_type_target,_type_value\n7,4,1,2\n27,2,-1,2\n");
    // Needed after the table change, so the system works from these two rows before anyone
    // subscribes.
    Contents().Init();
    std::vector<std::string> opened;
    Contents().SubscribeContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SHOP, "test", [&] { opened.push_back("shop"); });
    Contents().SubscribeContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SNIPER, "test", [&] { opened.push_back("sniper"); });
    Give(CID::Gun, 1000);
    ASSERT_TRUE(Missions().MissionClear(1));
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(Missions().MissionClear(2));
    EXPECT_EQ(opened, (std::vector<std::string>{"shop"}));
    for (int idx = 3; idx <= 5; ++idx) {
        ASSERT_TRUE(Missions().MissionClear(idx));
    }
    eng::ScopedLogCapture quiet; // no screens in this fixture
    Missions().ChapterComplete();
    // The shop appears once, although three more clears and a chapter change came after it opened.
    EXPECT_EQ(opened, (std::vector<std::string>{"shop", "sniper"}));
}

} // namespace
