/*
 * Opens the battle result popup over a placed stage and checks what it pays, draws and leads to.
 * The fixture boots a game and enters the battle area; Open hands the popup the battle manager's
 * current enemies and steps frames until Result finds it open. Coins, events and asked ad shows
 * are compared as differences in the ad table, because one booted game runs through all its rows
 * and keeps its totals. Time moves when the harness steps, so each check follows the steps that
 * let its effect happen.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/Item_Enemy_Result.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleResult.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/InGameBattleChar.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/PageManager.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/BattleSetup.h"
#include "support/game/FakeAdNetwork.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gametest::FakeAdNetwork;
using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;

// Stage 1 pays 26 LuckyCoin; the player stands in the battle area with stage 1's enemy placed.
class BattleResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so no test runs on a half-booted
        // game. The level and the deck are written before the area is entered; the deck holds
        // manager 1 and four empty slots.
        ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game));
        game.Root().ManagerSystem().GetManagerData(1)->Level = 1;
        game.Data().CurMode->StageData.Battledata.Battledeck = {1, 0, 0, 0, 0};
        game.Root().BattleSystem().SetBattleScene(true);
    }

    // The enemy list is captured by value, so the setup callback does not depend on this
    // function's locals. ASSERT macros need a void function, so a timeout is recorded with EXPECT
    // and returned as null, which the callers assert on.
    PopupBattleResult* Open(bool isWin) {
        std::vector<InGameBattleChar*> enemies;
        for (const auto& e : Engine().list_EnemyChar) {
            enemies.push_back(e.Get());
        }
        game.Root().UISystem().OpenUI<PopupBattleResult>(
            [isWin, enemies](PopupBattleResult* popup) { popup->SetInfo(1, isWin, enemies); });
        EXPECT_TRUE(game.StepUntil([this] { return Result() != nullptr; }, 180));
        return Result();
    }
    PopupBattleResult* Result() {
        auto* popup = game.Root().UISystem().GetUI<PopupBattleResult>();
        return popup != nullptr && popup->IsOpen() ? popup : nullptr;
    }
    BattleManager& Engine() { return *game.Root().BattleSystem().GetBattleManager(); }
    eng::BigInteger Coins() { return game.Data().CurMode->StageData.GetCurrency(CID::LuckyCoin); }
    size_t Multiplies() { return game.Analytics().EventsNamed("m_battle_multiply").size(); }

    GameHarness game;
};

struct AdCase {
    const char* name;
    FakeAdNetwork::Show show;
    int taps;
    bool closeBeforeAnswer; // the popup goes before the network answers
    // Growth since just before the popup opened. The failed row expects 0, so opening a win must
    // pay nothing by itself; 26 is one grant from the ad.
    int coinsGranted;
    size_t multiplyEvents;
    bool buttonLeft;
};

TEST_F(BattleResultTest, TheAdBonusGrantsTheRewardsOnceMore) {
    // The double press uses Silent so that the first ad is still unanswered when the second tap
    // lands. A failed ad must leave the button up for another try.
    const AdCase cases[] = {
        {"watched", FakeAdNetwork::Show::Watch, 1, false, 26, 1, false},
        {"pressed twice", FakeAdNetwork::Show::Silent, 2, false, 26, 1, false},
        {"failed", FakeAdNetwork::Show::Fail, 1, false, 0, 0, true},
        {"answered after the popup went", FakeAdNetwork::Show::Silent, 1, true, 26, 1, false},
    };
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        game.Ads().show = c.show;
        const int showsBefore = game.Ads().Rewarded().showsAsked;
        const size_t eventsBefore = Multiplies();
        const eng::BigInteger before = Coins();
        PopupBattleResult* popup = Open(true);
        ASSERT_NE(popup, nullptr);
        game.StepSeconds(1);
        for (int i = 0; i < c.taps; ++i) {
            ASSERT_TRUE(game.Tap(popup->btn_Win_Ads->gameObject()));
        }
        // An ad still loading (the network is asked on the next frame) shows once it is in.
        game.Step(3);
        EXPECT_EQ(game.Ads().Rewarded().showsAsked - showsBefore, 1) << "one ad however often it is pressed";
        if (c.closeBeforeAnswer) {
            popup->Hide();
            game.StepSeconds(1);
            // Null marks the popup as gone, so the widget checks below are skipped while the coin
            // and event checks still run.
            popup = nullptr;
        }
        // Silent leaves the answer to the test, which plays shown, reward and closed in that order
        // for the last show's id. The other modes need no help.
        if (c.show == FakeAdNetwork::Show::Silent) {
            const int id = game.Ads().Rewarded().lastShowId;
            game.Ads().Rewarded().EmitShown(id);
            game.Ads().Rewarded().EmitReward(id);
            game.Ads().Rewarded().EmitClosed(id);
        }
        game.StepSeconds(1);
        EXPECT_EQ(Coins() - before, eng::BigInteger(c.coinsGranted));
        EXPECT_EQ(Multiplies() - eventsBefore, c.multiplyEvents);
        if (popup != nullptr) {
            EXPECT_EQ(popup->btn_Win_Ads->gameObject()->activeSelf(), c.buttonLeft);
            EXPECT_EQ(popup->isAds, !c.buttonLeft);
            // Without closing it, the next row's Open would find this popup at once and test a
            // used one.
            popup->Hide();
            game.StepSeconds(1);
        }
    }
    const auto events = game.Analytics().EventsNamed("m_battle_multiply");
    ASSERT_FALSE(events.empty());
    bool multiplyTwo = false;
    for (const auto& p : events.front().parameters) {
        multiplyTwo = multiplyTwo || (p.key == "multiply" && p.GetValueString() == "2");
    }
    EXPECT_TRUE(multiplyTwo);
}

TEST_F(BattleResultTest, TheAdFreePassGrantsWithoutAPress) {
    SubscribePackageData& pass =
        game.Data().Shopdata.Subscribepackage[static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7)];
    pass.Idx = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7);
    // The pass started a minute ago and ends 604800 seconds ahead, so the current time lies inside
    // it. The active check runs after the fields are written and before the popup opens.
    pass.Starttime = TimeSystem::GetCurTime().AddSeconds(-60);
    pass.Endtime = TimeSystem::GetCurTime().AddSeconds(7 * 24 * 3600);
    game.Root().ShopSystem().CheckSubscribePackageActive();
    const eng::BigInteger before = Coins();
    PopupBattleResult* popup = Open(true);
    ASSERT_NE(popup, nullptr);
    game.StepSeconds(1);
    EXPECT_EQ(Coins() - before, eng::BigInteger(26));
    EXPECT_FALSE(popup->btn_Win_Ads->gameObject()->activeSelf());
    EXPECT_EQ(game.Ads().Rewarded().showsAsked, 0);
}

TEST_F(BattleResultTest, ADefeatShowsWhatIsLeftAndMarksTheDeadInRealTime) {
    // Two enemies would be clearer, but stage 1 has one: it lives at 40 of 60 hit points, then a second
    // opening shows it beaten.
    InGameBattleChar* enemy = Engine().list_EnemyChar.front().Get();
    ASSERT_NE(enemy, nullptr);
    // Multiplying first matters in whole numbers: 60 * 2 / 3 is 40, while 2 / 3 alone would be 0.
    enemy->Hp = enemy->MaxHp * eng::BigInteger(2) / eng::BigInteger(3);
    PopupBattleResult* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->obj_Lose->activeSelf());
    EXPECT_FALSE(popup->obj_Win->activeSelf());
    Item_Enemy_Result& cell = *popup->list_EnemyLose_Results.front();
    // 40 / 60 is 0.6667, which would miss this tolerance; the bar is expected to hold the share
    // cut to two decimals.
    EXPECT_NEAR(cell.slider_HP->value(), 0.66f, 1e-4);
    game.StepSeconds(0.5);
    EXPECT_FALSE(cell.IsDieEffShown()) << "alive: no death mark";

    // Beaten, drawn while the game is paused: the mark comes 0.25 s of real time later all the same.
    std::vector<InGameBattleChar*> enemies{enemy};
    eng::Time::SetTimeScale(0.f);
    // The test leaves the enemy's hit points at 40, so it is the win flag that makes the cell show
    // it beaten. The checks fall at 0.15 s and 0.40 s, on either side of the delay.
    popup->SetInfo(1, true, enemies);
    Item_Enemy_Result& beaten = *popup->list_EnemyWin_Results.front();
    EXPECT_FALSE(beaten.IsDieEffShown());
    game.StepSeconds(0.15);
    EXPECT_FALSE(beaten.IsDieEffShown());
    game.StepSeconds(0.25);
    EXPECT_TRUE(beaten.IsDieEffShown());
    // The scale is set by a static call, not on this harness, so it is put back for whatever runs
    // next.
    eng::Time::SetTimeScale(1.f);
}

TEST_F(BattleResultTest, DefeatShortcutsLeadOnwards) {
    // "Merge" leads to the manager page exactly like "Manager".
    for (const char* key : {"Manager", "Merge"}) {
        SCOPED_TRACE(key);
        game.Root().BattleSystem().SetBattleScene(true);
        PopupBattleResult* popup = Open(false);
        ASSERT_NE(popup, nullptr);
        game.StepSeconds(1);
        popup->OnClick_Lose_ShortCut(key);
        ASSERT_TRUE(game.StepUntil([this] { return game.Root().UISystem().isOpenUI<PageManager>(); }, 180));
        EXPECT_FALSE(game.Root().BattleSystem().IsBattleScene);
        // Closed so that the second key has to open the page itself. The shortcut also left the
        // battle area, which is why each round enters it again.
        game.Root().UISystem().CloseUI<PageManager>();
        game.StepSeconds(1);
    }
    game.Root().BattleSystem().SetBattleScene(true);
    game.Root().UISystem().OpenUI<PopupBattle>();
    game.StepSeconds(1);
    PopupBattleResult* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    game.StepSeconds(1);
    ASSERT_TRUE(game.Tap(popup->btn_Lose_BattleEntry->gameObject()));
    game.StepSeconds(1);
    EXPECT_TRUE(game.Root().BattleSystem().IsBattleScene);
    auto* battle = game.Root().UISystem().GetUI<PopupBattle>();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->IsOpen());
    EXPECT_TRUE(battle->btn_StartBattle->gameObject()->activeSelf());
    EXPECT_EQ(Result(), nullptr);
}

} // namespace
