/*
 * Assembles the seasonal screens' views by hand under one holder, feeds them table rows and season
 * data, and checks what they draw. UseTable replaces a table's text, and where Reinit follows, it
 * runs before the test writes to the season. List views receive a single pattern row and copy it
 * when they need more, so a row's texts and icons must be attached before the view is filled. Many
 * parts start in the state opposite to the expected one, which makes the view itself responsible
 * for the change.
 */
#include "SeasonalTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/screens/ItemArticle_SeasonalPackage.h"
#include "game/seasonal/screens/ItemBannerPackage_Seasonal.h"
#include "game/seasonal/screens/Item_BoxReward.h"
#include "game/seasonal/screens/Item_ModifyLevel.h"
#include "game/seasonal/screens/Item_SeasonalManager.h"
#include "game/seasonal/screens/Item_SeasonalReward.h"
#include "game/seasonal/screens/PageGacha_Seasonal.h"
#include "game/seasonal/screens/PopupSeasonalBoxInfo.h"
#include "game/seasonal/screens/PopupSeasonalManagerUpgrade.h"
#include "game/seasonal/screens/PopupSeasonalModifyInfo.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/screens/SeasonalContents_Currency.h"
#include "game/shop/screens/ItemShopCurrency.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace seasonaltest;
using Reward = SeasonalSystem::BoxRewardInfo;

// Creates the object with a RectTransform, which RectOf depends on. Passing false for active lets
// a test prove that the view switched the part on.
eng::GameObject* Child(eng::GameObject* parent, const char* name, bool active = true) {
    eng::GameObject* go = eng::GameObject::Create(name, parent->transform(), std::make_unique<eng::RectTransform>());
    go->SetActive(active);
    return go;
}

// The cast is unchecked, so it is valid only for objects created with a RectTransform, as Child
// and the holder are.
eng::RectTransform* RectOf(eng::GameObject* go) {
    return static_cast<eng::RectTransform*>(go->transform());
}

template <class T>
T* WithUI(eng::GameObject* parent, const char* name) {
    // Returns the component; the new object is reached through gameObject() when a test checks
    // whether it is active.
    return Child(parent, name)->AddComponent<T>();
}

class SeasonalScreenViewsTest : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        Enter();
        holder = eng::GameObject::Create("Screens", nullptr, std::make_unique<eng::RectTransform>());
    }
    void TearDown() override {
        // The views are removed while the fixture's state still exists, so this must stay ahead of
        // the base TearDown.
        eng::Object::DestroyImmediate(holder);
        SeasonalFixture::TearDown();
    }
    // A vertical scroll view whose content is taller than its view, with one pattern row of T inside.
    template <class T>
    T* ScrollWithRow(eng::Ref<eng::ScrollRect>& scroll) {
        // The scroll reference is an output: the caller passes it empty and hands it to the popup
        // afterwards, while the returned row goes into the popup's list.
        eng::GameObject* view = Child(holder, "scroll");
        eng::RectTransform* viewRect = RectOf(view);
        viewRect->SetSizeDelta({100.f, 100.f});
        eng::GameObject* content = Child(view, "Content");
        eng::RectTransform* contentRect = RectOf(content);
        // Anchored across the top edge with its pivot there, the content hangs down from the top
        // of the view. A width delta of 0 keeps it as wide as the view, and at 1000 against 100 it
        // has 900 units to scroll as built.
        contentRect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        contentRect->SetPivot({0.5f, 1.f});
        contentRect->SetSizeDelta({0.f, 1000.f});
        scroll = view->AddComponent<eng::ScrollRect>();
        scroll->content = contentRect;
        // The view is its own viewport, so no separate mask object is needed.
        scroll->viewport = viewRect;
        scroll->horizontal = false;
        return WithUI<T>(content, "Row");
    }
    eng::GameObject* holder = nullptr;
};

