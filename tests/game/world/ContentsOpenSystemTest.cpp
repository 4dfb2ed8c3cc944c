/*
 * Tests when game contents unlock and how subscribers hear of it. IsContentsOpen works out its
 * answer from the player's current progress, while CheckContentsOpen takes a progress event and
 * runs the callbacks of the contents it unlocks. Init settles which rows are still closed and so
 * tracked for events, which is why a test that swaps the table or needs other starting progress
 * calls it again. Callbacks made by Counter append to ran, where both the order and the number of
 * runs can be checked.
 */
#include "WorldUiTestSupport.h"
#include "engine/base/Log.h"
#include "game/battle/rules/BattleSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;
using Type = ConfigEnums::E_CONTENTS_OPEN_TYPE;

constexpr int kSawmill = 3;
constexpr int kQuarry = 6;

// One row of every open type, on contents without a reaction of their own, plus a row of type -1 and one of
// an unknown type.
constexpr const char* kRows = "_index,_type,_type_target,_type_value\n"
                              "1,1,-1,6\n"  // TASK_MISSION: the Quarry open
                              "3,2,-1,3\n"  // ADS_BUFF_GOODS: chapter 3
                              "16,3,-1,4\n" // MERGE_INVENTORY: merge level 4
                              "7,4,2,5\n"   // SHOP: mission 5 of chapter 2
                              "2,5,3,15\n"  // ADS_BUFF_SPEED: the Sawmill at level 15 over its ranks
                              "23,6,-1,5\n" // PACKAGE_BATTLE: stage 5
                              "26,7,-1,3\n" // MERGE_ITEM_SHOP: merge mission 3
                              "4,-1,-1,1\n" // ADS_BUFF_WORKMAN: never
                              "8,9,-1,1\n"; // ADSSUPPLY_CURRENCY: an unknown type, never

class ContentsOpenSystemTest : public worlduitest::WorldUiFixture {
public:
    void SetUp() override {
        WorldUiFixture::SetUp();
        UseTable("ContentsOpen", kRows);
        // Init must follow UseTable, since the rows tracked for events are chosen there from the
        // current table and progress.
        Contents().Init();
    }
    bool IsOpen(Content c) { return Contents().IsContentsOpen(c); }
    // Counts the runs of a callback under (content, key).
    std::function<void()> Counter(const std::string& what) {
        // The label is copied into the callback, but ran is reached through this, so the callback
        // must not run once the fixture is gone.
        return [this, what] { ran.push_back(what); };
    }
    std::vector<std::string> ran;
};

