#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/PiggyBankData.h"
#include "game/data/ShopData.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/HudPiggyBank.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ItemPiggyBankReward.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/PopupPiggyBank.h"
#include "game/shop/screens/PopupPurchaseFeedback.h"
#include "game/shop/screens/ShopContents_Gem.h"
#include "game/shop/screens/ShopContents_Trade.h"
#include "game/shop/screens/ShopViews.h"
#include "game/shop/screens/Shop_GemStep.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HUDTotal.h"

#include "game/managers/ManagerScreenSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Page = PageShop::E_SHOP_PAGE;

// The shop page opened in the running game, with the shop's rows replaced where a case needs it.
class ShopScreensTest : public managertest::ManagerScreenFixture {
protected:
    static constexpr const char* kHeader =
        "_index,_type,_product_id,_place,_reward_type,_reward_index,_reward_value,_reward_type_daily,"
        "_reward_index_daily,_reward_value_daily,_price_type,_price,_name,_desc,_prefab,_subscribe_time,_bonus,"
        "_daily_limit,_weekly_limit,_time,_show_efficiency,_show_discount\n";

    PageShop* OpenShop(Page page, bool merge = false, bool gemOnly = false) {
        return Open<PageShop>([=](PageShop* shop) { shop->SetOpenPage(page, merge, gemOnly); });
    }
    ShopContents_Gem* GemTab(PageShop& shop) { return dynamic_cast<ShopContents_Gem*>(shop.Page(Page::GEM)); }
    std::vector<bool> Tabs(PageShop& shop) {
        return {shop.IsTabShown(Page::GEM), shop.IsTabShown(Page::TIMES), shop.IsTabShown(Page::PACKAGE),
                shop.IsTabShown(Page::TRADE)};
    }
};

// Where the page opens and which tabs it offers: gems-only and the merge mode narrow the tabs, and the package
// tab falls back to gems while it has nothing to sell.
TEST_F(ShopScreensTest, TheOpeningTabAndTheTabsOffered) {
    struct Case {
        const char* name;
        Page asked;
        bool merge;
        bool gemOnly;
        Page shown;
        std::vector<bool> tabs;
    };
    const Case cases[] = {
        {"packages", Page::PACKAGE, false, false, Page::PACKAGE, {true, true, true, true}},
        {"gems only", Page::TIMES, false, true, Page::GEM, {true, false, false, false}},
        {"merge place", Page::TRADE, true, false, Page::TRADE, {false, false, false, true}},
        {"goods", Page::TIMES, false, false, Page::TIMES, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageShop* shop = OpenShop(c.asked, c.merge, c.gemOnly);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->curPage, c.shown);
        EXPECT_TRUE(Shown(static_cast<const eng::Component*>(shop->Page(c.shown))));
        EXPECT_EQ(Tabs(*shop), c.tabs);
        shop->Hide();
        ASSERT_TRUE(Closed<PageShop>());
    }
    // Nothing left to sell on the package tab (no package rows, no ad-free offer): the gems show instead.
    UseTable("Shop_Info",
             std::string(kHeader) + "1,0,pellorin_gem_1,,1,1,80,,,,2,0,str_shop_gem_name_1,,,0,0,-1,-1,0,0,0\n");
    PageShop* shop = OpenShop(Page::PACKAGE);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->curPage, Page::GEM);
}

