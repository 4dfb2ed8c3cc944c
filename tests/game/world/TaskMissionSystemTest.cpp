/*
 * Drives the task missions from a small made-up table through their whole life: a chapter builds
 * the offer, reports or the game state give progress, and a claim pays, marks the task cleared and
 * brings in the next one. The first group of tests works on the rules alone, and the second
 * presses a row widget linked by hand. Offer, cleared marks and progress are shared state, so most
 * tests set the offer themselves before they report or claim. The last test loads the real row
 * template to check its links.
 */
#include "WorldUiTestSupport.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/root/GameComponents.h"
#include "game/world/screens/Item_Task.h"

#include <string>
#include <vector>

namespace {

using Type = ConfigEnums::E_TASK_MISSION_TYPE;
using CID = ConfigEnums::CurrencyID;

// The facility that tasks 2, 3 and 8 name in their target column.
constexpr int kSawmill = 3;
// Column order for the rows below. Row 2, for example, asks for facility 3 to be built once and
// pays 5 gems; a target of -1 names no particular facility or item.
constexpr const char* kHeader =
    "_index,_mission_title,_mission_type,_mission_target,_mission_value,_reward_type,_reward_idx,_reward_value\n";

class TaskMissionSystemTest : public worlduitest::WorldUiFixture {
public:
    void SetUp() override {
        WorldUiFixture::SetUp();
        // Two first-chapter tasks, then ordinary ones; 4 and 9 are missing numbers.
        UseTable("Task_Info", std::string(kHeader) + "10000,str_task_facility_build,2,2,1,1,1,5\n"
                                                     "10001,str_task_follower_to_believer,9,-1,3,1,2,20\n"
                                                     "1,str_task_merge_feed_give,1,-1,2,1,4,100\n"
                                                     "2,str_task_facility_build,2,3,1,1,1,5\n"
                                                     "3,str_task_facility_upgrade,6,3,21,1,4,1\n"
                                                     "5,str_task_believer_count,8,-1,0,1,4,1\n"
                                                     "6,str_task_merge_feed_give,1,-1,5,1,4,1\n"
                                                     "7,str_task_chapter_clear,10,-1,1,1,4,1\n"
                                                     "8,str_task_facility_rank,7,3,2,1,4,1\n");
        // Must follow UseTable, because entering a chapter builds the offer from the table. With
        // nothing cleared this gives 1, 2 and 3.
        AtChapter(3);
    }
    std::vector<int> Offer() { return Tasks().list_PlayMissionIdxs; }
    // Writes the record directly, without a claim: nothing is paid and the offer keeps its tasks
    // until it is next built.
    void Cleared(int idx) { Stage().Taskmissiondata.Taskmissions.GetOrAdd(idx) = {idx, {}, true}; }
    void Offering(std::vector<int> offer) { Tasks().list_PlayMissionIdxs = std::move(offer); }
};

TEST_F(TaskMissionSystemTest, EachChapterOffersItsSet) {
    AtChapter(1);
    // Chapter 1 offers just its own two tasks and does not fill the third place with an ordinary
    // one.
    EXPECT_EQ(Offer(), (std::vector<int>{10000, 10001}));
    AtChapter(2);
    EXPECT_EQ(Offer(), (std::vector<int>{10000, 10001, 1}));
    Cleared(10000);
    Cleared(2);
    AtChapter(2);
    // With 10000 and 2 cleared, 10001 stays in front and the lowest ordinary tasks still open, 1
    // and 3, fill the offer up to three.
    EXPECT_EQ(Offer(), (std::vector<int>{10001, 1, 3}));
    AtChapter(3);
    // From chapter 3 the first-chapter tasks drop out even if uncleared, and the missing number 4
    // is stepped over to reach 5.
    EXPECT_EQ(Offer(), (std::vector<int>{1, 3, 5}));
}

TEST_F(TaskMissionSystemTest, TheNextTaskFollowsTheHighestOnOffer) {
    struct Case {
        const char* name;
        std::vector<int> offer;
        int claim;
        std::vector<int> cleared;
        std::vector<int> after;
    };
    // The search for a new task starts above the highest number on offer, not above the claimed
    // one. Claiming 3 from {3, 5, 6} with 7 cleared looks past 6, skips 7 and adds 8. If nothing
    // is left on offer, or a first-chapter task was claimed, the offer is built again from the
    // lowest uncleared numbers.
    const Case cases[] = {
        {"the lowest", {5, 6, 7}, 5, {}, {6, 7, 8}},
        {"the highest", {5, 6, 7}, 7, {}, {5, 6, 8}},
        {"a cleared next is passed over", {3, 5, 6}, 3, {7}, {5, 6, 8}},
        {"no row follows: the offer shrinks", {6, 7, 8}, 6, {}, {7, 8}},
        {"the only task: rebuilt from the table", {7}, 7, {1}, {2, 3, 5}},
        {"a first-chapter task: rebuilt", {10000, 1}, 10000, {}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the claims of earlier cases would otherwise still count
        // as cleared.
        Stage().Taskmissiondata.Taskmissions.clear();
        for (int idx : c.cleared) {
            Cleared(idx);
        }
        Offering(c.offer);
        Tasks().TaskMissionClear(c.claim);
        EXPECT_TRUE(Tasks().IsTaskClear(c.claim));
        EXPECT_EQ(Offer(), c.after);
    }
}

TEST_F(TaskMissionSystemTest, ReportsCountOnlyForOfferedTasksOfTheirTypeAndTarget) {
    Offering({3, 5, 7});
    Tasks().AddTaskMissionValue(Type::MERGE_FEED_GIVE, -1, 1);
    EXPECT_EQ(Stage().Taskmissiondata.Taskmissions.Find(1), nullptr) << "no feed task on offer";
    Offering({1, 6});
    EXPECT_EQ(Tasks().GetTaskMissionValue(1), 0) << "the next feed task starts from 0";
    // Target 4 does not match the tasks' target of -1, so only two of these three reports count.
    Tasks().AddTaskMissionValue(Type::MERGE_FEED_GIVE, 4, 1);
    Tasks().AddTaskMissionValue(Type::MERGE_FEED_GIVE, -1, 1);
    Tasks().AddTaskMissionValue(Type::MERGE_FEED_GIVE, -1, 1);
    EXPECT_EQ(Tasks().GetTaskMissionValue(1), 2);
    // One report moves every offered task of its type: 1 and 6 both stand at 2.
    EXPECT_EQ(Tasks().GetTaskMissionValue(6), 2);
}

TEST_F(TaskMissionSystemTest, ProgressIsReadFromTheGameState) {
    EXPECT_EQ(Tasks().GetTaskMissionValue(2), 0) << "the Sawmill is not built";
    EXPECT_EQ(Tasks().GetTaskMissionValue(3), 0);
    EXPECT_EQ(Tasks().GetTaskMissionValue(8), 0);
    Open(kSawmill, 1, 4);
    EXPECT_EQ(Tasks().GetTaskMissionValue(2), 1);
    // Counts level-ups, not levels: reaching level 4 of the first rank took three.
    EXPECT_EQ(Tasks().GetTaskMissionValue(3), 3);
    Open(kSawmill, 3, 4);
    // Two finished ranks give nine level-ups each and level 4 of the third gives three more, which
    // makes 21, just what task 3 requires.
    EXPECT_EQ(Tasks().GetTaskMissionValue(3), 2 * 9 + 3) << "level-ups over three ranks of ten levels";
    EXPECT_EQ(Tasks().GetTaskMissionValue(8), 3);
    EXPECT_EQ(Tasks().GetTaskMissionValue(7), 2) << "chapter 3: two chapters done";
    EXPECT_EQ(Tasks().GetTaskMissionValue(99), 0) << "no row";
}

// The row, built in code with the widgets it draws on.
class ItemTaskTest : public TaskMissionSystemTest {
public:
    void SetUp() override {
        TaskMissionSystemTest::SetUp();
        eng::GameObject* object = eng::GameObject::Create("Item_Task");
        const auto child = [object](const char* name) { return eng::GameObject::Create(name, object->transform()); };
        auto* button = object->AddComponent<eng::Button>();
        // The widgets are linked by hand instead of by the template. img_RewardIcon, img_Slider
        // and canvasGroup are not linked here, so the row has to draw without them.
        row = object->AddComponent<Item_Task>();
        row->btn_Task = button;
        row->text_Desc = child("text_Desc")->AddComponent<eng::Text>();
        row->text_Value = child("text_Value")->AddComponent<eng::Text>();
        row->text_RewardValue = child("text_RewardValue")->AddComponent<eng::Text>();
        row->slider_Value = child("slider_Value")->AddComponent<eng::Slider>();
        row->img_Normal = child("img_Normal")->AddComponent<eng::Image>();
        row->img_Claim = child("img_Claim")->AddComponent<eng::Image>();
    }
    Item_Task* row = nullptr;
};

TEST_F(ItemTaskTest, AFinishedRowPaysItsRewardInFullOnce) {
    // Building the Sawmill is what finishes task 2; no report is needed.
    Open(kSawmill, 1, 1);
    Offering({2, 3, 5});
    row->SetInfo(2);
    EXPECT_EQ(row->text_Desc->text(), "Build the Sawmill");
    EXPECT_EQ(row->text_Value->text(), "1/1");
    EXPECT_TRUE(row->IsClaim());
    EXPECT_TRUE(row->img_Claim->gameObject()->activeSelf());
    EXPECT_FALSE(row->img_Normal->gameObject()->activeSelf());
    const int gems = Data().Cash.Value();
    row->OnClick_Task();
    EXPECT_EQ(Data().Cash.Value(), gems + 5);
    EXPECT_EQ(analytics.EventsNamed("m_get_gem").size(), 1u);
    EXPECT_TRUE(Tasks().IsTaskClear(2));
    // Task 2 leaves, and the search above 5 finds 6.
    EXPECT_EQ(Offer(), (std::vector<int>{3, 5, 6}));
    ASSERT_EQ(piggy->fills.size(), 1u);
    EXPECT_EQ(piggy->fills[0].value, piggy->piggy_bank_gem_used_04);
    EXPECT_TRUE(piggy->fills[0].fromButton);
    EXPECT_EQ(analytics.EventsNamed("m_task_clear").size(), 1u);

    // The row still shows the claimed task until the panel redraws: a second press pays nothing.
    row->OnClick_Task();
    EXPECT_EQ(piggy->fills.size(), 1u);
    EXPECT_EQ(analytics.EventsNamed("m_task_clear").size(), 1u);
    EXPECT_EQ(Data().Cash.Value(), gems + 5);
}

TEST_F(ItemTaskTest, AnUnfinishedRowShowsItsProgressAndDoesNotPay) {
    Offering({1});
    Tasks().AddTaskMissionValue(Type::MERGE_FEED_GIVE, -1, 1);
    row->SetInfo(1);
    EXPECT_EQ(row->text_Value->text(), "1/2");
    EXPECT_FLOAT_EQ(row->slider_Value->value(), 0.5f);
    EXPECT_FALSE(row->IsClaim());
    EXPECT_TRUE(row->img_Normal->gameObject()->activeSelf());
    row->OnClick_Task();
    EXPECT_FALSE(Tasks().IsTaskClear(1));
    EXPECT_TRUE(piggy->fills.empty());

    // Brings the stored progress to 6 against a requirement of 2, after the row was drawn;
    // RedrawValue has to pick it up without a new SetInfo.
    Tasks().AddTaskMissionValue(Type::MERGE_FEED_GIVE, -1, 5);
    row->RedrawValue();
    EXPECT_EQ(row->text_Value->text(), "2/2") << "progress beyond the requirement shows the requirement";
    EXPECT_FLOAT_EQ(row->slider_Value->value(), 1.f);
    // Give sets the balance rather than adding to it, so the amount held after the claim is
    // exactly the reward.
    Give(CID::Gun, 0);
    row->OnClick_Task();
    EXPECT_EQ(Held(CID::Gun), 100);
}

TEST_F(ItemTaskTest, ARequirementOfNothingIsMetAtOnce) {
    Offering({5});
    // Task 5 requires 0, so a plain progress / requirement would divide by zero; the bar is
    // expected to be full.
    row->SetInfo(5);
    EXPECT_TRUE(row->IsClaim());
    EXPECT_FLOAT_EQ(row->slider_Value->value(), 1.f);
}

TEST_F(ItemTaskTest, ABigRewardIsGrantedWhole) {
    // The reward is larger than a 32-bit integer can hold, and the requirement of 0 makes the task
    // claimable straight away.
    UseTable("Task_Info", std::string(kHeader) + "1,str_task_chapter_clear,10,-1,0,1,4,5000000000\n");
    // The offer built in SetUp came from the old table, so the chapter is entered again to build
    // it from this one.
    AtChapter(3);
    row->SetInfo(1);
    EXPECT_EQ(row->text_RewardValue->text(), "5b");
    Give(CID::Gun, 0);
    row->OnClick_Task();
    EXPECT_EQ(Held(CID::Gun), eng::BigInteger::Parse("5000000000"));
}

TEST_F(ItemTaskTest, AMissingRowHidesTheRow) {
    // No table row has this number: the widget hides itself and holds -1 as its task, so it cannot
    // be claimed.
    row->SetInfo(424242);
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->TaskIdx(), -1);
    EXPECT_FALSE(row->IsClaim());
}

} // namespace

namespace {

TEST_F(TaskMissionSystemTest, TheRowTemplateBindsItsWidgets) {
    // Component types have to be registered before a template that contains them is instantiated.
    RegisterGameComponents();
    eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate(Item_Task::kTemplatePath);
    ASSERT_NE(object, nullptr);
    Item_Task* row = object->GetComponent<Item_Task>();
    ASSERT_NE(row, nullptr);
    // Includes the three widgets that the hand-built row leaves unlinked.
    for (const bool bound : {row->btn_Task != nullptr, row->img_Normal != nullptr, row->img_Claim != nullptr,
                             row->img_RewardIcon != nullptr, row->text_Desc != nullptr, row->text_Value != nullptr,
                             row->text_RewardValue != nullptr, row->slider_Value != nullptr, row->img_Slider != nullptr,
                             row->canvasGroup != nullptr}) {
        EXPECT_TRUE(bound);
    }
    Offering({6});
    row->SetInfo(6);
    EXPECT_EQ(row->text_Desc->text(), "Feed the creatures 5 times");
    EXPECT_EQ(row->text_Value->text(), "0/5");
    row->Init();
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
