/*
 * Plays the merge screens as a player would and checks the labels, the panels shown and the money
 * that moves. The first test walks the whole path from reward box to restart; the later ones take
 * the HUD, the spawner charge, the gauge, the multiply popup and the level reward popup one at a
 * time. Most start from a Board written into a fresh save, and where a state is hard to reach by
 * play they edit the live save data and let the screen redraw. Payments are checked as differences
 * from a balance read just before the action, so earlier income does not matter.
 */
#include "engine/ui/Button.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "integration/MergeScreensFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace mergetest;

// ---- the main path ----

TEST_F(MergeScreensTest, APlayerClearsAMissionTakesTheAdMultipleAndKeepsItAll) {
    // Mission 6 asks for one 103 and two 100 and pays 120 contracts: enough for the multiply offer.
    PlayAndEnter({.mergeLevel = 2,
                  .missionIdx = 6,
                  .cells = {{1, 102}, {2, 102}, {3, kCreature}, {5, kCreature}},
                  .rewards = {kSpawner}});
    // Mission 6 is active and the box holds one spawner, so both the mission panel and the reward
    // box must be up before the first tap.
    HudMerge* hud = Hud();
    ASSERT_TRUE(Shown(hud->item_Mission));
    ASSERT_TRUE(Shown(hud->obj_Reward.Get()));
    ASSERT_TRUE(game->Tap(hud->btm_Reward->gameObject()));
    game->StepSeconds(1);
    EXPECT_FALSE(Shown(hud->obj_Reward.Get())) << "the box is empty once its spawner is out";
    // The cells above leave tile 0 free, and that is where the spawner from the box lands.
    const int spawnerTile = 0;
    ASSERT_EQ(ItemAt(spawnerTile), kSpawner);
    TapTile(spawnerTile);
    EXPECT_EQ(TextOf(Bar().text_Select_Level), "Lv.1");

    // The two 102 become one 103 on the target tile. With the creatures on tiles 3 and 5 that
    // makes exactly what the mission asks for.
    DragTo(1, Screen(2));
    ASSERT_EQ(ItemAt(2), 103);
    // Read before the first creature is fed, so the difference below holds the whole mission
    // payment.
    const eng::BigInteger before = Contracts();
    for (int tile : {2, 3, 5}) {
        // The shark eats one at a time: a creature dropped while it chews goes back to its tile.
        for (int tries = 0; tries < 3 && ItemAt(tile) > 0; ++tries) {
            DragTo(tile, SharkScreen());
            game->StepSeconds(1);
        }
        // Tile 2 gives the 103, tiles 3 and 5 the two 100. An item still lying there after three
        // tries means the shark refused it.
        EXPECT_EQ(ItemAt(tile), 0) << tile;
    }
    // The popup comes up by itself once the last need is fed, so the test waits for it and then
    // gives it another moment before tapping.
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupMergeMultiplyReward>() != nullptr; }, 120));
    game->StepSeconds(1.5);
    PopupMergeMultiplyReward* popup = Open<PopupMergeMultiplyReward>();
    ASSERT_TRUE(Shown(popup->obj_Reward_Ads.Get()));
    ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
    game->StepSeconds(3);
    EXPECT_EQ(Open<PopupMergeMultiplyReward>(), nullptr);
    // The ad doubles the reward: 120 contracts become 240.
    const eng::BigInteger paid = eng::BigInteger(Rules().GetMissionRewardValue(6, true) * 2);
    EXPECT_EQ(Contracts() - before, paid);
    // The owed mark must be gone after payment, or the same mission would still count as unpaid.
    EXPECT_EQ(Rules().GetPendingMissionReward(), 0);
    // The contract counter of the HUD shows what the mission paid.
    HudGoods* counter = Hud()->GetHudGoods(CID::Contract);
    ASSERT_NE(counter, nullptr);
    // The expected text goes through the shared money formatter, so the check follows the live
    // balance and not a fixed string.
    EXPECT_EQ(TextOf(counter->text_Value), VsUtility::CalculateMoneyToStringKMBT(Contracts(), true));
    EXPECT_EQ(Rules().GetMissionIdx(0), 7);

    // A popup still open would lie over the bar and catch the tap meant for the close button.
    ClosePopups();
    ASSERT_TRUE(game->Tap(Bar().btn_Close->gameObject()));
    game->StepSeconds(2);
    ASSERT_FALSE(Rules().IsMergeMode.Value());
    // Read after leaving the board, as the amount the next start must show again.
    const eng::BigInteger kept = Contracts();
    // Closing the window ends the session the way a player does. The game is then destroyed before
    // Boot builds a new one on the same folder; Play would not do here, since it writes a new
    // save.
    ASSERT_TRUE(game->CloseWindow());
    game.reset();
    Boot();
    EXPECT_EQ(Contracts(), kept);
    EXPECT_EQ(Rules().GetMissionIdx(0), 7);
    // The spawner came out of the reward box during play, so finding it again shows that the board
    // is saved as well as the balance.
    EXPECT_EQ(ItemAt(spawnerTile), kSpawner);
}