// The gem tab sells the six packs with their store prices and climbs the free ladder: free claim, two ads, then
// the cool-down; a focus on another tab does nothing.
TEST_F(ShopScreensTest, TheGemTabShowsThePacksAndTheLadder) {
    game.Root().ShopSystem().shop_ad_gem_1 = 10;
    game.Root().ShopSystem().shop_ad_gem_reward_recycle = 3600;
    PageShop* shop = OpenShop(Page::GEM);
    ASSERT_NE(shop, nullptr);
    ShopContents_Gem* gems = GemTab(*shop);
    ASSERT_NE(gems, nullptr);
    ASSERT_EQ(gems->list_ShopCurrency.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        ItemShopCurrency* cell = gems->list_ShopCurrency[static_cast<std::size_t>(i)].Get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->ShopIdx(), i + 1);
        EXPECT_TRUE(Shown(cell->btn_Purchase)) << i;
        EXPECT_FALSE(Shown(cell->btn_Gem)) << i;
    }
    EXPECT_TRUE(Shown(gems->btn_FreeGem));
    EXPECT_FALSE(Shown(gems->btn_AdsGem));
    EXPECT_EQ(gems->list_GemStep[0]->Step(), Shop_GemStep::kCurrent);

    const int before = Data().Cash.Value();
    ASSERT_TRUE(Tap(gems->btn_FreeGem));
    game.StepSeconds(0.2);
    EXPECT_EQ(Data().Cash.Value(), before + 10);
    EXPECT_EQ(gems->list_GemStep[0]->Step(), Shop_GemStep::kTaken);
    EXPECT_FALSE(Shown(gems->btn_FreeGem));
    EXPECT_TRUE(Shown(gems->btn_AdsGem));

    game.Root().ShopSystem().AddAdsGemCount(2);
    game.StepSeconds(1.2);
    EXPECT_FALSE(Shown(gems->btn_AdsGem));
    EXPECT_TRUE(ShownObject(gems->obj_CoolTime));

    shop->SetFocus(PageShop::E_SHOP_FOCUS::FEDORA); // the goods tab is not shown: nothing happens
    EXPECT_EQ(shop->curPage, Page::GEM);
}

// A gem pack with a first-purchase bonus shows "+bonus" until it is bought; a row whose reward list is empty
// shows 0 and flies nothing instead of reading past the list.
TEST_F(ShopScreensTest, BonusTagsAndBrokenRewardLists) {
    UseTable("Shop_Info", std::string(kHeader) +
                              "1,0,pellorin_gem_1,,1,1,,,,,2,0,str_shop_gem_name_1,,,0,0,-1,-1,0,0,0\n"
                              "4,0,pellorin_gem_4,,1,1,500,,,,2,0,str_shop_gem_name_4,,,0,20,-1,-1,0,0,0\n"
                              "5,0,pellorin_gem_5,,1|1,1,6500|7,,,,2,0,str_shop_gem_name_5,,,0,0,-1,-1,0,0,0\n");
    const Shop_InfoData* empty = ShopViews::Row(1);
    const Shop_InfoData* uneven = ShopViews::Row(5);
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(uneven, nullptr);
    EXPECT_EQ(ShopViews::FirstRewardValue(*empty), 0);
    EXPECT_EQ(ShopViews::RewardCount(*empty), 0u);
    EXPECT_EQ(ShopViews::RewardCount(*uneven), 1u) << "entries without a partner in every list are left out";

    PageShop* shop = OpenShop(Page::GEM);
    ASSERT_NE(shop, nullptr);
    ShopContents_Gem* gems = GemTab(*shop);
    ASSERT_NE(gems, nullptr);
    // Row 2 is missing: the packs stop at the first gap.
    EXPECT_EQ(gems->list_ShopCurrency[0]->ShopIdx(), 1);
    EXPECT_EQ(TextOf(gems->list_ShopCurrency[0]->text_Value), "0");
    EXPECT_EQ(gems->list_ShopCurrency[3]->ShopIdx(), 0);
    gems->CB_InappGem(*empty); // nothing to fly, no crash

    ItemShopCurrency* pack4 = gems->list_ShopCurrency[0].Get();
    ASSERT_NE(pack4, nullptr);
    pack4->SetInfo(ShopViews::Row(4));
    EXPECT_TRUE(pack4->IsBonusAvailable());
    EXPECT_TRUE(ShownObject(pack4->obj_BonusTag));
    EXPECT_EQ(TextOf(pack4->text_BonusTag), "+100");
    Data().AddInappBuy("pellorin_gem_4", 1);
    pack4->RedrawTag();
    EXPECT_FALSE(pack4->IsBonusAvailable());
    EXPECT_FALSE(ShownObject(pack4->obj_BonusTag));
}