TEST_F(SeasonalScreenViewsTest, TheFeaturedCardIsTheBestManagerGradeThenAFacilityCardAndTheFirstOnTies) {
    struct Case {
        const char* label;
        std::vector<Reward> rewards;
        // Position in the rewards list, or -1 when the list is empty.
        int featured;
    };
    // The reward entries keep their type as a plain int, so the enum values are converted once
    // here.
    const int manager = static_cast<int>(RT::SeasonalManager);
    const int facility = static_cast<int>(RT::SeasonalFacility);
    const int currency = static_cast<int>(RT::Currency);
    const Case cases[] = {
        {"a grade-2 manager over a grade-1 one", {{manager, 101, 1}, {manager, 103, 1}}, 1},
        {"two of grade 2: the first", {{manager, 105, 1}, {manager, 103, 1}}, 0},
        {"a facility card over currencies", {{currency, 30, 5}, {facility, 1, 1}, {facility, 2, 1}}, 1},
        {"only currencies: the first", {{currency, 30, 5}, {currency, 29, 9}}, 0},
        {"a manager without a row counts as grade 1, tying a facility card", {{manager, 999, 1}, {facility, 1, 1}}, 0},
        {"nothing", {}, -1},
    };
    // Grade decides first and position breaks ties, so a later card wins only by ranking higher.
    // Manager 103 in second place beats 101, but loses to 105 of the same grade ahead of it.
    // Manager 999 has no row and ranks level with the facility card, so index 0 stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(PageGacha_Seasonal::FeaturedIndex(c.rewards), c.featured);
    }
}

TEST_F(SeasonalScreenViewsTest, TheOpenButtonOpensTheBoxOnce) {
    auto* page = holder->AddComponent<PageGacha_Seasonal>();
    eng::GameObject* open = Child(holder, "btn_Open");
    page->btn_Open = open->AddComponent<eng::Button>();
    page->SetInfo(2, {{static_cast<int>(RT::Currency), 30, 5}});
    EXPECT_FALSE(page->IsOpened());
    EXPECT_TRUE(open->activeSelf());
    page->OnClick_Open();
    EXPECT_TRUE(page->IsOpened());
    EXPECT_FALSE(open->activeSelf());
    // The first press hid the button. It is shown again by hand because a second opening would
    // hide it once more, so finding it still active proves that the press was ignored.
    open->SetActive(true);
    page->OnClick_Open();
    EXPECT_TRUE(open->activeSelf()) << "a second press changes nothing";
    page->SetInfo(2, {{static_cast<int>(RT::Currency), 30, 5}});
    EXPECT_FALSE(page->IsOpened()) << "the next box opens again";
}

TEST_F(SeasonalScreenViewsTest, TheLevelTableScrollsToTheCurrentLevel) {
    struct Case {
        const char* label;
        const char* supply;
        int level;
        // Normalized scroll position, 1 at the top and 0 at the bottom. The values match 1 -
        // (level - 1) / (rows - 1): level 3 of 5 gives 1 - 2/4 = 0.5 and level 3 of 3 gives 0. A
        // single row would divide by zero, so it is expected to stay at 1.
        float position;
    };
    const Case cases[] = {
        {"one row stays at the top", "_level,_coin_count,_exp,_dia_value\n1,10,2,24\n", 1, 1.f},
        {"level 3 of 5 is the middle",
         "_level,_coin_count,_exp,_dia_value\n1,10,2,24\n2,20,3,2\n3,30,3,2\n4,40,3,2\n5,50,0,5\n", 3, 0.5f},
        {"the last level is the bottom", "_level,_coin_count,_exp,_dia_value\n1,10,2,24\n2,20,3,2\n3,30,0,5\n", 3, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UseTable("Seasonal_Coin_Supply", c.supply);
        Reinit();
        // Set after Reinit, so this is the level in force when the popup reads the season.
        Season().Coinsupplylevel = c.level;
        eng::GameObject* go = Child(holder, "PopupSeasonalModifyInfo");
        auto* popup = go->AddComponent<PopupSeasonalModifyInfo>();
        eng::Ref<eng::ScrollRect> scroll;
        popup->list_Items.emplace_back(ScrollWithRow<Item_ModifyLevel>(scroll));
        popup->scroll = scroll;
        popup->SetCoinSupplyInfo();
        EXPECT_EQ(popup->CurrentLevel(), c.level);
        // The position comes out of float layout arithmetic, so it is compared with a tolerance.
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 1e-3f);
        eng::Object::DestroyImmediate(go);
        // The scroll view hangs under the holder and not under the popup's object, so it needs its
        // own removal or it would stay around for the next case.
        eng::Object::DestroyImmediate(scroll->gameObject());
    }
}

