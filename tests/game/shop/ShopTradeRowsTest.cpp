#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/Item_CurrencyTrade.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/ShopContents_Trade.h"

#include "game/managers/ManagerScreenSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Page = PageShop::E_SHOP_PAGE;
using CID = ConfigEnums::CurrencyID;

// Trade rows 1 (20 emeralds for 10 gems) and 3 (5 rubies for 15 gems) of the shipped table.
constexpr int kEmeraldRow = 1;
constexpr int kRubyRow = 3;

// The shop's trade tab with its offers, as the player sees and buys them.
class ShopTradeRowsTest : public managertest::ManagerScreenFixture {
protected:
    static bool Visible(const eng::Component* c) { return Shown(c); }
    // Opens the trade tab on a stock that is not yet due for a restock.
    ShopContents_Trade* OpenTrade(std::vector<int> stock) {
        Data().Shopdata.Tradelist = std::move(stock);
        Data().Shopdata.Tradebuylist.clear();
        Data().Shopdata.Traderecycletime = TimeSystem::GetCurTime().AddSeconds(3600);
        PageShop* shop = Open<PageShop>([](PageShop* s) { s->SetOpenPage(Page::TRADE, false, false); });
        return shop != nullptr ? dynamic_cast<ShopContents_Trade*>(shop->Page(Page::TRADE)) : nullptr;
    }
    Item_CurrencyTrade* Row(ShopContents_Trade& tab, std::size_t i) {
        return i < tab.list_Items.size() ? tab.list_Items[i].Get() : nullptr;
    }
};

// Emeralds and rubies take the larger picture that suits the amount; other rewards keep their icon.
TEST_F(ShopTradeRowsTest, TheBigCurrencyPictureFollowsTheAmount) {
    struct Case {
        int currency;
        int amount;
        const char* sprite;
    };
    const Case cases[] = {
        {7, 9, "Dynamic_Icon_Currency_07"},
        {7, 10, "Dynamic_Icon_Emerald01"},
        {7, 15, "Dynamic_Icon_Emerald01"},
        {7, 19, "Dynamic_Icon_Emerald01"},
        {7, 20, "Dynamic_Icon_Emerald02"},
        {8, 1, "Dynamic_Icon_Currency_08"},
        {8, 12, "Dynamic_Icon_Ruby01"},
        {8, 500, "Dynamic_Icon_Ruby02"},
        {1, 50, ""},
        {3, 5, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.currency) + " x" + std::to_string(c.amount));
        EXPECT_EQ(Item_CurrencyTrade::BigCurrencySpriteName(c.currency, c.amount), c.sprite);
    }
}

// The tab draws the saved stock in order, each offer with its reward and gem price; rows of missing table
// entries stay hidden.
TEST_F(ShopTradeRowsTest, TheTabDrawsTheSavedStockInOrder) {
    ShopContents_Trade* tab = OpenTrade({kRubyRow, 999, kEmeraldRow});
    ASSERT_NE(tab, nullptr);
    // Sorted: 1, 3, 999.
    Item_CurrencyTrade* first = Row(*tab, 0);
    Item_CurrencyTrade* second = Row(*tab, 1);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_TRUE(Visible(first));
    EXPECT_EQ(first->TradeIdx(), kEmeraldRow);
    EXPECT_EQ(TextOf(first->text_Price), "10");
    EXPECT_EQ(SpriteName(first->img_Icon), "Dynamic_Icon_Emerald02");
    EXPECT_TRUE(Visible(second));
    EXPECT_EQ(second->TradeIdx(), kRubyRow);
    EXPECT_EQ(second->Order(), 1);
    EXPECT_FALSE(Visible(Row(*tab, 2)));
    EXPECT_TRUE(ShownObject(first->obj_Active));
    EXPECT_FALSE(ShownObject(first->obj_SoldOut));
}

// Buying pays the gems once, grants the reward, marks the offer sold; a second tap pays nothing more.
TEST_F(ShopTradeRowsTest, BuyingAnOfferPaysOnceAndMarksItSold) {
    ShopContents_Trade* tab = OpenTrade({kEmeraldRow, kRubyRow});
    ASSERT_NE(tab, nullptr);
    Data().Cash.SetValue(100);
    Give(CID::Emerald, 0);
    Item_CurrencyTrade* row = Row(*tab, 0);
    ASSERT_TRUE(Tap(row->btn_Purchase));
    row->OnClick_Purchase(); // the same offer again
    EXPECT_EQ(Data().Cash.Value(), 90);
    EXPECT_EQ(Held(CID::Emerald), eng::BigInteger(20));
    EXPECT_TRUE(game.Root().ShopSystem().IsTradeBuyItem(0));
    EXPECT_FALSE(game.Root().ShopSystem().IsTradeBuyItem(1));
    EXPECT_TRUE(ShownObject(row->obj_SoldOut));
    EXPECT_FALSE(ShownObject(row->obj_Active));
    const auto trades = game.Analytics().EventsNamed("m_merge_trade");
    ASSERT_EQ(trades.size(), 1u);
    const auto& p = trades[0].parameters;
    EXPECT_NE(std::find(p.begin(), p.end(), VsParameter("currency_value", "20")), p.end());
    EXPECT_NE(std::find(p.begin(), p.end(), VsParameter("currency_type", "emerald")), p.end());
}

