#include "engine/assets/AssetService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ItemBannerPackage.h"
#include "game/shop/screens/ItemBannerPackage_Contract.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"

#include "game/managers/ManagerScreenSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gametest::FakeStore;

constexpr int kOfflinePackage = 100; // 300 gems
constexpr int kOfflineGems = 300;
constexpr int kContract = 102;
constexpr int kGemPack3 = 3; // 1,200 gems

// The purchase banners as other screens embed them, each made from its template under the main UI.
class ShopBannersTest : public managertest::ManagerScreenFixture {
protected:
    void SetUp() override {
        ManagerScreenFixture::SetUp();
        game.Store().answer = FakeStore::Answer::Pay;
    }
    template <class T>
    T* Make(std::string_view address) {
        eng::GameObject* object = game.Engine().Service<eng::AssetService>().Instantiate(address, UI().UIRootT());
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    int GemIncomeLogged(int place) {
        int count = 0;
        for (const auto& e : game.Analytics().EventsNamed("m_get_gem")) {
            if (std::find(e.parameters.begin(), e.parameters.end(), VsParameter("gem_place", place)) !=
                e.parameters.end()) {
                ++count;
            }
        }
        return count;
    }
    static std::vector<bool> CellsShown(const ItemBannerPackage& banner) {
        std::vector<bool> out;
        for (const eng::Ref<ItemArticle>& cell : banner.list_Rewards) {
            out.push_back(cell.Get() != nullptr && cell->gameObject()->activeSelf());
        }
        return out;
    }
    static constexpr int kInappGemPlace = 2007;
};

// Only a package sold for real money shows on the package banner; the gem banner takes only store-priced gem
// packs.
TEST_F(ShopBannersTest, EachBannerShowsOnlyTheRowsItSells) {
    struct Case {
        int shopIdx;
        bool package;
        bool gem;
    };
    const Case cases[] = {
        {kOfflinePackage, true, false},
        {kContract, true, false},
        {kGemPack3, false, true},
        {1, false, true},
        {7, false, false},  // past the gem packs
        {12, false, false}, // skip time paid in gems
        {0, false, false},
        {-3, false, false},
        {99999, false, false},
    };
    auto* banner = Make<ItemBannerPackage>("UI/Item/ItemBannerPackage");
    auto* gem = Make<ItemBannerPackage_Gem>("UI/Item/ItemBannerPackage_Gem");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(gem, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shopIdx);
        banner->SetInfo(c.shopIdx, {});
        EXPECT_EQ(banner->gameObject()->activeSelf(), c.package);
        gem->SetInfo(c.shopIdx, {});
        EXPECT_EQ(gem->gameObject()->activeSelf(), c.gem);
    }
    banner->SetInfo(kOfflinePackage, {});
    EXPECT_EQ(TextOf(banner->text_Price), ProjectUtility::GetInappPrice("pellorin_100_offline"));
    EXPECT_TRUE(ShownObject(banner->obj_Sale));
    EXPECT_EQ(TextOf(banner->text_SaleValue), "50%");
}

// Each entry keeps the cell of its position: a gap in the contents leaves its cell hidden, and entries past the
// last cell are left out.
TEST_F(ShopBannersTest, ContentCellsFollowTheEntriesPositions) {
    const std::string header = "_index,_type,_product_id,_place,_reward_type,_reward_index,_reward_value,"
                               "_reward_type_daily,_reward_index_daily,_reward_value_daily,_price_type,_price,_name,"
                               "_desc,_prefab,_subscribe_time,_bonus,_daily_limit,_weekly_limit,_time,"
                               "_show_efficiency,_show_discount\n";
    UseTable("Shop_Info", header +
                              "200,1,pellorin_200,1,1|0|1,1|0|3,10|0|5,,,,2,0,n,d,,0,0,-1,-1,0,0,0\n"
                              "201,1,pellorin_201,1,1|1|1|1|1|1,1|1|1|1|1|1,1|2|3|4|5|6,,,,2,0,n,d,,0,0,-1,-1,0,0,0\n"
                              "202,1,pellorin_202,1,1|1|1,1|3,10|5|7,,,,2,0,n,d,,0,0,-1,-1,0,0,0\n");
    auto* banner = Make<ItemBannerPackage>("UI/Item/ItemBannerPackage");
    ASSERT_NE(banner, nullptr);
    ASSERT_EQ(banner->list_Rewards.size(), 4u);
    struct Case {
        int shopIdx;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {200, {true, false, true, false}},
        {201, {true, true, true, true}},   // six entries over four cells
        {202, {true, true, false, false}}, // lists of unequal length: only the entries with all three parts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shopIdx);
        banner->SetInfo(c.shopIdx, {});
        ASSERT_TRUE(banner->gameObject()->activeSelf());
        EXPECT_EQ(CellsShown(*banner), c.shown);
        EXPECT_FALSE(ShownObject(banner->obj_Sale));
    }
}