TEST_F(SeasonalScreenViewsTest, ACoinManagersLevelTableShowsPlainNumbersWithTheCoinIcon) {
    auto* popup = holder->AddComponent<PopupSeasonalModifyInfo>();
    eng::Ref<eng::ScrollRect> scroll;
    Item_ModifyLevel* first = ScrollWithRow<Item_ModifyLevel>(scroll);
    // Text and icon are placed under the row before the popup copies it, so the second row gets
    // its own pair to check.
    first->text_Value = WithUI<eng::Text>(first->gameObject(), "text_Value");
    first->img_Icon = WithUI<eng::Image>(first->gameObject(), "img_Icon");
    popup->list_Items.emplace_back(first);
    popup->scroll = scroll;

    popup->SetManagerInfo(104);
    // An assertion and not an expectation, because the lines below index the second row.
    ASSERT_EQ(popup->list_Items.size(), 2u) << "one row per level, copied from the first";
    EXPECT_EQ(popup->list_Items[0]->text_Value->text(), "25");
    EXPECT_EQ(popup->list_Items[1]->text_Value->text(), "50");
    EXPECT_EQ(popup->list_Items[1]->img_Icon->sprite(), ProjectUtility::GetCurrencyIcon(CID::Seasonal_Coin));

    // The same popup is filled again for another manager, so its list must grow from two rows to
    // at least three and the value format must change with the manager.
    popup->SetManagerInfo(101);
    EXPECT_EQ(popup->list_Items[0]->text_Value->text(), "x2") << "other managers multiply";
    EXPECT_EQ(popup->list_Items[2]->Level(), 3);
}

TEST_F(SeasonalScreenViewsTest, ALockedManagerWithAnUpgradeReadyShowsTheRedDotButNotTheArrow) {
    // Levels 0 and 1 ask for the same card and the same 10 coins, so raising the level later
    // changes the lock and leaves the upgrade just as affordable.
    UseTable("Seasonal_Manager_Upgrade",
             "_index,_level,_value,_need_card,_need_bribe\n102,0,1,1,10\n102,1,2,1,10\n102,2,3,-1,0\n");
    Reinit();
    Season().Managerdata[102] = SeasonalManagerData{102, 0, 1, {}};
    // Exactly the 10 coins of the table's _need_bribe column, which also tests that an equal
    // amount is enough.
    Seasons().AddCurrency(CID::Seasonal_Coin, eng::BigInteger(10));
    auto* row = holder->AddComponent<Item_SeasonalManager>();
    row->obj_Reddot = Child(holder, "obj_Reddot", false);
    row->obj_LevelUpArrow = Child(holder, "obj_LevelUpArrow", false);
    row->obj_Lock = Child(holder, "obj_Lock", false);
    row->SetInfo(102, {});
    EXPECT_TRUE(row->obj_Lock->activeSelf());
    EXPECT_TRUE(row->obj_Reddot->activeSelf());
    EXPECT_FALSE(row->obj_LevelUpArrow->activeSelf());

    // Written directly into the data, so the row learns of it through Redraw and not through an
    // upgrade.
    Season().Managerdata[102].Level = 1;
    row->Redraw();
    EXPECT_TRUE(row->obj_LevelUpArrow->activeSelf()) << "open and ready";
    // Takes the ten coins back while the card stays, so the shortage of coins alone must clear the
    // red dot.
    Seasons().AddCurrency(CID::Seasonal_Coin, eng::BigInteger(-10));
    row->Redraw();
    EXPECT_FALSE(row->obj_Reddot->activeSelf()) << "coins short";
}