// A saved trade stock longer than the tab's rows shows the rows there are and keeps the save as it was.
TEST_F(ShopScreensTest, ALongSavedTradeStockShowsWhatFits) {
    std::vector<int>& stock = Data().Shopdata.Tradelist;
    stock = {9, 3, 1, 4, 8, 2, 7, 6, 5, 10};
    Data().Shopdata.Traderecycletime = TimeSystem::GetCurTime().AddSeconds(3600); // not yet due for a restock
    PageShop* shop = OpenShop(Page::TRADE);
    ASSERT_NE(shop, nullptr);
    auto* trade = dynamic_cast<ShopContents_Trade*>(shop->Page(Page::TRADE));
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->ShownCount(), static_cast<int>(trade->list_Items.size()));
    EXPECT_EQ(stock.size(), 10u);
    EXPECT_EQ(stock.front(), 1);
}

// The receipt names the package on its first line only and closes itself for a row that does not exist.
TEST_F(ShopScreensTest, TheReceiptOfAPackage) {
    PopupPurchaseFeedback* receipt =
        Open<PopupPurchaseFeedback>([](PopupPurchaseFeedback* p) { p->SetInfo(100, false); });
    ASSERT_NE(receipt, nullptr);
    ASSERT_GE(receipt->list_Names.size(), 2u);
    EXPECT_EQ(TextOf(receipt->list_Names[0]), "Offline +4 hours");
    EXPECT_FALSE(Shown(receipt->list_Names[1]));
    receipt->SetInfo(9999, false);
    EXPECT_TRUE(Closed<PopupPurchaseFeedback>());
}

} // namespace

namespace {

// The piggy bank's HUD gauge and its sale popup over a small bank table.
class PiggyScreensTest : public ShopScreensTest {
protected:
    void SetUp() override {
        ShopScreensTest::SetUp();
        UseTable("Piggy_Bank", "_level,_min_gem,_max_gem,_level_reward,_reward_type,_reward_index,_reward_count,"
                               "_shop_index\n"
                               "1,100,400,0,,,,90\n"
                               "2,200,0,1,1;4,1;2,50;1,91\n");
        game.Root().ContentsOpenSystem().SetContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_PIGGYBANK);
        game.StepSeconds(0.2);
    }
    PiggyBankData& Bank() { return Data().Piggybankdata; }
    HudPiggyBank* Hud() {
        HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
        return hud != nullptr ? hud->hud_PiggyBank.Get() : nullptr;
    }
};

// The HUD gauge aims at the minimum first and at the capacity from there on.
TEST_F(PiggyScreensTest, TheHudGaugeFollowsTheBank) {
    HudPiggyBank* hud = Hud();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->gameObject()->activeInHierarchy());
    Bank().Value.SetValue(0);
    EXPECT_EQ(TextOf(hud->text_Value), "0/100");
    Bank().Value.SetValue(150);
    EXPECT_EQ(TextOf(hud->text_Value), "150/400");
    EXPECT_FLOAT_EQ(hud->slider_Value->value(), 150.f / 400.f);
}

// The popup shows the bank against its limits, sells it only from the minimum on, and a level whose capacity
// is 0 draws full instead of dividing by zero.
TEST_F(PiggyScreensTest, ThePopupShowsTheBankAndItsLevelRewards) {
    Bank().Value.SetValue(50);
    PopupPiggyBank* popup = Open<PopupPiggyBank>([](PopupPiggyBank* p) { p->SetPlace(InAppPurchaseLocation::hud); });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->text_Value), "50");
    EXPECT_EQ(TextOf(popup->text_MaxGem), "400");
    EXPECT_FALSE(popup->btn_Buy->interactable());
    EXPECT_TRUE(ShownObject(popup->obj_LevelReward));
    EXPECT_EQ(TextOf(popup->text_NextMax), "0");
    ASSERT_GE(popup->list_Rewards.size(), 2u);
    EXPECT_TRUE(Shown(popup->list_Rewards[0]));
    EXPECT_EQ(popup->list_Rewards[0]->Level(), 2);
    EXPECT_FALSE(popup->list_Rewards[0]->btn_Get->interactable()) << "the bank has not reached level 2";
    EXPECT_FALSE(Shown(popup->list_Rewards[1]));

    Bank().Value.SetValue(120);
    popup->Redraw();
    EXPECT_TRUE(popup->btn_Buy->interactable());

    Bank().Idx = 2;
    Bank().Value.SetValue(30);
    popup->Redraw();
    EXPECT_FLOAT_EQ(popup->slider_Value->value(), 1.f);
    EXPECT_TRUE(popup->list_Rewards[0]->btn_Get->interactable());
}

} // namespace
