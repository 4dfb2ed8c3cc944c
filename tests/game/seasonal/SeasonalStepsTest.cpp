/*
 * Checks the season's milestone steps: how a growing score clears them, what one receipt pays for
 * them, and that box contents outlive a restart. Each test starts in season 1 with the two tables
 * below laid over the fixture's. A test adds score, which only marks steps as receivable;
 * ReceiveStepReward then pays every cleared step past Laststepreward and moves that mark forward.
 * The last test leaves the steps aside and follows a currency to its subscriber.
 */
#include "SeasonalTestSupport.h"

#include "game/framework/TableRowsSeasonal.h"

namespace {

using namespace seasonaltest;

// Group 1: five steps; step 3 gives a box of two certain slots, steps 2 and 4 the same main-game manager.
constexpr const char* kSteps = "_group,_step,_category,_step_target_value,_step_reward_type,_step_reward_index,"
                               "_step_reward_value\n"
                               "1,1,1,100,1,1,10\n"
                               "1,2,1,200,4,3,1\n"
                               "1,3,1,300,19,1,2\n"
                               "1,4,2,400,4,3,2\n"
                               "1,5,2,500,10,101,2\n"
                               "2,1,1,50,1,1,5\n";
// The columns from _seasonal_manager_index on are parallel lists, one entry per slot: slot one is
// type 1, index 29, amount 3, slot two is type 13, index 2, amount 1. Minimum equals maximum and
// both ratios are 100, so tests can expect exact contents.
constexpr const char* kBoxes = "_theme,_box_index,_box_type,_seasonal_manager_index,_box_ratio_type,_box_ratio_index,"
                               "_box_ratio,_reward_count_min,_reward_count_max\n"
                               "1,1,1,101|102,1|13,29|2,100|100,3|1,3|1\n";

class SeasonalStepsTest : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        UseTable("Seasonal_Step", kSteps);
        UseTable("Seasonal_Box_Ratio", kBoxes);
        // The base SetUp already ran Reinit, before these two tables were in place, so the rules
        // must read again. Enter comes last so that the season starts on the final tables.
        Reinit();
        Enter();
    }
};

TEST_F(SeasonalStepsTest, AScoreJumpingThreeTargetsLogsThreeMilestonesAndOneClear) {
    // 150 passes only step 1 (target 100); its events are cleared below, so that the list holds
    // the second jump alone.
    Seasons().AddMilestoneScore(150);
    Season().Steptime = 0;
    Seasons().StartPlaySession();
    clock.Advance(40);
    analytics.events.clear();
    Seasons().AddMilestoneScore(350); // 500: steps 2 to 5
    const std::vector<gametest::SentEvent> steps = analytics.EventsNamed("m_seasonal_milestone");
    ASSERT_EQ(steps.size(), 4u);
    const char* expectedStep[] = {"2", "3", "4", "5"};
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(Param(steps[i], "step"), expectedStep[i]);
        // Step 2 is charged the 40 seconds since the session began. Steps 3 to 5 fall in the same
        // instant and get 0, while time2 stays 40 for all four.
        EXPECT_EQ(Param(steps[i], "time"), i == 0 ? "40" : "0");
        EXPECT_EQ(Param(steps[i], "time2"), "40");
    }
    EXPECT_EQ(analytics.EventsNamed("m_seasonal_clear").size(), 1u);
    EXPECT_EQ(Season().Steptime, 40);
    // Zero and negative amounts must leave the score as it is, so 500 stands.
    Seasons().AddMilestoneScore(0);
    Seasons().AddMilestoneScore(-5);
    EXPECT_EQ(Seasons().GetMilestoneScore(), 500);
}