// ---- the HUD ----

TEST_F(MergeScreensTest, MissionPanelsWaitForLevelTwoAndOrderNeedsByItem) {
    struct Case {
        int level;
        bool panel;
    };
    // Each pass builds a new game. The checks after the loop use the last one, level 2 with
    // mission 3.
    for (const Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        PlayAndEnter({.mergeLevel = c.level, .missionIdx = 3});
        EXPECT_EQ(Shown(Hud()->item_Mission), c.panel);
        // The event mission has no row in the shipped data: its panel stays hidden at any level.
        EXPECT_FALSE(Shown(Hud()->item_Mission_Event));
    }
    // Mission 3 asks for 101 and 100: shown as 100 then 101.
    Item_MergeMission& panel = *Hud()->item_Mission;
    ASSERT_EQ(panel.list_Icons.size(), 2u);
    // DrawOrders maps a place on the panel to an index in the mission's needs. With needs stored
    // as 101, 100 the first place points to index 1, the 100.
    EXPECT_EQ(panel.list_Icons[0]->ItemIdx(), Rules().GetMissionNeedItemIdx(3, panel.DrawOrders()[0]));
    EXPECT_LT(panel.list_Icons[0]->ItemIdx(), panel.list_Icons[1]->ItemIdx());
    EXPECT_EQ(TextOf(panel.text_RewardValue), std::to_string(Rules().GetMissionRewardValue(3, true)));
}

// The close button has two meanings: with a tab open it closes the tab, and with none it leaves
// the board. The test presses it once in each state, in that order.
TEST_F(MergeScreensTest, TheBarLabelsLockedTabsAndTheCloseButtonKnowsAboutTabs) {
    PlayAndEnter({.mergeLevel = 2});
    HUDMergeBottom& bar = Bar();
    // The buttons are indexed by the numeric value of the tab enum, so the list and the enum must
    // keep the same order.
    ASSERT_EQ(bar.list_TapButtons.size(), 5u);
    TapButton& bestiary = *bar.list_TapButtons[static_cast<int>(Tap::BESTIARY)];
    ASSERT_TRUE(bar.IsTapLocked(Tap::BESTIARY));
    EXPECT_TRUE(Shown(bestiary.obj_Lock.Get()));
    // The stored value is one below the level shown: if it were 4, the label would read "Lv.5".
    EXPECT_EQ(TextOf(bestiary.text_Lock), "Unlock\nLv." + std::to_string(Rules().MergeBestiaryOpenLevel + 1));
    // A locked tab ignores the press.
    bar.OnClick_Toggle(static_cast<int>(Tap::BESTIARY));
    // The handler is called directly, so it is the handler itself that must refuse a locked tab,
    // not just a disabled button.
    EXPECT_EQ(bar.CurTap(), Tap::NONE);

    // With a tab open the close button closes the tab and keeps the board.
    ASSERT_TRUE(game->Tap(bar.list_TapButtons[static_cast<int>(Tap::QUEST)]->gameObject()));
    EXPECT_EQ(bar.CurTap(), Tap::QUEST);
    // The strip about the selected item gives way to the open tab.
    EXPECT_FALSE(Shown(bar.obj_SelectInfo.Get()));
    ASSERT_TRUE(game->Tap(bar.btn_Close->gameObject()));
    EXPECT_EQ(bar.CurTap(), Tap::NONE);
    EXPECT_TRUE(Rules().IsMergeMode.Value());
    // Without one it leaves the board.
    ASSERT_TRUE(game->Tap(bar.btn_Close->gameObject()));
    game->StepSeconds(1);
    EXPECT_FALSE(Rules().IsMergeMode.Value());
}