TEST_F(SeasonalScreenViewsTest, AnEnforceWithCardsButShortOfCoinsAsksGemsForTheCoinsOnly) {
    Seasons().OpenFacility(1);
    Season().Facilitydata.Find(1)->Cardcount = 5;
    // Guards the setup: if the enforce were already affordable, there would be no coin shortage
    // for the popup to price.
    ASSERT_FALSE(Seasons().IsFacilityEnforceEnough(1));
    auto* popup = holder->AddComponent<PopupSeasonalManagerUpgrade>();
    // The first cost object starts visible and the second hidden, the reverse of what is expected,
    // so the popup has to change both.
    popup->obj_Cost_1 = Child(holder, "obj_Cost_1");
    popup->obj_Cost_2 = Child(holder, "obj_Cost_2", false);
    popup->text_Price = WithUI<eng::Text>(holder, "text_Price");
    popup->SetFacilityInfo(1, {});
    EXPECT_TRUE(popup->IsFacility());
    EXPECT_FALSE(popup->obj_Cost_1->activeSelf()) << "the cards are there";
    EXPECT_TRUE(popup->obj_Cost_2->activeSelf());
    EXPECT_EQ(popup->text_Price->text(), std::to_string(Seasons().GetFacilityEnforceGemPrice(1)));
}

TEST_F(SeasonalScreenViewsTest, TheShopTabFillsItsRangesWithoutGapsAndShowsBoxesOnlyOnceTheFirstStallRunsAlone) {
    // Index 62 is left out on purpose, and row 80 has a different type from the boxes.
    UseTable("Shop_Info", "_index,_type,_product_id,_price_type,_price\n"
                          "60,20,,0,0\n61,20,,1,100\n63,20,,1,300\n80,22,,1,50\n");
    auto* shop = holder->AddComponent<SeasonalContents_Currency>();
    shop->obj_BoxArea = Child(holder, "obj_BoxArea");
    shop->item_FreeBox = WithUI<ItemShopCurrency>(holder, "FreeBox");
    // Three cells for two paid boxes, 61 and 63, so one is left over and must be hidden. Row 60
    // goes to the separate free cell.
    for (int i = 0; i < 3; ++i) {
        shop->list_Box.emplace_back(WithUI<ItemShopCurrency>(holder, "Box"));
    }
    shop->InitContents();
    EXPECT_FALSE(shop->obj_BoxArea->activeSelf()) << "the first stall is not automated yet";
    EXPECT_FALSE(shop->item_FreeBox->gameObject()->activeSelf());
    // The cells are already assigned although the area around them is hidden, so these checks do
    // not depend on the automation.
    EXPECT_EQ(shop->list_Box[0]->ShopIdx(), 61);
    EXPECT_EQ(shop->list_Box[1]->ShopIdx(), 63) << "the missing row 62 leaves no gap";
    EXPECT_FALSE(shop->list_Box[2]->gameObject()->activeSelf()) << "the cell left over is hidden";

    Seasons().OpenFacility(1);
    Seasons().SetFacilityAuto(1);
    // Run again on the same view, so it must also be able to reveal what its first run hid.
    shop->InitContents();
    EXPECT_TRUE(shop->obj_BoxArea->activeSelf());
    EXPECT_TRUE(shop->item_FreeBox->gameObject()->activeSelf());
    EXPECT_EQ(shop->item_FreeBox->ShopIdx(), 60);
}