// A package bought on its banner is granted once (by the purchase road), its gems logged once; the banner
// hides and tells its opener which row was bought. A declined purchase changes nothing.
TEST_F(ShopBannersTest, APackageBannerPurchaseGrantsOnce) {
    auto* banner = Make<ItemBannerPackage>("UI/Item/ItemBannerPackage");
    ASSERT_NE(banner, nullptr);
    int heardIdx = 0;
    banner->SetInfo(kOfflinePackage,
                    [&heardIdx](const Shop_InfoData* row) { heardIdx = row != nullptr ? row->_index : -1; });
    const int before = Data().Cash.Value();

    game.Store().answer = FakeStore::Answer::Decline;
    banner->OnClick_Buy();
    game.StepSeconds(0.5);
    EXPECT_EQ(Data().Cash.Value(), before);
    EXPECT_EQ(heardIdx, 0);
    EXPECT_TRUE(banner->gameObject()->activeSelf());

    game.Store().answer = FakeStore::Answer::Pay;
    banner->OnClick_Buy();
    game.StepSeconds(0.5);
    EXPECT_EQ(Data().Cash.Value(), before + kOfflineGems);
    EXPECT_EQ(GemIncomeLogged(kInappGemPlace), 1);
    EXPECT_EQ(heardIdx, kOfflinePackage);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(Data().IsInappBuy("pellorin_100_offline"));
}

// A gem pack bought on its banner pays its gems (the purchase road grants gem packs nothing itself).
TEST_F(ShopBannersTest, AGemBannerPurchasePaysTheGems) {
    auto* banner = Make<ItemBannerPackage_Gem>("UI/Item/ItemBannerPackage_Gem");
    ASSERT_NE(banner, nullptr);
    int heard = 0;
    banner->SetInfo(kGemPack3, [&heard](const Shop_InfoData*) { ++heard; });
    ASSERT_TRUE(banner->gameObject()->activeSelf());
    const int before = Data().Cash.Value();
    banner->OnClick_Buy();
    game.StepSeconds(0.5);
    EXPECT_EQ(Data().Cash.Value(), before + 1200);
    EXPECT_EQ(GemIncomeLogged(kInappGemPlace), 1);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

// The contract banner offers the merge-mission double package until its effect is on.
TEST_F(ShopBannersTest, TheContractBannerHidesWhileTheDoubleRuns) {
    auto* banner = Make<ItemBannerPackage_Contract>("UI/Item/ItemBannerPackage_Contract");
    ASSERT_NE(banner, nullptr);
    int heard = 0;
    banner->SetInfo([&heard] { ++heard; });
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_EQ(TextOf(banner->text_GemValue), "+500");
    EXPECT_EQ(TextOf(banner->text_Price), ProjectUtility::GetInappPrice("pellorin_102_merge_currency2x"));

    banner->OnClick_Buy();
    game.StepSeconds(0.5);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(game.Root().ShopSystem().IsPackageMergeMission2x.Value());

    banner->gameObject()->SetActive(true);
    banner->SetInfo({});
    EXPECT_FALSE(banner->gameObject()->activeSelf());
}

} // namespace