// Without the gems the offer pays nothing, says so and turns the shop to its gem tab.
TEST_F(ShopTradeRowsTest, LackingGemsTurnsTheShopToGems) {
    ShopContents_Trade* tab = OpenTrade({kRubyRow});
    ASSERT_NE(tab, nullptr);
    Data().Cash.SetValue(14);
    Give(CID::Ruby, 0);
    Row(*tab, 0)->OnClick_Purchase();
    EXPECT_EQ(Data().Cash.Value(), 14);
    EXPECT_EQ(Held(CID::Ruby), eng::BigInteger(0));
    EXPECT_FALSE(game.Root().ShopSystem().IsTradeBuyItem(0));
    EXPECT_FALSE(Toast().empty());
    EXPECT_EQ(UI().GetUI<PageShop>()->curPage, Page::GEM);
}

// Opening the tab once the restock is due draws a fresh stock and forgets what was bought.
TEST_F(ShopTradeRowsTest, OpeningWhenDueRestocks) {
    Data().Shopdata.Tradelist = {kEmeraldRow};
    Data().Shopdata.Tradebuylist = {0};
    Data().Shopdata.Traderecycletime = TimeSystem::GetCurTime().AddSeconds(-1);
    PageShop* shop = Open<PageShop>([](PageShop* s) { s->SetOpenPage(Page::TRADE, false, false); });
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Data().Shopdata.Tradebuylist.empty());
    EXPECT_GT(Data().Shopdata.Traderecycletime, TimeSystem::GetCurTime());
    auto* tab = dynamic_cast<ShopContents_Trade*>(shop->Page(Page::TRADE));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->ShownCount(), static_cast<int>(std::min(Data().Shopdata.Tradelist.size(), tab->list_Items.size())));
    EXPECT_GT(tab->ShownCount(), 0);
}

// Each reward draws its own picture and amount on the row: emeralds and rubies by amount, merge items by level.
TEST_F(ShopTradeRowsTest, RowsDrawTheirRewardPictureAndAmount) {
    struct Case {
        int trade;
        const char* sprite; // empty: the reward's own icon
        const char* value;
    };
    // Rows 1: 20 emeralds, 3: 5 rubies, 8: 15 rubies, 2: two creatures 100 (level 1).
    const Case cases[] = {
        {1, "Dynamic_Icon_Emerald02", "20"},
        {3, "Dynamic_Icon_Currency_08", "5"},
        {8, "Dynamic_Icon_Ruby01", "15"},
        {2, "", "Lv.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trade);
        ShopContents_Trade* tab = OpenTrade({c.trade});
        ASSERT_NE(tab, nullptr);
        Item_CurrencyTrade* row = Row(*tab, 0);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->TradeIdx(), c.trade);
        if (*c.sprite != '\0') {
            EXPECT_EQ(SpriteName(row->img_Icon), c.sprite);
        } else {
            EXPECT_EQ(SpriteName(row->img_Icon).rfind("Dynamic_Icon_", 0), std::string::npos);
        }
        EXPECT_EQ(TextOf(row->text_Value), c.value);
        EXPECT_EQ(TextOf(row->text_Price),
                  std::to_string(Tables::Instance()->GetTable<Trade_InfoData>()->GetData(c.trade)->_gem));
        EXPECT_FALSE(Visible(row->btn_Info.Get())) << "only a spawner reward has its info button";
        UI().CloseUI<PageShop>();
        game.StepSeconds(1);
    }
}

// A bought offer is refused by every row that shows its position until the restock; a row drawn before a
// restock no longer sells what it shows.
TEST_F(ShopTradeRowsTest, ABoughtOfferIsRefusedUntilTheRestock) {
    ShopContents_Trade* tab = OpenTrade({kEmeraldRow, kRubyRow});
    ASSERT_NE(tab, nullptr);
    Data().Cash.SetValue(100);
    Give(CID::Emerald, 0);
    Give(CID::Ruby, 0);
    ASSERT_TRUE(Tap(Row(*tab, 0)->btn_Purchase));
    ASSERT_EQ(Data().Cash.Value(), 90);

    // The list drawn again: the same position is sold out and pays nothing.
    UI().CloseUI<PageShop>();
    game.StepSeconds(1);
    PageShop* shop = Open<PageShop>([](PageShop* s) { s->SetOpenPage(Page::TRADE, false, false); });
    ASSERT_NE(shop, nullptr);
    tab = dynamic_cast<ShopContents_Trade*>(shop->Page(Page::TRADE));
    ASSERT_NE(tab, nullptr);
    Item_CurrencyTrade* again = Row(*tab, 0);
    EXPECT_TRUE(ShownObject(again->obj_SoldOut));
    again->OnClick_Purchase();
    EXPECT_EQ(Data().Cash.Value(), 90);
    EXPECT_EQ(Held(CID::Emerald), eng::BigInteger(20));

    // A restock under the open rows: the stale row shows sold out and sells neither its old offer nor the
    // new one at its position.
    Data().Shopdata.Tradelist = {kRubyRow, 8};
    Data().Shopdata.Tradebuylist.clear();
    Item_CurrencyTrade* stale = Row(*tab, 1); // drew the rubies of row 3 at position 1; now 8 stands there
    ASSERT_EQ(stale->TradeIdx(), kRubyRow);
    stale->OnClick_Purchase();
    EXPECT_EQ(Data().Cash.Value(), 90);
    EXPECT_EQ(Held(CID::Ruby), eng::BigInteger(0));
    EXPECT_FALSE(game.Root().ShopSystem().IsTradeBuyItem(1));
    EXPECT_TRUE(ShownObject(stale->obj_SoldOut));
    EXPECT_EQ(game.Analytics().EventsNamed("m_merge_trade").size(), 1u);
}

} // namespace