TEST_F(SeasonalScreenViewsTest, ATierWithOneStepShowsOnlyItsLastStepRow) {
    // Steps 1 to 3 belong to category 1 and step 4 to category 2, which become tiers 0 and 1. The
    // last step of a category takes the separate last-reward row, so tier 0 needs two ordinary
    // rows and tier 1 none.
    UseTable("Seasonal_Step", "_group,_step,_category,_step_target_value,_step_reward_type,_step_reward_index,"
                              "_step_reward_value\n"
                              "1,1,1,10,1,30,5\n1,2,1,20,1,30,5\n1,3,1,30,1,30,5\n1,4,2,40,1,30,5\n");
    Reinit();
    auto* popup = holder->AddComponent<PopupSeasonalReward>();
    for (int tier = 0; tier < 2; ++tier) {
        PopupSeasonalReward::TierList list;
        list.obj_Root = Child(holder, "Tier");
        list.list_Items.emplace_back(WithUI<Item_SeasonalReward>(list.obj_Root.Get(), "Row"));
        list.item_LastReward = WithUI<Item_SeasonalReward>(list.obj_Root.Get(), "Last");
        // The list is stored as a copy. The popup therefore adds its rows to the stored entry, and
        // the checks read list_Tiers and not this local.
        popup->list_Tiers.push_back(list);
    }
    popup->SetInfo();
    ASSERT_EQ(popup->CurTier(), 0);
    // Taken after both tiers were pushed, because growing the vector could leave the reference
    // dangling.
    const PopupSeasonalReward::TierList& first = popup->list_Tiers[0];
    ASSERT_EQ(first.list_Items.size(), 2u) << "steps 1 and 2 in rows, copied from the first";
    EXPECT_EQ(first.list_Items[1]->StageIdx(), 2);
    EXPECT_EQ(first.item_LastReward->StageIdx(), 3);

    popup->OnClick_Tab(1);
    const PopupSeasonalReward::TierList& second = popup->list_Tiers[1];
    EXPECT_FALSE(first.obj_Root->activeSelf());
    EXPECT_TRUE(second.obj_Root->activeSelf());
    // The pattern row cannot be removed when a tier has no ordinary steps, so it is hidden.
    EXPECT_FALSE(second.list_Items[0]->gameObject()->activeSelf()) << "no ordinary rows";
    EXPECT_TRUE(second.item_LastReward->gameObject()->activeSelf());
    EXPECT_EQ(second.item_LastReward->StageIdx(), 4);
}

