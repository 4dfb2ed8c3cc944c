/*
 * Buys four seasonal products through one cell of the shop's gem tab and compares gems, seasonal
 * money and analytics before and after each purchase. The cell is looked up once and bound to a
 * new row for each case, so seasonal money and logged events pile up from case to case. Each case
 * therefore reads its baselines before it binds and clicks, and checks the difference.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/ShopContents_Gem.h"
#include "game/shop/screens/ShopViews.h"

#include "game/managers/ManagerScreenSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Page = PageShop::E_SHOP_PAGE;
using CID = ConfigEnums::CurrencyID;

// The seasonal shop's goods on a product cell: what the cell shows, what it pays out and what it logs.
class ShopSeasonalCellsTest : public managertest::ManagerScreenFixture {
protected:
    ItemShopCurrency* Cell() {
        PageShop* shop = Open<PageShop>([](PageShop* s) { s->SetOpenPage(Page::GEM, false, false); });
        auto* gems = shop != nullptr ? dynamic_cast<ShopContents_Gem*>(shop->Page(Page::GEM)) : nullptr;
        // An empty list gives null like a failed open or cast, so the test stops at its assertion
        // instead of indexing past the end.
        return gems != nullptr && !gems->list_ShopCurrency.empty() ? gems->list_ShopCurrency[0].Get() : nullptr;
    }
    SeasonalSystem& Seasons() { return game.Root().SeasonalSystem(); }
    // Counts the events that carry this exact parameter, name and value both; an event counts once
    // even if it holds the parameter twice.
    int Logged(const char* event, const VsParameter& with) {
        int n = 0;
        for (const auto& e : game.Analytics().EventsNamed(event)) {
            n += std::find(e.parameters.begin(), e.parameters.end(), with) != e.parameters.end() ? 1 : 0;
        }
        return n;
    }
};

// Seasonal skip-time shows and pays what its seconds yield in seasonal money now; a box bought for gems is
// logged as a box spend with its pull event.
TEST_F(ShopSeasonalCellsTest, SeasonalGoodsPayAndLogAsTheSeasonsDo) {
    struct Case {
        int row;
        int spendPlace;
        int boxEvents;
        bool paysSeasonalMoney;
    };
    const Case cases[] = {
        {70, 1031, 0, true},
        {72, 1031, 0, true},
        {61, 1028, 1, false},
        {81, 1032, 0, false},
    };
    ItemShopCurrency* cell = Cell();
    ASSERT_NE(cell, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const Shop_InfoData* row = ShopViews::Row(c.row);
        ASSERT_NE(row, nullptr);
        // The price plus 10 makes the purchase affordable and leaves a remainder of 10 only if the
        // price is taken exactly once.
        Data().Cash.SetValue(row->_price + 10);
        const eng::BigInteger heldBefore = Seasons().GetCurrency(CID::Seasonal_Money);
        const eng::BigInteger yields = Seasons().GetSkipTimeMoney(ShopViews::FirstRewardValue(*row));
        const int boxPulls = static_cast<int>(game.Analytics().EventsNamed("m_seasonal_box_pull").size());
        // Rows 70 and 72 share place 1031, so the second case starts with the first one's spend
        // already logged and must look for one more.
        const int spends = Logged("m_use_gem", VsParameter("gem_place", c.spendPlace));
        cell->SetInfo(row, {});
        if (c.paysSeasonalMoney) {
            EXPECT_EQ(TextOf(cell->text_Value), ShopViews::Money(yields));
        }
        cell->OnClick_Gem();
        EXPECT_EQ(Data().Cash.Value(), 10);
        EXPECT_EQ(Logged("m_use_gem", VsParameter("gem_place", c.spendPlace)), spends + 1);
        EXPECT_EQ(static_cast<int>(game.Analytics().EventsNamed("m_seasonal_box_pull").size()), boxPulls + c.boxEvents);
        if (c.paysSeasonalMoney) {
            EXPECT_EQ(Seasons().GetCurrency(CID::Seasonal_Money), heldBefore + yields);
        }
    }
}

} // namespace