// The HUD's own shortcuts open the screens the bar's tabs open: each tapped as a player would.
TEST_F(MergeScreensTest, TheHudShortcutsOpenTheirScreens) {
    PlayAndEnter({.mergeLevel = 4, .questStep = 1});
    // Clears whatever opened by itself on entering, so the first shortcut can be tapped.
    ClosePopups();
    using Page = PageMergeTap::E_MERGE_PAGE;
    struct Case {
        const char* name;
        // A pointer to member, not a button: the button is looked up on the live HUD when its case
        // runs.
        eng::Ref<eng::Button> HudMerge::*button;
        std::function<bool()> opened;
    };
    // The tab page opens on the asked page while that page is open to the player, else on its first.
    const auto tapPage = [this](Page page) {
        // Another page is accepted only if the toggle of the asked one is hidden. When the toggle
        // shows, the exact page must be open.
        PageMergeTap* tap = Open<PageMergeTap>();
        return tap != nullptr && (tap->CurPage() == page || !tap->IsToggleShown(page));
    };
    const Case cases[] = {
        {"bestiary", &HudMerge::btn_Bestiary, [this] { return Open<PopupMergeBestiary>() != nullptr; }},
        {"quests", &HudMerge::btn_Quest, [this] { return Open<PopupMergeQuest>() != nullptr; }},
        {"trade", &HudMerge::btn_Trade, [tapPage] { return tapPage(Page::TRADE); }},
        {"spawner shop", &HudMerge::btn_SpawnerShop, [tapPage] { return tapPage(Page::SPAWNER); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Button* button = (Hud()->*c.button).Get();
        ASSERT_NE(button, nullptr) << "bound in the template";
        ASSERT_TRUE(game->Tap(button->gameObject()));
        EXPECT_TRUE(game->StepUntil(c.opened, 120));
        ClosePopups();
        // ClosePopups presses back only while the UI system reports an open popup. A tab page that
        // is still up is hidden by hand, or it would cover the next shortcut.
        if (PageMergeTap* tap = Open<PageMergeTap>()) {
            tap->Hide();
        }
        game->StepSeconds(0.5);
    }
}

// The label comes from the item's place in its chain: 106 has no next level and reads "Lv.MAX",
// while 100 is the first and reads "Lv.1". A creature has no timer, so the time part stays hidden.
TEST_F(MergeScreensTest, TheSelectionStripNamesTheItem) {
    PlayAndEnter({.mergeLevel = 2, .cells = {{0, kTopCreature}, {1, kCreature}, {2, kTimerSpawner}}});
    HUDMergeBottom& bar = Bar();
    TapTile(0);
    EXPECT_EQ(TextOf(bar.text_Select_Level), "Lv.MAX");
    TapTile(1);
    EXPECT_EQ(TextOf(bar.text_Select_Level), "Lv.1");
    EXPECT_TRUE(Shown(bar.obj_Select_Icons.Get()));
    EXPECT_FALSE(Shown(bar.obj_Select_Time.Get()));
}

TEST_F(MergeScreensTest, ATimerSpawnerShowsItsTimeAndThenNoRoom) {
    // A full board: past its time the spawner has nowhere to put its creature.
    Board board{.mergeLevel = 2};
    // Covers the ten tiles of the save. The creatures around the spawner are top level and cannot
    // merge, so no tile becomes free during the test.
    for (int tile = 0; tile < 10; ++tile) {
        board.cells.emplace_back(tile, tile == 2 ? kTimerSpawner : kTopCreature);
    }
    PlayAndEnter(board);
    const int total = Rules().spawners_to_creature_time_value;
    // Keeps the stamp below in the past. With a total of 60, for example, the item was made 50
    // seconds ago and 10 remain.
    ASSERT_GT(total, 12);
    HUDMergeBottom& bar = Bar();
    // A reference into the live save: changing the stamp moves the spawner's clock without waiting
    // in game time.
    MergeTileData& tile = *game->Data().CurMode->StageData.Mergedata.Tiledatas.Find(2);
    // 10 s before its time.
    tile.Createtime = TimeSystem::GetCurTime().AddSeconds(-(total - 10));
    TapTile(2);
    ASSERT_TRUE(Shown(bar.obj_Select_Time.Get()));
    EXPECT_EQ(TextOf(bar.text_Select_TimeValue), ProjectUtility::GetTimeStringFormattingShort(10));
    // Past it, still waiting for room.
    tile.Createtime = TimeSystem::GetCurTime().AddSeconds(-(total + 30));
    // No second tap here: the strip must refresh by itself, and a little over one second gives it
    // time to.
    game->StepSeconds(1.1);
    EXPECT_EQ(TextOf(bar.text_Select_TimeValue), MergeViews::Loc("str_no_room"));
    // The elapsed time is 30 seconds past the total, so a plain ratio would exceed 1. The bar must
    // stop at full.
    EXPECT_FLOAT_EQ(bar.slider_Select_Time->value(), 1.f);
}

// ---- the spawner charge ----

class MergeChargeTest : public MergeScreensTest {
protected:
    // An empty spawner on tile 0, tapped twice as a player does to ask for more.
    PopupMergeSpawnerCharge* OpenCharge(const Board& board) {
        PlayAndEnter(board);
        MergeTileData* tile = game->Data().CurMode->StageData.Mergedata.Tiledatas.Find(0);
        // A function that returns a value cannot use the fatal ASSERT checks, so this records the
        // failure and returns null, which callers test for.
        EXPECT_NE(tile, nullptr);
        if (tile == nullptr) {
            return nullptr;
        }
        // The count is emptied behind the view's back, so the tile's view is redrawn to match
        // before the taps.
        tile->Createcount = 0;
        if (MergeItem* view = Rules().GetMergeManager()->GetTileItem(0)) {
            view->RedrawInfo();
        }
        TapTile(0);
        TapTile(0);
        game->StepSeconds(1);
        return Open<PopupMergeSpawnerCharge>();
    }
    // Valid only while tile 0 has a record. The case that removes the record must not call it
    // afterwards.
    MergeTileData& Tile0() { return *game->Data().CurMode->StageData.Mergedata.Tiledatas.Find(0); }
    eng::BigInteger Meat() { return game->Data().CurMode->StageData.GetCurrency(CID::Meat); }
};

// No charge was made before, so the ad and gem options stay hidden. The meat option costs 10: 15
// goes down to 5, and the count goes from 0 to 20.
TEST_F(MergeChargeTest, TheFirstChargeIsMeatOnlyAndSetsTheCount) {
    PopupMergeSpawnerCharge* popup = OpenCharge({.cells = {{0, kSpawner}}, .meat = 15});
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(popup->obj_Charge_Ads.Get()));
    EXPECT_FALSE(Shown(popup->obj_Charge_Gem.Get()));
    // The back key leaves it up: the player chooses.
    game->PressBack();
    game->StepSeconds(1);
    ASSERT_NE(Open<PopupMergeSpawnerCharge>(), nullptr);
    ASSERT_TRUE(game->Tap(popup->btn_Charge_Meat->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Meat(), eng::BigInteger(5));
    EXPECT_EQ(Tile0().Createcount, 20) << "set to the option's amount";
    // This record is what ends the meat-only stage: later tests start with it at 1 to see the
    // other options.
    EXPECT_EQ(game->Data().GetRecordCount(ConfigEnums::RecordCountKeys::MergeSpawnerChargeCount), 1);
    EXPECT_EQ(Open<PopupMergeSpawnerCharge>(), nullptr);
}

// The price grows by 10 with each gem charge made on the tile: none before costs 10, two before
// cost 30. If the tile's record vanishes while the popup is open, the click must take nothing.
TEST_F(MergeChargeTest, GemChargesCostMoreOnTheSameTileAndNothingIsPaidWithoutIt) {
    struct Case {
        const char* what;
        int earlierGemCharges;
        bool tileGone;
        int64_t paid;
    };
    const Case cases[] = {
        {"the first gem charge", 0, false, 10},
        {"the third gem charge of the tile", 2, false, 30},
        {"a spawner whose tile record is gone", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupMergeSpawnerCharge* popup = OpenCharge({.cells = {{0, kSpawner}}, .gems = 100, .charges = 1});
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(Shown(popup->obj_Charge_Gem.Get())) << "no meat: the other options show";
        // The count changes after the popup was drawn, so SetInfo runs again to work out and show
        // the new price.
        Tile0().Gemchargecount = c.earlierGemCharges;
        popup->SetInfo(popup->Item());
        if (c.tileGone) {
            // Removed only after the popup has been filled, so the click itself has to notice that
            // the tile is gone.
            game->Data().CurMode->StageData.Mergedata.Tiledatas.Remove(0);
        } else {
            EXPECT_EQ(TextOf(popup->text_Charge_Gem_Price), std::to_string(c.paid));
        }
        popup->OnClick_Gem();
        game->StepSeconds(1);
        // The save starts with 100 gems, so the drop from 100 is what was charged.
        EXPECT_EQ(100 - game->Data().Cash.Value(), c.paid);
        if (!c.tileGone) {
            EXPECT_EQ(Tile0().Createcount, 20);
            EXPECT_EQ(Tile0().Gemchargecount, c.earlierGemCharges + 1);
        }
    }
}

// ---- the gauge ----

TEST_F(MergeScreensTest, TheGaugeSpreadsTheMiddleRewardsEvenly) {
    // Level 4: three entries, two of them along the gauge.
    PlayAndEnter({.mergeLevel = 4, .exp = 40});
    MergeReward_Gauge& gauge = *Hud()->MergeReward_Gauge();
    std::vector<Item_MergeReward*> shown;
    // The gauge may keep more reward objects than the level needs. Only the active ones are
    // collected, in list order.
    for (const auto& r : gauge.list_ItemRewards) {
        if (Shown(r)) {
            shown.push_back(r.Get());
        }
    }
    ASSERT_EQ(shown.size(), 2u);
    // The width belongs to the RectTransform, so the plain transform is cast to it first.
    const float width = dynamic_cast<eng::RectTransform*>(gauge.slider_Gauge->transform())->rect().width;
    for (std::size_t p = 0; p < shown.size(); ++p) {
        const auto* rect = dynamic_cast<eng::RectTransform*>(shown[p]->transform());
        // Two rewards split the gauge into three equal parts: on a width of 300 they stand at 100
        // and 200.
        EXPECT_NEAR(rect->anchoredPosition().x, width * static_cast<float>(p + 1) / 3.f, 0.01f) << p;
    }
    // exp 40 passed the first (35) and not the second (70).
    EXPECT_TRUE(shown[0]->IsChecked());
    EXPECT_FALSE(shown[1]->IsChecked());
    // The fill follows the experience in proportion to the last goal: 40 of 105 is about 0.38.
    EXPECT_NEAR(gauge.slider_Gauge->value(), 40.f / 105.f, 1e-4f);
    EXPECT_EQ(TextOf(gauge.text_NeedExp), "40/105");
}

// ---- the multiply popup ----

TEST(MergeMultiplyPrices, FollowTheGemNeedAndTheConditions) {
    // Prices for the two gem options at a given reward. In these rows x5 costs twice x3, and a
    // reward of 0 still has the lowest price, not a free one.
    struct Case {
        int64_t reward;
        int64_t x3;
        int64_t x5;
    };
    // need 10, gem multiple 3, condition_1 2000, condition_2 5, condition_3 2.
    const Case cases[] = {{100, 10, 20}, {1000, 20, 40}, {2000, 50, 100}, {0, 10, 20}};
    for (const Case& c : cases) {
        // A static calculation with its settings passed in, so this test needs no game.
        const auto prices = PopupMergeMultiplyReward::CalcGemPrices(c.reward, 10, 3, 2000, 5, 2);
        EXPECT_EQ(prices.x3, c.x3) << c.reward;
        EXPECT_EQ(prices.x5, c.x5) << c.reward;
    }
}

// Opens the multiply popup without playing a mission. OpenMultiply first records the reward as
// owed, the state a cleared mission leaves behind, so a test can see whether the popup pays it and
// clears the mark.
class MergeMultiplyRoadsTest : public MergeScreensTest {
protected:
    static constexpr int kMission = 3; // 60 contracts
    PopupMergeMultiplyReward* OpenMultiply() {
        const int64_t owed = Rules().GetMissionRewardValue(kMission, true);
        game->Data().SetRecordValue(ConfigEnums::RecordKeys::Merge_PendingMissionReward, owed);
        game->Root().UISystem().OpenUI<PopupMergeMultiplyReward>(
            [](PopupMergeMultiplyReward* popup) { popup->SetInfo(kMission); });
        game->StepSeconds(1.5);
        return Open<PopupMergeMultiplyReward>();
    }
    // Counts since the game started, so callers compare the number before and after.
    int RewardEvents() { return static_cast<int>(game->Analytics().Named("m_merge_reward").size()); }
};

// However the popup is left, the mission's 60 contracts must be paid once, times the multiple
// earned: 60 for a plain close, 120 for an ad, 180 for gems.
TEST_F(MergeMultiplyRoadsTest, EveryRoadOutGrantsOnce) {
    enum class Road { CloseButton, BackKey, CloseAll, AdWatched, AdAfterClose, GemTwice };
    struct Case {
        const char* what;
        Road road;
        int multiple;
        int64_t gemsSpent;
    };
    const Case cases[] = {
        {"the close button", Road::CloseButton, 1, 0},
        {"the back key", Road::BackKey, 1, 0},
        {"closing every popup", Road::CloseAll, 1, 0},
        {"a watched ad", Road::AdWatched, 2, 0},
        {"an ad that answers after the popups were closed", Road::AdAfterClose, 1, 0},
        {"two taps on the gem option", Road::GemTwice, 3, 20},
    };
    // One game serves the whole table, which is why balances and event counts are read again at
    // the start of each case.
    PlayAndEnter({.mergeLevel = 2, .gems = 1000});
    const int64_t owed = Rules().GetMissionRewardValue(kMission, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PopupMergeMultiplyReward* popup = OpenMultiply();
        ASSERT_NE(popup, nullptr);
        const eng::BigInteger before = Contracts();
        const int64_t gems = game->Data().Cash.Value();
        const int events = RewardEvents();
        // The silent mode holds back the ad's answer, so the case can close the popups first and
        // send the answer later. It must be set before the ad button is tapped.
        game->Ads().show =
            c.road == Road::AdAfterClose ? gametest::FakeAdNetwork::Show::Silent : gametest::FakeAdNetwork::Show::Watch;
        switch (c.road) {
        case Road::CloseButton:
            ASSERT_TRUE(game->Tap(popup->btn_Close->gameObject()));
            break;
        case Road::BackKey:
            game->PressBack();
            break;
        case Road::CloseAll:
            game->Root().UISystem().ClosePopupAll();
            break;
        case Road::AdWatched:
            ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
            break;
        case Road::AdAfterClose: {
            ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
            // Closing pays the single reward while the ad is still running. The shown, reward and
            // closed events that follow carry the same show number and must not pay again.
            game->Root().UISystem().ClosePopupAll();
            game->Step(2);
            const int id = game->Ads().Rewarded().lastShowId;
            game->Ads().Rewarded().EmitShown(id);
            game->Ads().Rewarded().EmitReward(id);
            game->Ads().Rewarded().EmitClosed(id);
            break;
        }
        case Road::GemTwice:
            ASSERT_TRUE(game->Tap(popup->btn_Reward_x3->gameObject()));
            // The second press comes straight after the first, before the test steps the game.
            // Only one may count: 20 gems are spent, not 40.
            popup->OnClick_Gem(2);
            break;
        }
        game->StepSeconds(1);
        EXPECT_EQ(Contracts() - before, eng::BigInteger(owed * c.multiple));
        EXPECT_EQ(gems - game->Data().Cash.Value(), c.gemsSpent);
        EXPECT_EQ(Rules().GetPendingMissionReward(), 0) << "the owed mark is cleared";
        // One analytics event for each payment; a second would reveal a double grant even if the
        // balance looked right.
        EXPECT_EQ(RewardEvents() - events, 1);
        EXPECT_EQ(Open<PopupMergeMultiplyReward>(), nullptr);
        // Back to the normal answer, so the silent mode does not leak into the next case.
        game->Ads().show = gametest::FakeAdNetwork::Show::Watch;
    }
}

// The ad and the second gem option are never offered together here: a small reward shows the ad,
// worth 120 for 60 contracts, and hides the x5 option.
TEST_F(MergeMultiplyRoadsTest, TheSecondGemOptionReplacesTheAdOnlyForBigRewards) {
    PlayAndEnter({.mergeLevel = 2});
    PopupMergeMultiplyReward* popup = OpenMultiply();
    ASSERT_NE(popup, nullptr);
    // 60 contracts: far below the condition, so the ad is offered.
    EXPECT_TRUE(Shown(popup->obj_Reward_Ads.Get()));
    EXPECT_FALSE(Shown(popup->obj_Reward_x5.Get()));
    EXPECT_EQ(TextOf(popup->text_Ads_Value), std::to_string(Rules().GetMissionRewardValue(kMission, true) * 2));
    // At 60 contracts the price is still the base need from the rules, with no increase for size.
    EXPECT_EQ(popup->NeedGemX3(), Rules().merge_reward_gem_need_value);
    // Not enough gems: the toast, nothing taken, the popup stays.
    popup->OnClick_Gem(2);
    // This save has no gems, so the press is refused. The popup must stay ungranted, leaving the
    // player free to choose another way out.
    game->StepSeconds(0.5);
    EXPECT_NE(Open<PopupMergeMultiplyReward>(), nullptr);
    EXPECT_FALSE(popup->IsGranted());
}

// ---- the level reward popup ----

TEST_F(MergeScreensTest, APreviewNeverOffersAPackageAndAGrantOffersOnePerOpening) {
    // Level 5: the extra box and the 5x board package are both on offer.
    PlayAndEnter({.mergeLevel = 5});
    UISystem& ui = game->Root().UISystem();
    UserDataSystem& user = game->Data();
    ClosePopups();
    // Turns the exposure count into 0 or 1, so sums of it count different packages, not how often
    // one was shown.
    auto exposed = [&](int package) {
        return user.GetRecordValue(ConfigEnums::RecordKeys::ShopPackage_Exposed, package) > 0 ? 1 : 0;
    };
    auto openAndClose = [&](bool preview) {
        // A preview and a real grant get the same contents; only the flag differs. Both draw two
        // rows, and the button text tells them apart.
        ui.OpenUI<PopupMergeReward>([preview](PopupMergeReward* p) { p->SetInfo({2, 3}, {10011, 3}, 4, preview); });
        game->StepSeconds(1);
        PopupMergeReward* popup = Open<PopupMergeReward>();
        ASSERT_NE(popup, nullptr);
        int rows = 0;
        for (const auto& row : popup->list_ItemReward) {
            rows += Shown(row) ? 1 : 0;
        }
        EXPECT_EQ(rows, 2);
        EXPECT_EQ(TextOf(popup->text_btnOK), MergeViews::Loc(preview ? "str_check" : "str_get"));
        ASSERT_TRUE(game->Tap(popup->btn_OK->gameObject()));
        game->StepSeconds(1);
    };
    // The preview goes first, while no package has been offered yet. Exposure is kept in the save,
    // so after a grant a zero would no longer be possible.
    openAndClose(true);
    EXPECT_EQ(exposed(116) + exposed(108), 0) << "a preview offers nothing";
    openAndClose(false);
    EXPECT_EQ(exposed(116), 1);
    EXPECT_EQ(exposed(108), 0) << "one offer per opening";
    // The offer opened by the last grant must go before the reward popup is opened again.
    ClosePopups();
    openAndClose(false);
    EXPECT_EQ(exposed(108), 1);
    EXPECT_NE(Open<PopupPackage>(), nullptr);
    ClosePopups();
    // At most one more each time, until every open offer was made once; then never again.
    auto offered = [&] { return exposed(116) + exposed(108) + exposed(109); };
    // Two of the three packages counted here are already used, so three more openings are enough
    // to run out of offers.
    for (int i = 0; i < 3; ++i) {
        const int before = offered();
        openAndClose(false);
        EXPECT_LE(offered() - before, 1);
        ClosePopups();
    }
    // With the offers used up, a further grant must leave the count as it is.
    const int all = offered();
    openAndClose(false);
    EXPECT_EQ(offered(), all);
}

} // namespace
