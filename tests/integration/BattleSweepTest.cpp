/*
 * Checks the sweep popup, which pays a stage's rewards again for gems or for a watched ad. The
 * fixture sets the player's stage and keeps the reward row of the one before it, from which the
 * tests work out the expected coins. Open shows the popup and lets it settle, and Sweep finds it
 * again or gives null when it is closed. The tests press the real buttons and then compare gems,
 * coins, sweep counters and the ad cool-down with their earlier values.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattleSweep.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/BattleSetup.h"
#include "support/game/FakeAdNetwork.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using gametest::FakeAdNetwork;
using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;

// A player at stage 11: the sweep regrants stage 10, the first boss, which also pays gems.
class BattleSweepTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game));
        game.Data().CurMode->StageData.Battledata.Stage = 11;
        // The expected rewards come from the table row itself, so apart from the single gem entry
        // the tests rest on no fixed reward amounts.
        row = Tables::Instance()->GetTable<Stage_InfoData>()->GetData(10);
        ASSERT_NE(row, nullptr);
    }

    PopupBattleSweep* Open() {
        game.Root().UISystem().OpenUI<PopupBattleSweep>();
        EXPECT_TRUE(game.StepUntil([this] { return Sweep() != nullptr; }, 180));
        game.StepSeconds(0.5);
        return Sweep();
    }
    PopupBattleSweep* Sweep() {
        auto* popup = game.Root().UISystem().GetUI<PopupBattleSweep>();
        return popup != nullptr && popup->IsOpen() ? popup : nullptr;
    }
    BattleData& Battle() { return game.Data().CurMode->StageData.Battledata; }
    int Gems() { return game.Data().Cash.Value(); }
    void SetGems(int gems) { game.Data().Cash.SetValue(gems); }
    eng::BigInteger Coins() { return game.Data().CurMode->StageData.GetCurrency(CID::LuckyCoin); }
    // The stage 10 LuckyCoin reward.
    eng::BigInteger StageCoins() {
        // A reward counts as LuckyCoin when its type is 1 and its index is that currency's id. The
        // first match is returned, and a row without one gives 0.
        for (size_t i = 0; i < row->_stage_reward_type.size(); ++i) {
            if (row->_stage_reward_type[i] == 1 && row->_stage_reward_idx[i] == static_cast<int>(CID::LuckyCoin)) {
                return eng::BigInteger(row->_stage_reward_value[i]);
            }
        }
        return eng::BigInteger(0);
    }

    const Stage_InfoData* row = nullptr;
    GameHarness game;
};

TEST_F(BattleSweepTest, RewardsAreShownWithoutGems) {
    PopupBattleSweep* popup = Open();
    ASSERT_NE(popup, nullptr);
    int shown = 0;
    for (const auto& cell : popup->list_Rewards) {
        // Cells in the list may be empty or switched off, so just the active ones are counted and
        // checked.
        if (cell.Get() != nullptr && cell->gameObject()->activeSelf()) {
            ++shown;
            EXPECT_FALSE(cell->RewardType() == 1 && cell->RewardIdx() == static_cast<int>(CID::Cash));
        }
    }
    int gemRewards = 0;
    for (size_t i = 0; i < row->_stage_reward_type.size(); ++i) {
        // Each comparison adds 0 or 1. The count is asserted to be 1 because the next check
        // subtracts exactly one cell from the row's rewards.
        gemRewards += row->_stage_reward_type[i] == 1 && row->_stage_reward_idx[i] == static_cast<int>(CID::Cash);
    }
    ASSERT_EQ(gemRewards, 1) << "the boss stage pays gems, which the sweep leaves out";
    EXPECT_EQ(shown, static_cast<int>(row->_stage_reward_type.size()) - 1);
    EXPECT_FALSE(popup->btn_Free->gameObject()->activeSelf());
}

TEST_F(BattleSweepTest, GemSweepsCostMoreEachTimeAndAShortagePaysNothing) {
    // 55 - 10 = 45, then 45 - 20 = 25; the third sweep costs 30, so the 25 gems must stay
    // untouched.
    SetGems(55);
    PopupBattleSweep* popup = Open();
    ASSERT_NE(popup, nullptr);
    const int gemValue = game.Root().BattleSystem().combat_sweep_gem_value;
    const int multiple = game.Root().BattleSystem().combat_sweep_gem_multiple_value;
    // The gem amounts in the table below hold for a base price of 10, so a changed setting stops
    // the test here.
    ASSERT_EQ(gemValue, 10);
    const eng::BigInteger coins = Coins();
    // 10, 20, 30: the third is 5 gems short.
    const int expectedGems[] = {45, 25, 25};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Read before the tap: the label has to show the price of the sweep about to be bought.
        EXPECT_EQ(popup->text_Gem_Value->text(), std::to_string(gemValue * (i + 1)));
        ASSERT_TRUE(game.Tap(popup->btn_Gem->gameObject()));
        game.StepSeconds(0.5);
        EXPECT_EQ(Gems(), expectedGems[i]);
        // The popup is looked up again after each paid sweep, since the next round reads its label
        // and button. Nothing uses it after the refused third one.
        if (i < 2) {
            popup = Sweep();
            ASSERT_NE(popup, nullptr);
        }
    }
    EXPECT_EQ(Battle().Sweepgemcount, 2);
    // Two paid sweeps, each worth the stage's coins times the gem multiple. The refused tap adds
    // neither coins nor a count.
    EXPECT_EQ(Coins() - coins, StageCoins() * eng::BigInteger(2 * multiple));
    // The next day the price starts again.
    game.Root().BattleSystem().InitBattleSweepCount();
    EXPECT_EQ(PopupBattleSweep::GetGemPrice(), gemValue);
}

struct AdTapCase {
    const char* name;
    int taps;
    bool closeBeforeAnswer;
};

TEST_F(BattleSweepTest, OneAdBuysOneSweepWhateverHappensMeanwhile) {
    const AdTapCase cases[] = {{"double tap", 2, false}, {"answered after the popup went", 1, true}};
    for (const AdTapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves a cool-down running, which would keep the ad button from being
        // interactable. A default time clears it.
        Battle().Sweepadscooltime = eng::DateTime();
        // The ad stays unanswered until the test emits its callbacks, which leaves room for a
        // second tap or for closing the popup first.
        game.Ads().show = FakeAdNetwork::Show::Silent;
        const int shows = game.Ads().Rewarded().showsAsked;
        const int total = Battle().Sweeptotalcount;
        const eng::BigInteger coins = Coins();
        PopupBattleSweep* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->btn_Ads->interactable());
        for (int i = 0; i < c.taps; ++i) {
            ASSERT_TRUE(game.Tap(popup->btn_Ads->gameObject()));
        }
        EXPECT_EQ(game.Ads().Rewarded().showsAsked - shows, 1);
        if (c.closeBeforeAnswer) {
            popup->Hide();
            game.StepSeconds(0.5);
        }
        const int id = game.Ads().Rewarded().lastShowId;
        game.Ads().Rewarded().EmitShown(id);
        game.Ads().Rewarded().EmitReward(id);
        game.Ads().Rewarded().EmitClosed(id);
        game.StepSeconds(0.5);
        EXPECT_EQ(Battle().Sweeptotalcount - total, 1);
        // An ad sweep pays the stage's coins once, without the multiple that gem sweeps get.
        EXPECT_EQ(Coins() - coins, StageCoins());
        EXPECT_GT(game.Root().BattleSystem().GetBattleSweepRemainAdTime(), 0);
        // The popup may still be open here, depending on the case; closing it makes the next Open
        // start from a closed one.
        if (Sweep() != nullptr) {
            Sweep()->Hide();
            game.StepSeconds(0.5);
        }
    }
}

TEST_F(BattleSweepTest, TheCoolDownCountsDownOnTheButton) {
    game.Ads().show = FakeAdNetwork::Show::Watch;
    PopupBattleSweep* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(game.Tap(popup->btn_Ads->gameObject()));
    game.StepSeconds(1.5);
    popup = Sweep();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->btn_Ads->interactable());
    EXPECT_FALSE(popup->obj_Ads_Reddot->activeSelf());
    const int64_t first = game.Root().BattleSystem().GetBattleSweepRemainAdTime();
    const std::string shown =
        popup->btn_Ads->transform()->Find("text_Value")->gameObject()->GetComponent<eng::Text>()->text();
    // The label may have been drawn just before the clock passed a second, so both the current
    // remainder and one second more are accepted.
    EXPECT_TRUE(shown == ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(first)) ||
                shown == ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(first + 1)))
        << shown;
    game.StepSeconds(3);
    const int64_t now = game.Root().BattleSystem().GetBattleSweepRemainAdTime();
    // Three seconds pass, but a drop of two is enough, which leaves one second of slack for
    // whole-second readings.
    EXPECT_LE(now, first - 2);
    // Redrawn once a second: at most a second behind the clock.
    const std::string later =
        popup->btn_Ads->transform()->Find("text_Value")->gameObject()->GetComponent<eng::Text>()->text();
    EXPECT_TRUE(later == ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(now)) ||
                later == ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(now + 1)))
        << later;
    // Another tap during the cool-down asks for nothing.
    const int shows = game.Ads().Rewarded().showsAsked;
    // The handler is called directly because the button is not interactable now; the refusal has
    // to come from the handler too.
    popup->OnClick_Ads();
    EXPECT_EQ(game.Ads().Rewarded().showsAsked, shows);
}

} // namespace