TEST_F(SeasonalStepsTest, StepStatesFollowTheScoreAndTheReceipt) {
    using S = SeasonalSystem::E_STEP_STATE;
    Seasons().AddMilestoneScore(250);
    EXPECT_EQ(Seasons().GetClearStepCount(), 2);
    // 250 lies past the targets 100 and 200 but short of 300: two steps are cleared and the
    // current one is the first not yet reached.
    EXPECT_EQ(Seasons().GetCurStepInfo()->_step, 3);
    EXPECT_EQ(Seasons().GetStepState(Seasons().GetStepInfo(1, 2)), S::RECEIVABLE);
    EXPECT_EQ(Seasons().GetStepState(Seasons().GetStepInfo(1, 3)), S::LOCK);
    EXPECT_TRUE(Seasons().HasReceivableStep());
    EXPECT_EQ(Seasons().GetCategoryCount(1), 2);
    // Steps 1 to 3 are category 1, steps 4 and 5 category 2, so the second category ends at step
    // 5.
    EXPECT_EQ(Seasons().GetCategoryMaxStep(1, 2), 5);
    Seasons().AddMilestoneScore(10'000);
    EXPECT_EQ(Seasons().GetCurStepInfo()->_step, 5) << "every target reached: the last row";
    std::optional<ManagerSystem::ManagerGetEffect> effect;
    Seasons().ReceiveStepReward(effect);
    EXPECT_EQ(Seasons().GetStepState(Seasons().GetStepInfo(1, 1)), S::RECEIVED);
    EXPECT_FALSE(Seasons().HasReceivableStep());
    EXPECT_TRUE(Seasons().ReceiveStepReward(effect).empty()) << "nothing left";
}

// The season's row names manager 7 as its last manager: both manager steps name it and merge.
TEST_F(SeasonalStepsTest, AReceiptMergesRewardsAndNamesTheSeasonsLastManager) {
    // Starts from zero so that the balance checked below is exactly the 10 of step 1.
    Data().Cash.SetValue(0);
    Seasons().AddMilestoneScore(500);
    std::optional<ManagerSystem::ManagerGetEffect> effect;
    std::vector<std::vector<SeasonalSystem::BoxRewardInfo>> boxes;
    const std::vector<SeasonalSystem::StepRewardInfo> list = Seasons().ReceiveStepReward(effect, &boxes);
    // Five steps give four entries: steps 2 and 4 merge into 1 + 2 = 3 of manager 7, at the place
    // where the first of them stood. The rest keep the order of their steps: types 1, 4, 19, 10.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].type, 1);
    EXPECT_EQ(list[1].type, 4);
    EXPECT_EQ(list[1].index, 7);
    EXPECT_EQ(list[1].value, 3);
    EXPECT_EQ(list[2].type, 19);
    EXPECT_EQ(list[3].type, 10);
    EXPECT_EQ(Season().Laststepreward, 5);
    EXPECT_EQ(Data().Cash.Value(), 10);
    EXPECT_EQ(Seasons().GetManagerLevel(101), 1);
    ASSERT_TRUE(effect.has_value());
    EXPECT_EQ(effect->results.Find(7) != nullptr ? *effect->results.Find(7) : 0, 3);
    // The season-end list keeps only what outlasts the season, sorted managers first.
    Season().Laststepreward = 0;
    // With Laststepreward back at 0 all five cleared steps count as unpaid again. Types 19 and 10
    // then drop out, leaving the merged managers and the cash.
    const std::vector<SeasonalSystem::StepRewardInfo> end = Seasons().GetClearStepRewardList();
    ASSERT_EQ(end.size(), 2u);
    EXPECT_EQ(end[0].type, 4);
    EXPECT_EQ(end[1].type, 1);
}

// A box step is rolled and granted inside the receipt's one save: killing the game right after keeps it.
TEST_F(SeasonalStepsTest, AKillRightAfterAReceiptWithABoxKeepsItsContents) {
    // Facility 1 has to be earning by itself before the receipt: the box's money slot pays from
    // automated income, and with none the last check could not hold.
    Seasons().OpenFacility(1);
    Seasons().SetFacilityAuto(1);
    Seasons().AddMilestoneScore(300);
    std::optional<ManagerSystem::ManagerGetEffect> effect;
    std::vector<std::vector<SeasonalSystem::BoxRewardInfo>> boxes;
    Seasons().ReceiveStepReward(effect, &boxes);
    // Step 3 has a value of 2, so the box is rolled twice, yet both rolls share one list with one
    // entry per slot. The second slot gives 1 + 1 = 2.
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].size(), 2u);
    EXPECT_EQ(boxes[0][1].type, 13);
    EXPECT_EQ(boxes[0][1].value, 2) << "two rolls merged";
    const eng::BigInteger money = Money();
    // The reload below stands for the restart. The save has to be finished first, or the reload
    // might not find the receipt.
    ASSERT_TRUE(Data().WaitForSave());

    ASSERT_TRUE(root->ReloadUserData());
    Reinit();
    EXPECT_EQ(Season().Laststepreward, 3);
    EXPECT_EQ(Seasons().GetFacilityCardCount(2), 2);
    EXPECT_EQ(Money(), money);
    // Theme 1 starts with 100 money, so only a larger sum shows that the slot paid.
    EXPECT_GT(Money(), 100) << "the box's money slot paid automated income";
}

TEST_F(SeasonalStepsTest, CurrenciesFeedTheirMissionsAndSubscribersUntilTheSceneChanges) {
    // Declared before the group so that it is destroyed after it: the callback writes to this
    // vector by reference.
    std::vector<eng::BigInteger> heard;
    eng::CompositeDisposable group;
    Seasons().SubscribeCurrency(
        CID::Seasonal_Coin, [&](const eng::BigInteger& v) { heard.push_back(v); }, group, true);
    Seasons().AddCurrency(CID::Seasonal_Coin, 5);
    // Currency 0 is ignored: it neither reaches the subscriber nor changes the coins.
    Seasons().AddCurrency(0, 5);
    Seasons().ClearSceneSubscribe();
    Seasons().AddCurrency(CID::Seasonal_Coin, 5);
    // One entry shows two things: subscribing did not report the current value, and
    // ClearSceneSubscribe ended the subscription although the group is still alive. The coins
    // still grow to 10.
    EXPECT_EQ(heard, (std::vector<eng::BigInteger>{5}));
    EXPECT_EQ(Coin(), 10);
    EXPECT_EQ(Seasons().GetCurrency(31), 0) << "no record is created by a read";
    EXPECT_EQ(Season().Currency.Find(31), nullptr);
}

} // namespace
