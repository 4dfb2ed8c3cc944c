/*
 * Plays merge mode through a booted game and checks the page that opens from the bottom bar's shop
 * tabs: packages, spawner shop and trade. Each test enters a board with a chosen level, chapter,
 * quest step and purse, taps a tab, lets frames pass, then compares what the widgets show with
 * what the save and the rules hold. Frames must run between a tap and its check, because pages
 * open and close over time. The tests also cross into neighbouring screens: the HUD's tutorial
 * finger, the toast, and the full shop, whose trade list draws on the same bought state.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/data/ShopData.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/screens/Item_SpawnerShop.h"
#include "game/merge/screens/MergeContents_Package.h"
#include "game/merge/screens/MergeContents_Spawner.h"
#include "game/merge/screens/MergeContents_Trade.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/Item_CurrencyTrade.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/ShopContents_Trade.h"
#include "game/ui_common/PopupToastmessage.h"
#include "integration/MergeScreensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace mergetest;
using Page = PageMergeTap::E_MERGE_PAGE;

constexpr int kEmeraldNest = 1; // 100 emeralds, from quest step 0
constexpr int kRubyNest = 10;   // 150 rubies, from quest step 1
constexpr int kLaterNest = 20;  // from quest step 2

// Helpers shared by the tests below. They report with non-fatal checks and return null on failure,
// so a test asserts on the pointer before using it.
class MergeTapPageTest : public MergeScreensTest {
protected:
    // Taps a tab and waits a second for the page to open. A null result means no merge page is
    // open, which the locked-tab test expects; the tap itself must still land on the button,
    // locked or not.
    PageMergeTap* TapTab(Tap tap) {
        EXPECT_TRUE(game->Tap(Bar().list_TapButtons[static_cast<int>(tap)]->gameObject()));
        game->StepSeconds(1);
        return Open<PageMergeTap>();
    }
    // Gives null if the page's SPAWNER slot holds another type. Row dereferences the result at
    // once, so it needs a page whose spawner contents exist.
    MergeContents_Spawner* Spawners(PageMergeTap& page) {
        return dynamic_cast<MergeContents_Spawner*>(page.Page(Page::SPAWNER));
    }
    // Finds a row by its shop index rather than its place in the list, skipping null and hidden
    // entries. A missing row is recorded as a failure here and returned as null.
    Item_SpawnerShop* Row(PageMergeTap& page, int shopIdx) {
        for (const auto& row : Spawners(page)->list_ItemSpawnerShops) {
            if (row.Get() != nullptr && row->ShopTableIdx() == shopIdx && Shown(row->gameObject())) {
                return row.Get();
            }
        }
        ADD_FAILURE() << "no shown row for " << shopIdx;
        return nullptr;
    }
    eng::BigInteger Held(CID currency) { return game->Data().CurMode->StageData.GetCurrency(currency); }
    // Reads the toast's text without checking that it is still on screen or when it was written.
    // Gives an empty string when there is no toast or it has no text widget.
    std::string LastToast() {
        PopupToastmessage* toast = game->Root().UISystem().GetUI<PopupToastmessage>();
        return toast != nullptr && toast->desc.Get() != nullptr ? toast->desc->text() : std::string();
    }
};

// ---- the tabs and the page ----

TEST_F(MergeTapPageTest, EachShopTabOpensItsPageUnderTheBar) {
    struct Case {
        Tap tap;
        Page page;
    };
    // Chapter 2 is needed here: at chapter 1 the trade and package tabs are locked, as the next
    // test shows.
    PlayAndEnter({.mergeLevel = 2, .chapter = 2});
    for (const Case c :
         {Case{Tap::SPAWNER_SHOP, Page::SPAWNER}, Case{Tap::TRADE, Page::TRADE}, Case{Tap::SHOP, Page::PACKAGE}}) {
        SCOPED_TRACE(static_cast<int>(c.tap));
        PageMergeTap* page = TapTab(c.tap);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->CurPage(), c.page);
        EXPECT_EQ(Bar().CurTap(), c.tap);
        // Checks the hidden pages along with the shown one: for the TRADE tab the expected values
        // are false, false, true.
        for (const Page other : {Page::PACKAGE, Page::SPAWNER, Page::TRADE}) {
            EXPECT_EQ(Shown(page->Page(other)->gameObject()), other == c.page) << static_cast<int>(other);
        }
        // The bar stays above the page, so its tabs and close button still answer.
        EXPECT_GT(Bar().SortingOrder(), page->canvas()->sortingOrder);
        // Closing at the end of each round puts the bar back to no tab, so the next case starts
        // from the same state.
        ASSERT_TRUE(game->Tap(Bar().btn_Close->gameObject()));
        game->StepSeconds(1);
        EXPECT_EQ(Open<PageMergeTap>(), nullptr);
        EXPECT_EQ(Bar().CurTap(), Tap::NONE);
        EXPECT_EQ(Bar().SortingOrder(), HUDMergeBottom::SORT_DEFAULT);
        EXPECT_TRUE(Rules().IsMergeMode.Value()) << "closing a tab keeps the board";
    }
}

TEST_F(MergeTapPageTest, PackagesAndTradeWaitForTheShopAndFallBackToTheSpawnerShop) {
    PlayAndEnter({.mergeLevel = 2, .chapter = 1});
    ASSERT_TRUE(Bar().IsTapLocked(Tap::TRADE));
    EXPECT_EQ(TapTab(Tap::SHOP), nullptr) << "a locked tab opens nothing";
    EXPECT_EQ(Bar().CurTap(), Tap::NONE);
    PageMergeTap* page = TapTab(Tap::SPAWNER_SHOP);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->IsToggleShown(Page::PACKAGE));
    EXPECT_FALSE(page->IsToggleShown(Page::TRADE));
    // The toggles for these pages are hidden, so the page is asked directly. Each refused request
    // must leave it on the spawner contents, not on an empty page.
    for (const Page asked : {Page::PACKAGE, Page::TRADE}) {
        page->SetOpenPage(asked);
        EXPECT_EQ(page->CurPage(), Page::SPAWNER) << static_cast<int>(asked);
        EXPECT_TRUE(Shown(page->Page(Page::SPAWNER)->gameObject()));
    }
}

TEST_F(MergeTapPageTest, ThePageTogglesSwitchContents) {
    PlayAndEnter({.mergeLevel = 2, .chapter = 2});
    PageMergeTap* page = TapTab(Tap::SPAWNER_SHOP);
    ASSERT_NE(page, nullptr);
    // The toggles are indexed by the page enum's value, as the bar's buttons are by the tab's.
    ASSERT_TRUE(game->Tap(page->list_Toggle[static_cast<int>(Page::TRADE)]->gameObject()));
    game->Step(2);
    EXPECT_EQ(page->CurPage(), Page::TRADE);
    EXPECT_TRUE(Shown(page->Page(Page::TRADE)->gameObject()));
    EXPECT_FALSE(Shown(page->Page(Page::SPAWNER)->gameObject()));
}

// ---- the spawner shop ----

TEST_F(MergeTapPageTest, SpawnerShopRowsFollowTheQuestStep) {
    struct Case {
        int shopIdx;
        bool buy, quest, lock;
    };
    PlayAndEnter({.mergeLevel = 2, .questStep = 1});
    PageMergeTap* page = TapTab(Tap::SPAWNER_SHOP);
    ASSERT_NE(page, nullptr);
    // With the quest at step 1, the three nests cover each side of it: step 0 is already passed
    // and can be bought, step 1 is under way and shows its quests, step 2 is still ahead and is
    // locked.
    for (const Case c : {Case{kEmeraldNest, true, false, false}, Case{kRubyNest, false, true, false},
                         Case{kLaterNest, false, false, true}}) {
        SCOPED_TRACE(c.shopIdx);
        Item_SpawnerShop* row = Row(*page, c.shopIdx);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row->btn_Buy), c.buy);
        EXPECT_EQ(Shown(row->obj_Active.Get()), c.buy);
        EXPECT_EQ(Shown(row->obj_Quest.Get()), c.quest);
        EXPECT_EQ(Shown(row->obj_Lock.Get()), c.lock);
    }
    // The current step's row counts its quests with one pip each.
    Item_SpawnerShop* ruby = Row(*page, kRubyNest);
    const int max = Rules().GetMergeQuestMaxCount();
    // With a maximum of one, a single pip would pass the count below without showing that pips
    // follow the number of quests.
    ASSERT_GT(max, 1);
    EXPECT_EQ(TextOf(ruby->text_Quest), "0/" + std::to_string(max));
    int pips = 0;
    for (const auto& pip : ruby->list_QuestGauge) {
        pips += Shown(pip) ? 1 : 0;
    }
    EXPECT_EQ(pips, max);
}

TEST_F(MergeTapPageTest, BuyingASpawnerPaysOncePutsItInTheBoxAndClosesThePage) {
    // 130 emeralds pay for exactly one nest at 100; the 30 left are too few for the second attempt
    // below.
    PlayAndEnter({.mergeLevel = 2, .questStep = 1, .purse = {{CID::Emerald, 130}}});
    PageMergeTap* page = TapTab(Tap::SPAWNER_SHOP);
    ASSERT_NE(page, nullptr);
    Item_SpawnerShop* row = Row(*page, kEmeraldNest);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->btn_Buy->interactable());
    // A copy, not a reference: the purchase changes this list, and a reference would compare the
    // list with itself.
    const std::vector<int> before = game->Data().CurMode->StageData.Mergedata.Rewardidxs;
    ASSERT_TRUE(game->Tap(row->btn_Buy->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(Held(CID::Emerald), eng::BigInteger(30));
    const std::vector<int>& after = game->Data().CurMode->StageData.Mergedata.Rewardidxs;
    ASSERT_EQ(after.size(), before.size() + 1);
    // Counts the nest's index instead of looking at a position, so the check holds wherever the
    // box inserts it. Together with the size check it shows that one entry was added and that it
    // is this nest.
    EXPECT_EQ(std::count(after.begin(), after.end(), kEmeraldNest),
              std::count(before.begin(), before.end(), kEmeraldNest) + 1);
    EXPECT_EQ(Open<PageMergeTap>(), nullptr);
    EXPECT_EQ(Bar().CurTap(), Tap::NONE);
    const auto events = game->Analytics().Named("m_merge_buy_item");
    // One event for one purchase; a handler that ran twice would show up here as well as in the
    // purse.
    ASSERT_EQ(events.size(), 1u);

    // Too few emeralds for a second one: a toast, nothing paid, nothing given.
    page = TapTab(Tap::SPAWNER_SHOP);
    ASSERT_NE(page, nullptr);
    row = Row(*page, kEmeraldNest);
    EXPECT_FALSE(row->btn_Buy->interactable());
    // The button is disabled, so the handler is called directly to reach the cost check behind it.
    row->OnClick_Buy();
    game->Step(2);
    EXPECT_EQ(Held(CID::Emerald), eng::BigInteger(30));
    EXPECT_EQ(game->Data().CurMode->StageData.Mergedata.Rewardidxs.size(), before.size() + 1);
    EXPECT_EQ(LastToast(), ProjectUtility::GetToastCostText(CID::Emerald));
    EXPECT_NE(Open<PageMergeTap>(), nullptr);
}

TEST_F(MergeTapPageTest, TheTutorialFingerMovesToTheShopRowAndBackToTheTabAfter) {
    // Level 3 with the emerald fed to the HUD and enough emeralds: the tutorial points at the emerald nest.
    PlayAndEnter({.mergeLevel = 3, .questStep = 1, .purse = {{CID::Emerald, 100}}});
    game->Data().SetRecordValue(ConfigEnums::RecordKeys::Tutorial_MergeLv3_EmeraldMergedToHud, 1);
    // The record was written after the board was entered, so the HUD is asked to work out its
    // guides again.
    Hud()->RefreshAllMergeTutorialGuides();
    game->Step(2);
    ASSERT_TRUE(Hud()->IsTutorialGuideShown()) << "the finger points at the spawner-shop tab";
    PageMergeTap* page = TapTab(Tap::SPAWNER_SHOP);
    ASSERT_NE(page, nullptr);
    // The HUD and the page each own a finger. The HUD's is held back while the page is open, so
    // the player sees one at a time.
    EXPECT_TRUE(Hud()->IsSpawnerShopFingerSuppressed());
    EXPECT_FALSE(Hud()->IsTutorialGuideShown()) << "the page shows its own finger";
    MergeContents_Spawner* spawners = Spawners(*page);
    EXPECT_TRUE(spawners->IsTutorialGuideShown());
    Item_SpawnerShop* row = Row(*page, kEmeraldNest);
    ASSERT_NE(row, nullptr);
    // The finger is placed by parenting it to the row's buy button, so the parent tells which row
    // it points at.
    EXPECT_EQ(spawners->obj_TutorialGuide->transform()->Parent(), row->btn_Buy->transform());

    ASSERT_TRUE(game->Tap(Bar().btn_Close->gameObject()));
    game->StepSeconds(1);
    EXPECT_FALSE(Hud()->IsSpawnerShopFingerSuppressed());
    EXPECT_TRUE(Hud()->IsTutorialGuideShown()) << "the tab's finger is back once the page is gone";
}

// ---- the trade ----

TEST_F(MergeTapPageTest, TheRubyFingerGoesWhenANestArrivesAndASteadyBoardIsNotReadAgain) {
    using RK = ConfigEnums::RecordKeys;
    // The record is part of the board's setup, so the finger is expected as soon as the board is
    // entered, with no refresh call.
    PlayAndEnter({.questStep = 2, .purse = {{CID::Ruby, 1000}}, .more = [](UserDataSystem& data, eng::DateTime) {
                      data.SetRecordValue(RK::Tutorial_Merge_RubyMergedToHud, 1);
                  }});
    const auto bought = [this] { return game->Data().GetRecordValue(RK::Tutorial_Merge_SpawnerShopIdx10Bought); };
    ASSERT_TRUE(Hud()->IsTutorialGuideShown()) << "the finger points at the spawner-shop tab";

    // A ruby nest arriving on the board counts as bought: the next frame takes the finger away.
    int tile = -1;
    // The nest is put on the board through the rules, without the shop, so the record can only
    // come from the board being read.
    ASSERT_TRUE(Rules().AddMergeItem(kRubyNest, tile));
    game->Step(1);
    EXPECT_EQ(bought(), 1);
    EXPECT_FALSE(Hud()->IsTutorialGuideShown());

    // With the board unchanged the frames do not read it again, so a record cleared behind its back stays
    // cleared and the finger comes back; the next arrival reads the board again.
    game->Data().SetRecordValue(RK::Tutorial_Merge_SpawnerShopIdx10Bought, 0);
    game->Step(5);
    EXPECT_EQ(bought(), 0);
    EXPECT_TRUE(Hud()->IsTutorialGuideShown());
    int other = -1;
    // An emerald nest is enough: its arrival triggers the reading, which then finds the ruby nest
    // that was there all along.
    ASSERT_TRUE(Rules().AddMergeItem(kEmeraldNest, other));
    game->Step(1);
    EXPECT_EQ(bought(), 1);
    EXPECT_FALSE(Hud()->IsTutorialGuideShown());
}

TEST_F(MergeTapPageTest, TheTradeShowsTheStockAndABoughtOfferIsNotSoldAgain) {
    PlayAndEnter({.mergeLevel = 2, .gems = 5000, .chapter = 2});
    PageMergeTap* page = TapTab(Tap::TRADE);
    ASSERT_NE(page, nullptr);
    auto* trade = dynamic_cast<MergeContents_Trade*>(page->Page(Page::TRADE));
    ASSERT_NE(trade, nullptr);
    // A reference into the save, read after the tab was opened because opening is what fills it.
    // The cells follow its order, so stock[0] is the offer in the first cell.
    const std::vector<int>& stock = game->Data().Shopdata.Tradelist;
    ASSERT_FALSE(stock.empty()) << "opening the trade restocks it";
    EXPECT_TRUE(std::is_sorted(stock.begin(), stock.end()));
    int shown = 0;
    for (const auto& cell : trade->list_Items) {
        shown += Shown(cell) ? 1 : 0;
    }
    // The page shows as many offers as it has cells for: 8 offers in 6 cells would show 6, and 4
    // offers would show 4.
    EXPECT_EQ(shown, static_cast<int>(std::min(stock.size(), trade->list_Items.size())));
    EXPECT_FALSE(TextOf(trade->text_TradeTime).empty());

    Item_CurrencyTrade& first = *trade->list_Items[0];
    const Trade_InfoData* offer = MergeViews::Row<Trade_InfoData>(stock[0]);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(game->Tap(first.btn_Purchase->gameObject()));
    game->Step(2);
    EXPECT_EQ(game->Data().Cash.Value(), 5000 - offer->_gem);
    EXPECT_TRUE(Shown(first.obj_SoldOut.Get()));
    // Calls the handler directly, so the refusal is tested in the purchase itself and not just in
    // the button's state. An offer of 40 gems would leave 4960 after the first purchase and still
    // 4960 here.
    first.OnClick_Purchase();
    game->Step(2);
    EXPECT_EQ(game->Data().Cash.Value(), 5000 - offer->_gem) << "a bought offer waits for the restock";
}

// An offer bought in the merge page is sold out in the shop's trade page too; without gems the offer sends the
// player to the shop's gems and the merge page gives way.
TEST_F(MergeTapPageTest, ABoughtOfferIsSoldOutInTheShopAndLackingGemsLeadsToTheShop) {
    PlayAndEnter({.mergeLevel = 2, .gems = 5000, .chapter = 2});
    PageMergeTap* page = TapTab(Tap::TRADE);
    ASSERT_NE(page, nullptr);
    auto* trade = dynamic_cast<MergeContents_Trade*>(page->Page(Page::TRADE));
    ASSERT_NE(trade, nullptr);
    const Trade_InfoData* offer = MergeViews::Row<Trade_InfoData>(game->Data().Shopdata.Tradelist[0]);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(game->Tap(trade->list_Items[0]->btn_Purchase->gameObject()));
    game->Step(2);
    // Fatal, because the sold-out checks in the shop mean nothing unless this purchase went
    // through.
    ASSERT_EQ(game->Data().Cash.Value(), 5000 - offer->_gem);
    ASSERT_TRUE(game->Tap(Bar().btn_Close->gameObject()));
    game->StepSeconds(1);

    game->Root().UISystem().OpenUI<PageShop>(
        [](PageShop* shop) { shop->SetOpenPage(PageShop::E_SHOP_PAGE::TRADE, false, false); });
    game->StepSeconds(1);
    PageShop* shop = Open<PageShop>();
    ASSERT_NE(shop, nullptr);
    // The shop lists its trades with a contents class of its own, so the sold-out state must come
    // from shared data rather than from the merge page's cell.
    auto* shopTrade = dynamic_cast<ShopContents_Trade*>(shop->Page(PageShop::E_SHOP_PAGE::TRADE));
    ASSERT_NE(shopTrade, nullptr);
    Item_CurrencyTrade& same = *shopTrade->list_Items[0];
    // Confirms that both lists put the same offer in the first cell before its state is compared.
    EXPECT_EQ(same.TradeIdx(), offer->_index);
    EXPECT_TRUE(Shown(same.obj_SoldOut.Get()));
    EXPECT_FALSE(Shown(same.obj_Active.Get()));
    same.OnClick_Purchase();
    game->Step(2);
    EXPECT_EQ(game->Data().Cash.Value(), 5000 - offer->_gem) << "refused in the shop's list as well";
    ASSERT_NE(shop->btn_Close.Get(), nullptr);
    ASSERT_TRUE(game->Tap(shop->btn_Close->gameObject()));
    game->StepSeconds(1);
    ASSERT_EQ(Open<PageShop>(), nullptr);
    ASSERT_NE(Hud(), nullptr) << "the board's HUD is back under the closed shop";

    // No gems left for the second offer.
    game->Data().Cash.SetValue(0);
    // The merge page was closed in between, so the page and its trade contents are fetched again
    // rather than reusing the earlier pointers.
    page = TapTab(Tap::TRADE);
    ASSERT_NE(page, nullptr);
    trade = dynamic_cast<MergeContents_Trade*>(page->Page(Page::TRADE));
    // The second offer is used because the first is already sold out and would be refused for that
    // reason, before the lack of gems could matter.
    ASSERT_TRUE(game->Tap(trade->list_Items[1]->btn_Purchase->gameObject()));
    game->StepSeconds(1);
    EXPECT_FALSE(game->Root().ShopSystem().IsTradeBuyItem(1));
    EXPECT_EQ(LastToast(), ProjectUtility::GetToastCostText(CID::Cash));
    shop = Open<PageShop>();
    ASSERT_NE(shop, nullptr) << "the shop opens on its gems";
    EXPECT_EQ(shop->curPage, PageShop::E_SHOP_PAGE::GEM);
    EXPECT_EQ(Open<PageMergeTap>(), nullptr) << "the merge page gives way to the shop";
}

} // namespace