TEST_F(ContentsOpenSystemTest, EachOpenTypeReadsItsProgress) {
    struct Case {
        const char* name;
        Content content;
        std::function<void()> before; // leaves it closed
        std::function<void()> after;  // opens it
    };
    // For SHOP the mission list is matched by membership, not as a threshold: mission 5 opens it,
    // and so do 2 and 3, while 1, 4 and 6 leave it closed. A later chapter opens it whatever the
    // missions. The Sawmill row needs 15: rank 1 at level 10 falls short, and rank 2 at level 6
    // gives 9 + 6 = 15.
    const Case cases[] = {
        {"facility open", Content::TASK_MISSION, [] {}, [this] { Open(kQuarry, 1, 1); }},
        {"chapter", Content::ADS_BUFF_GOODS, [this] { AtChapter(2); }, [this] { AtChapter(3); }},
        {"chapter mission: before its chapter", Content::SHOP, [this] { AtChapter(1, {5}); }, [this] { AtChapter(3); }},
        {"chapter mission: its own mission", Content::SHOP,
         [this] {
             AtChapter(2, {1, 4});
         },
         [this] { AtChapter(2, {5}); }},
        {"chapter mission: mission 2", Content::SHOP, [this] { AtChapter(2, {1}); }, [this] { AtChapter(2, {2}); }},
        {"chapter mission: mission 3", Content::SHOP, [this] { AtChapter(2, {6}); }, [this] { AtChapter(2, {3}); }},
        {"facility level over ranks", Content::ADS_BUFF_SPEED, [this] { Open(kSawmill, 1, 10); },
         [this] { Open(kSawmill, 2, 6); }},
        {"battle stage", Content::PACKAGE_BATTLE, [this] { root->UserData().CurMode->StageData.Battledata.Stage = 4; },
         [this] { root->UserData().CurMode->StageData.Battledata.Stage = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress carries over from one case to the next, so each case first has to set a state
        // in which its own content is closed, such as going back from chapter 3 to chapter 2.
        c.before();
        EXPECT_FALSE(IsOpen(c.content));
        c.after();
        EXPECT_TRUE(IsOpen(c.content));
    }
    // The merge board is not built: its level and mission stay at 0.
    EXPECT_FALSE(IsOpen(Content::MERGE_INVENTORY));
    EXPECT_FALSE(IsOpen(Content::MERGE_ITEM_SHOP));
    EXPECT_FALSE(IsOpen(Content::ADS_BUFF_WORKMAN)) << "type -1";
    EXPECT_FALSE(IsOpen(Content::ADSSUPPLY_CURRENCY)) << "unknown type";
    EXPECT_FALSE(IsOpen(Content::SEASONAL)) << "no row";
    EXPECT_EQ(Contents().GetContentsOpenValue(Content::ADS_BUFF_SPEED), 15);
    EXPECT_EQ(Contents().GetContentsOpenValue(Content::SEASONAL), 0);
    root->IsIOS_IAP_Review = true;
    EXPECT_TRUE(IsOpen(Content::ADS_BUFF_WORKMAN)) << "the store-review build opens every content with a row";
    EXPECT_FALSE(IsOpen(Content::SEASONAL));
}

TEST_F(ContentsOpenSystemTest, TheCumulativeLevelCountsEveryLowerRank) {
    EXPECT_EQ(ContentsOpenSystem::GetFacilityCumulativeLevel(kSawmill), 0) << "no record";
    // GetFacilityData would create the record on request. This query must leave the save
    // untouched, so the check has to come before Open makes one.
    EXPECT_FALSE(Stage().Facilitydata.Contains(kSawmill)) << "asking creates no record";
    Open(kSawmill, 1, 7);
    EXPECT_EQ(ContentsOpenSystem::GetFacilityCumulativeLevel(kSawmill), 7);
    Open(kSawmill, 3, 4);
    // Ranks 1 and 2 add 9 each and the current rank adds its level: 22 in all.
    EXPECT_EQ(ContentsOpenSystem::GetFacilityCumulativeLevel(kSawmill), 9 + 9 + 4);
}

TEST_F(ContentsOpenSystemTest, EventsUnlockEachRowOnceAndRunItsCallbacksInOrder) {
    AtChapter(2);
    // At chapter 2 SHOP is still closed, so Init keeps tracking it. At chapter 3 it would already
    // be open and the events below would run nothing.
    Contents().Init();
    Contents().SubscribeContentsOpen(Content::SHOP, "b", Counter("b"));
    Contents().SubscribeContentsOpen(Content::SHOP, "a", Counter("a"));
    Contents().SubscribeContentsOpen(Content::SHOP, "b", Counter("b again")); // replaces b in its place
    Contents().CheckContentsOpen(Type::CHAPTER_MISSION, 4, -1);
    EXPECT_TRUE(ran.empty()) << "mission 4 is not the row's";
    // Mission 2 unlocks the row although its value is 5, in line with what IsContentsOpen accepts.
    Contents().CheckContentsOpen(Type::CHAPTER_MISSION, 2, -1);
    EXPECT_EQ(ran, (std::vector<std::string>{"b again", "a"}));
    Contents().CheckContentsOpen(Type::CHAPTER_MISSION, 2, -1);
    Contents().CheckContentsOpen(Type::CHAPTER_MISSION, 5, -1);
    EXPECT_EQ(ran.size(), 2u) << "one unlock per row per run";
    // Unlocking also removes the content's subscriptions, and SHOP was the only one subscribed.
    EXPECT_TRUE(Contents().cb_ContentsOpen.empty());
}

TEST_F(ContentsOpenSystemTest, AFacilityLevelThresholdAcrossRanksFiresOnTheLevelUpThatReachesIt) {
    Contents().SubscribeContentsOpen(Content::ADS_BUFF_SPEED, "k", Counter("speed"));
    Open(kSawmill, 2, 4);
    // The event carries the level within the rank.
    Contents().CheckContentsOpen(Type::FACILITY_LEVEL, 4, kSawmill);
    Open(kSawmill, 2, 5);
    Contents().CheckContentsOpen(Type::FACILITY_LEVEL, 5, kSawmill);
    EXPECT_TRUE(ran.empty()) << "9 + 5 is 14";
    // The record must be updated before the event is sent: the event says only 6, and the rank
    // that adds the other 9 comes from the record. Together they reach 15.
    Open(kSawmill, 2, 6);
    Contents().CheckContentsOpen(Type::FACILITY_LEVEL, 6, kSawmill);
    EXPECT_EQ(ran, (std::vector<std::string>{"speed"}));
    Open(kSawmill, 2, 6);
    Contents().CheckContentsOpen(Type::FACILITY_LEVEL, 6, kSawmill);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(ContentsOpenSystemTest, AContentOpenAtInitIsNotTracked) {
    Open(kQuarry, 1, 1);
    Contents().Init();
    Contents().SubscribeContentsOpen(Content::TASK_MISSION, "k", Counter("task"));
    // Init found the Quarry open and left the row untracked, so this event unlocks nothing and the
    // subscription just waits. Subscribing alone does not tell a caller that a content is already
    // open.
    Contents().CheckContentsOpen(Type::FACILITY_OPEN, kQuarry, -1);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(Contents().cb_ContentsOpen.size(), 1u) << "kept until the next mode change";
    Contents().ClearContentsOpenSubscribe();
    EXPECT_TRUE(Contents().cb_ContentsOpen.empty());
}

TEST_F(ContentsOpenSystemTest, CallbacksMaySubscribeAndReportProgressWithoutRunningTwice) {
    // Contents 1 and 3 share chapter 2, so one event unlocks two rows, and content 7 follows at
    // chapter 3.
    UseTable("ContentsOpen", "_index,_type,_type_target,_type_value\n1,2,-1,2\n3,2,-1,2\n7,2,-1,3\n");
    Contents().Init();
    Contents().SubscribeContentsOpen(Content::TASK_MISSION, "first", [this] {
        ran.push_back("task");
        // Registers again for the content being opened, for a later one, and reports the same event.
        Contents().SubscribeContentsOpen(Content::TASK_MISSION, "late", Counter("task late"));
        Contents().SubscribeContentsOpen(Content::SHOP, "shop", Counter("shop"));
        // The nested report arrives while the outer one is still running callbacks. It must not
        // start this callback again, which would recurse without end, nor run "goods" ahead of
        // "task second".
        Contents().CheckContentsOpen(Type::CHAPTER, 2, -1);
    });
    Contents().SubscribeContentsOpen(Content::TASK_MISSION, "second", Counter("task second"));
    Contents().SubscribeContentsOpen(Content::ADS_BUFF_GOODS, "goods", Counter("goods"));
    Contents().CheckContentsOpen(Type::CHAPTER, 2, -1);
    // "task late" is missing because a subscription made during the unlock does not join the run
    // under way.
    EXPECT_EQ(ran, (std::vector<std::string>{"task", "task second", "goods"}));
    // The "shop" subscription made inside the callback has survived and runs now. TASK_MISSION is
    // already unlocked, so "task late" still does not run.
    Contents().CheckContentsOpen(Type::CHAPTER, 3, -1);
    EXPECT_EQ(ran, (std::vector<std::string>{"task", "task second", "goods", "shop"}));
}

TEST_F(ContentsOpenSystemTest, TheManagerContentStartsItsTutorial) {
    UseTable("ContentsOpen", "_index,_type,_type_target,_type_value\n14,1,-1,7\n");
    Contents().Init();
    // Nobody subscribed here: the unlock of content 14 starts tutorial 4 by itself.
    Contents().CheckContentsOpen(Type::FACILITY_OPEN, 7, -1);
    EXPECT_EQ(tutorials->started, (std::vector<int>{4}));
}

TEST_F(ContentsOpenSystemTest, TheAnnouncementIsRecordedOnce) {
    EXPECT_FALSE(Contents().IsUnlockNotified(Content::SEASONAL));
    Contents().SetUnlockNotified(Content::SEASONAL);
    // The second call must leave the record at 1 instead of counting up to 2.
    Contents().SetUnlockNotified(Content::SEASONAL);
    EXPECT_TRUE(Contents().IsUnlockNotified(Content::SEASONAL));
    // The record is kept under the content's number, 33 for SEASONAL, so renumbering the enum
    // would detach existing saves from their announcements.
    EXPECT_EQ(Data().GetRecordValue(ConfigEnums::RecordKeys::ContentsUnlock_Notified, 33), 1);
    EXPECT_FALSE(Contents().IsUnlockNotified(Content::SNIPER));
}

} // namespace