TEST_F(SeasonalScreenViewsTest, TheBannerSumsThePackagesCardsAndNamesTheirGrade) {
    struct Case {
        const char* label;
        const char* types;
        const char* indexes;
        const char* values;
        int managerCards;
    };
    const Case cases[] = {
        {"30 own and 10 random grade-2 cards", "10|11", "105|2", "30|10", 40},
        {"a grade-1 card as well", "10|11|10", "105|2|101", "30|10|1", 41},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The reward columns are lists split by "|" and matched by position. In the first case,
        // type 10 with index 105 and value 30 is thirty cards of manager 105, and type 11 with
        // index 2 and value 10 is ten random cards of grade 2. That makes 40, and the extra card
        // of manager 101 makes 41.
        UseTable("Shop_Info", std::string("_index,_type,_product_id,_reward_type,_reward_index,_reward_value,_time\n") +
                                  "130,100,p130," + c.types + "," + c.indexes + "," + c.values + ",3600\n");
        Reinit();
        // Entered after Reinit and before the package is activated, so the manager is in the
        // season when the banner is asked for it.
        Season().Managerdata[105] = SeasonalManagerData{105, 1, 0, {}};
        Seasons().ActivatePackage(130);
        eng::GameObject* go = Child(holder, "banner");
        auto* banner = go->AddComponent<ItemBannerPackage_Seasonal>();
        banner->text_Count = WithUI<eng::Text>(go, "text_Count");
        eng::GameObject* cards = Child(go, "ManagerCard", false);
        banner->img_ManagerCard = WithUI<eng::Image>(cards, "img_ManagerCard");
        banner->text_ManagerCard = WithUI<eng::Text>(cards, "text_ManagerCard");
        // The banner gets only the manager's index and has to find package 130 through it.
        banner->SetInfo(105, {});
        EXPECT_EQ(banner->ShopIdx(), 130);
        EXPECT_TRUE(go->activeSelf());
        // Counts manager 105's own cards, so it stays at 30 in the second case even though the
        // package total rises.
        EXPECT_EQ(banner->text_Count->text(), "x30");
        EXPECT_TRUE(cards->activeSelf());
        EXPECT_EQ(banner->text_ManagerCard->text(), std::to_string(c.managerCards));
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(SeasonalScreenViewsTest, AManagerCardOfIndexZeroIsDrawnAsARandomManager) {
    auto* card = holder->AddComponent<ItemArticle_SeasonalPackage>();
    card->img_Product = WithUI<eng::Image>(holder, "img_Product");
    card->text_Header = WithUI<eng::Text>(holder, "text_Header");
    card->text_Count = WithUI<eng::Text>(holder, "text_Count");
    // Index 0 stands for no particular manager, so the header must come from the text for a random
    // one and not from a manager's row.
    card->SetInfo(static_cast<int>(RT::SeasonalManager), 0, eng::BigInteger(3));
    EXPECT_EQ(card->text_Header->text(), ProjectUtility::GetLocal("str_seasonal_random_faility_manager"));
    EXPECT_EQ(card->text_Count->text(), "x3");
}

// Box 1 of theme 1: three currencies (money 60 down to 30, coins, gems) and a manager card. Row 60 is the free
// box (an ad row, three a day), row 61 a box for gems.
class SeasonalBoxInfoTest : public SeasonalScreenViewsTest {
public:
    void SetUp() override {
        SeasonalScreenViewsTest::SetUp();
        // Each "|" list is matched by position. Entry one is currency 29 with ratio 40 and counts
        // 60 to 30, entry two currency 30 with ratio 30 and 5 to 9, entry three currency 1 with
        // ratio 20 and 1 to 2, and entry four manager 101 with ratio 10 and one card. The ratios
        // add up to 100.
        UseTable("Seasonal_Box_Ratio",
                 "_theme,_box_index,_box_type,_seasonal_manager_index,_box_ratio_type,_box_ratio_index,_box_ratio,"
                 "_reward_count_min,_reward_count_max\n"
                 "1,1,1,,1|1|1|10,29|30|1|101,40|30|20|10,60|5|1|1,30|9|2|1\n");
        UseTable("Shop_Info", "_index,_type,_product_id,_reward_type,_reward_index,_reward_value,_price_type,_price,"
                              "_daily_limit\n60,20,,19,1,1,-1,0,3\n61,20,,19,1,1,1,100,-1\n");
        Reinit();
        // Done after Reinit, so the automation holds in the tests. The money reward is measured in
        // seconds of automatic income and needs a running facility to have a value.
        Seasons().OpenFacility(1);
        Seasons().SetFacilityAuto(1);
        popup = holder->AddComponent<PopupSeasonalBoxInfo>();
        eng::GameObject* slot1 = Child(holder, "Currency_1", false);
        eng::GameObject* slot2 = Child(holder, "Currency_2", false);
        popup->img_Currency_1 = WithUI<eng::Image>(slot1, "img_Currency_1");
        popup->text_Currency_1 = WithUI<eng::Text>(slot1, "text_Currency_1");
        popup->img_Currency_2 = WithUI<eng::Image>(slot2, "img_Currency_2");
        popup->text_Currency_2 = WithUI<eng::Text>(slot2, "text_Currency_2");
        popup->obj_CurrencyLine = Child(holder, "obj_CurrencyLine", false);
        eng::Ref<eng::ScrollRect> scroll;
        Item_BoxReward* row = ScrollWithRow<Item_BoxReward>(scroll);
        row->text_Max = WithUI<eng::Text>(row->gameObject(), "text_Max");
        row->text_Rate = WithUI<eng::Text>(row->gameObject(), "text_Rate");
        popup->list_Rewards.emplace_back(row);
        popup->btn_Buy = WithUI<eng::Button>(holder, "btn_Buy");
        popup->text_Price = WithUI<eng::Text>(popup->btn_Buy->gameObject(), "text_Price");
        popup->btn_Ads = WithUI<eng::Button>(holder, "btn_Ads");
        // The ticket sits on the ads button's own object, so showing or hiding the button takes
        // the counter with it.
        ticket = popup->btn_Ads->gameObject()->AddComponent<ButtonAdsTicket>();
        ticket->text_Value = WithUI<eng::Text>(popup->btn_Ads->gameObject(), "text_Ads");
        // Called by hand once the parts are wired, so the popup finds its fields filled.
        popup->OnCreate();
    }
    const Shop_InfoData* Row(int idx) { return Tables::Instance()->GetTable<Shop_InfoData>()->GetData(idx); }
    PopupSeasonalBoxInfo* popup = nullptr;
    ButtonAdsTicket* ticket = nullptr;
};

TEST_F(SeasonalBoxInfoTest, TheFirstTwoCurrenciesFillTheSlotsAndMoneyCountsInSecondsOfIncome) {
    popup->SetInfo(Row(61), [] {});
    ASSERT_EQ(popup->BoxIdx(), 1);
    // The range is 60 to 30 seconds. The maximum is raised to the minimum, so both ends print the
    // income of 60 seconds.
    const std::string sixty = VsUtility::CalculateMoneyToStringKMBT(Seasons().GetAutoIncomeForSeconds(60), true);
    EXPECT_EQ(popup->text_Currency_1->text(),
              ProjectUtility::GetCurrencyName(CID::Seasonal_Money) + "\n" + sixty + "~" + sixty)
        << "a maximum below the minimum counts as the minimum";
    EXPECT_EQ(popup->text_Currency_2->text(), ProjectUtility::GetCurrencyName(CID::Seasonal_Coin) + "\n5~9");
    // The slot object is the parent of the text and was created inactive, so the popup must have
    // switched it on.
    EXPECT_TRUE(popup->text_Currency_2->transform()->Parent()->gameObject()->activeSelf());
    EXPECT_TRUE(popup->obj_CurrencyLine->activeSelf());
    ASSERT_TRUE(popup->list_Rewards[0]->gameObject()->activeSelf());
    // The manager card's ratio is 10 while the third currency has 20, so this text tells which of
    // the two took the row. The size check below confirms that no second row was copied for the
    // currency.
    EXPECT_EQ(popup->list_Rewards[0]->text_Rate->text(), "10 %") << "the third currency is shown nowhere";
    EXPECT_EQ(popup->list_Rewards.size(), 1u);
    EXPECT_TRUE(popup->btn_Buy->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btn_Ads->gameObject()->activeSelf());
    EXPECT_EQ(popup->text_Price->text(), "100");
}

TEST_F(SeasonalBoxInfoTest, TheFreeBoxShowsTheAdsLeftAndCannotBeTakenBeforeItsTime) {
    // One ad of three is used, and the reset lies five hours ahead, so the count still applies and
    // two are left. The free box time is ten minutes ahead, which blocks the box even though ads
    // remain.
    Season().Boxadscount = 1;
    Season().Boxadsresettime = kNow.AddHours(5);
    Season().Freeboxtime = kNow.AddMinutes(10);
    int bought = 0;
    popup->SetInfo(Row(60), [&bought] { ++bought; });
    EXPECT_TRUE(popup->btn_Ads->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btn_Buy->gameObject()->activeSelf());
    EXPECT_EQ(ticket->adsText, "2/3") << "ads left today of the daily three";
    EXPECT_FALSE(popup->IsBuyable());
    EXPECT_FALSE(popup->btn_Ads->interactable());
    // Calls the handler directly, past the disabled button, so the popup must refuse the purchase
    // itself.
    popup->OnClick_Buy();
    EXPECT_EQ(bought, 0);

    // One minute after the box becomes free but well before the five-hour reset, so the waiting
    // time is the only condition that changed. SetInfo is called again to have the popup filled at
    // the new time.
    At(kNow.AddMinutes(11));
    popup->SetInfo(Row(60), [&bought] { ++bought; });
    EXPECT_TRUE(popup->IsBuyable());
    popup->OnClick_Buy();
    EXPECT_EQ(bought, 1);
}

} // namespace
