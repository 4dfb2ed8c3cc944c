#include "UtilityTestSupport.h"
#include "engine/base/Log.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/UISystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/StorePrice.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/world/rules/InGameSystem.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using PU = ProjectUtility;
using Names = GameIconNames;
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

std::optional<SpriteName> Sprite(Atlas atlas, const char* name) {
    return SpriteName{atlas, name};
}

class ProjectUtilityThingsTest : public utiltest::UtilityFixture {
protected:
    // Loads the shipped atlases, so names can be checked against what the game can draw.
    void LoadAtlases() {
        AtlasManager::Instance()->LoadAllAtlas();
        for (int i = 0; i < 10 && !AtlasManager::Instance()->IsLoadComplete(); ++i) {
            engine.Step(1.0 / 60);
        }
        ASSERT_TRUE(AtlasManager::Instance()->IsLoadComplete());
    }
};

// Every reward kind over the shipped tables: the picture named, and that the atlas has it.
TEST_F(ProjectUtilityThingsTest, RewardIconsOfEveryKindAndMissingRows) {
    LoadAtlases();
    struct Case {
        RT type;
        int idx;
        std::optional<SpriteName> icon;
    };
    const Case cases[] = {
        {RT::Currency, 1, Sprite(Atlas::Atlas_UI_Common, "Common_Icon_Goods_Gem")},
        {RT::Currency, 3, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Currency_03")},
        {RT::Currency, 29, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Currency_29")},
        {RT::Currency, 0, std::nullopt},
        {RT::Currency, -2, std::nullopt},
        {RT::MergeItem, 100, Sprite(Atlas::Atlas_UI_Merge, "Merge_Item_100")},
        {RT::MergeItem, 999, std::nullopt},
        {RT::MergeUnlock, 2, Sprite(Atlas::Atlas_UI_Merge, "Merge_Unlock_2")},
        {RT::MergeUnlock, 99, std::nullopt},
        {RT::Manager, 1, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Card_Normal")},  // rare
        {RT::Manager, 3, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Card_Premium")}, // epic
        {RT::Manager, 6, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Card_Premium")}, // legend
        {RT::Manager, 99, std::nullopt},
        {RT::SeasonalFacility, 3, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Seasonal_Facility_3")},
        // No season runs, so the seasonal manager and box have no row.
        {RT::SeasonalManager, 1, std::nullopt},
        {RT::SeasonalBox, 1, std::nullopt},
        // Kinds without a picture of their own; sniper weapons come from the sniper system.
        {RT::None, 1, std::nullopt},
        {RT::MergeTrade, 1, std::nullopt},
        // Time rewards show a clock.
        {RT::SkipTime, 1, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Time")},
        {RT::SeasonalSkipTime, 0, Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Time")},
        {RT::SeasonalManagerGrade, 1, std::nullopt},
        {RT::SeasonalManagerRandom, 1, std::nullopt},
        {RT::SeasonalFacilityRandom, 1, std::nullopt},
        {static_cast<RT>(42), 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + "/" + std::to_string(c.idx));
        EXPECT_EQ(Names::RewardIcon(static_cast<int>(c.type), c.idx), c.icon);
        eng::Sprite* sprite = PU::GetRewardIcon(c.type, c.idx);
        EXPECT_EQ(sprite != nullptr, c.icon.has_value());
    }
    // A weapon's picture is its Sniper_Info image in the sniper atlas; a weapon without a row has none.
    EXPECT_EQ(Names::RewardIcon(static_cast<int>(RT::SniperWeapon), 1), std::nullopt);
    EXPECT_NE(PU::GetRewardIcon(RT::SniperWeapon, 1), nullptr);
    EXPECT_EQ(PU::GetRewardIcon(RT::SniperWeapon, 999), nullptr);
}

TEST_F(ProjectUtilityThingsTest, PicturesOfFacilitiesManagersSkillsAndBoxes) {
    struct Case {
        const char* what;
        std::optional<SpriteName> actual;
        std::optional<SpriteName> expected;
    };
    using A = Atlas;
    using Bg = ConfigEnums::E_MANAGER_CARD_BGTYPE;
    const Case cases[] = {
        {"facility 7", Names::FacilityIcon(7), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Facility_07")},
        {"gate yield", Names::FacilityValueIcon(1, false), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Vesk")},
        {"chapel yield", Names::FacilityValueIcon(2, false), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Currency_02")},
        {"chapel believers", Names::FacilityValueIcon(2, true), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Vesk")},
        {"creatures", Names::FacilityValueIcon(4, true), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Currency_03")},
        {"slot clock", Names::FacilityValueIcon(10, true), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Time")},
        {"slot coin", Names::FacilityValueIcon(10, false), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Currency_15")},
        {"sawmill row", Names::FacilityValueIcon(3, false), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Currency_04")},
        {"dungeon yields none", Names::FacilityValueIcon(9, false), std::nullopt},
        {"no facility row", Names::FacilityValueIcon(99, false), std::nullopt},
        {"skill icon", Names::SkillIcon(2), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_Skill_05")},
        {"no skill row", Names::SkillIcon(99), std::nullopt},
        {"skill tag 8", Names::SkillTypeBg(8), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_SkillTag_07")},
        {"skill tag 7", Names::SkillTypeBg(7), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_SkillTag_07")},
        {"skill tag 3", Names::SkillTypeBg(3), Sprite(A::Atlas_UI_Dynamic, "Dynamic_Icon_SkillTag_03")},
        {"manager", Names::ManagerIcon(4), Sprite(A::Atlas_UI_Manager, "Manager_Character_4")},
        {"card rare", Names::ManagerCardGradeBG(1, false, int(Bg::NORMAL)),
         Sprite(A::Atlas_UI_Manager, "Manager_Card_Rare")},
        {"card popup epic", Names::ManagerCardGradeBG(2, false, int(Bg::POPUP)),
         Sprite(A::Atlas_UI_Manager, "Manager_CardPopup_Epic")},
        {"card list legend", Names::ManagerCardGradeBG(3, false, int(Bg::LIST)),
         Sprite(A::Atlas_UI_Manager, "Manager_CardList_Legend")},
        {"card battle rare", Names::ManagerCardGradeBG(1, false, int(Bg::BATTLE)),
         Sprite(A::Atlas_UI_Manager, "Manager_CardBattle_Rare")},
        {"card mystic", Names::ManagerCardGradeBG(4, false, int(Bg::NORMAL)), std::nullopt},
        {"locked popup", Names::ManagerCardGradeBG(4, true, int(Bg::POPUP)),
         Sprite(A::Atlas_UI_Manager, "Manager_CardPopup_Blank")},
        {"locked list", Names::ManagerCardGradeBG(2, true, int(Bg::LIST)),
         Sprite(A::Atlas_UI_Manager, "Manager_Card_Disable")},
        {"grade tag", Names::ManagerGradeTag(2), Sprite(A::Atlas_UI_Manager, "Manager_GradeTag_Epic")},
        {"grade tag mystic", Names::ManagerGradeTag(4), std::nullopt},
        {"info grade tag", Names::ManagerInfoGradeTag(3), Sprite(A::Atlas_UI_Manager, "Manager_GradeTag02_Legend")},
        {"card icon legend", Names::ManagerCardIcon(3), Sprite(A::Atlas_UI_Common, "Common_Icon_Card_Legend")},
        {"card icon rare", Names::ManagerCardIcon(1), Sprite(A::Atlas_UI_Common, "Common_Icon_Card_Normal")},
        {"card icon mystic", Names::ManagerCardIcon(4), Sprite(A::Atlas_UI_Common, "Common_Icon_Card_Premium")},
        {"box 1", Names::SeasonalBoxFallbackIcon(1), Sprite(A::Atlas_UI_DynamicShop, "DynamicShop_Icon_Box_Free")},
        {"box 4", Names::SeasonalBoxFallbackIcon(4), Sprite(A::Atlas_UI_DynamicShop, "DynamicShop_Icon_Box_Pre")},
        {"box 5", Names::SeasonalBoxFallbackIcon(5), std::nullopt},
        {"box art", Names::SeasonalBoxArt(3, "Top_1"), Sprite(A::Atlas_UI_Dynamic, "Box_Rare_Top_1")},
        {"box art 0", Names::SeasonalBoxArt(0, "Top_1"), std::nullopt},
    };
    LoadAtlases();
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what;
        // Every picture named is one the shipped atlases can draw.
        EXPECT_EQ(PU::GetSprite(c.actual) != nullptr, c.expected.has_value()) << c.what;
    }
}

TEST_F(ProjectUtilityThingsTest, SpawnerFamilies) {
    // Family 1 starts at a level-0 row, family 2 misses its first row, family 3 has no level 1 before a gap.
    UseTable("Merge_Item_Info", "_index,_level,_type,_icon\n"
                                "100,0,1,f1_lv0\n101,1,1,f1_lv1\n102,1,1,f1_second\n"
                                "201,1,1,f2_lv1\n"
                                "300,2,1,f3_lv2\n302,1,1,f3_after_gap\n");
    UseTable("Spawner_Info", "_idx,_spawner_tap_creature_idx\n"
                             "7,302|102|201|101|300\n");
    auto names = [](const std::optional<std::vector<SpriteName>>& list) {
        std::vector<std::string> out;
        for (const SpriteName& s : list.value_or(std::vector<SpriteName>{})) {
            EXPECT_EQ(s.atlas, Atlas::Atlas_UI_Merge);
            out.push_back(s.name);
        }
        return out;
    };
    // Families in first-seen order (3, 1, 2); family 2 stops at its missing row 200, family 3 at 301.
    EXPECT_EQ(names(Names::SpawnerCreatureIcons(7)), (std::vector<std::string>{"f1_lv1"}));
    // The lowest tapped item of each family, families ascending; 201 is the lowest of family 2.
    EXPECT_EQ(names(Names::SpawnerTapCreatureIcons(7)), (std::vector<std::string>{"f1_lv1", "f2_lv1", "f3_lv2"}));
    EXPECT_FALSE(Names::SpawnerCreatureIcons(8).has_value());
    EXPECT_FALSE(Names::SpawnerTapCreatureIcons(8).has_value());
}

TEST_F(ProjectUtilityThingsTest, NamesAndCurrenciesOfThings) {
    struct Case {
        int language;
        std::string currency;
        std::string facility;
        std::string skillType;
        std::string toast;
    };
    const Case cases[] = {
        {0, "Gems", "Chapel", "Fury", "Not enough Gems."},
        {1, "보석", "예배당", "격노", "보석이(가) 부족합니다."},
        {4, "Самоцветы", "Часовня", "Ярость", "Недостаточно: Самоцветы."},
    };
    for (const Case& c : cases) {
        Data().Language = c.language;
        EXPECT_EQ(PU::GetCurrencyName(CID::Cash), c.currency);
        EXPECT_EQ(PU::GetFacilityName(2), c.facility);
        EXPECT_EQ(PU::GetSkillTypeName(8), c.skillType);
        EXPECT_EQ(PU::GetToastCostText(CID::Cash), c.toast);
    }
    Data().Language = 0;
    EXPECT_EQ(PU::GetCurrencyName(28), "");
    EXPECT_EQ(PU::GetFacilityName(99), "");

    EXPECT_EQ(PU::GetFacilityCurrencyID(1), CID::Cohesion);
    EXPECT_EQ(PU::GetFacilityCurrencyID(5), CID::Contract);
    EXPECT_EQ(PU::GetFacilityCurrencyID(10), CID::LuckyCoin);
    EXPECT_EQ(PU::GetFacilityCurrencyID(3), CID::Gun);
    EXPECT_EQ(PU::GetFacilityCurrencyID(99), CID::None);
    EXPECT_EQ(PU::GetCurrencyIdxByFacilityIdx(static_cast<int>(CID::Gun)), 3);
    EXPECT_EQ(PU::GetCurrencyIdxByFacilityIdx(static_cast<int>(CID::Key)), -1);
    EXPECT_EQ(PU::GetMergeItemCurrencyID(200), CID::Ruby);
    EXPECT_EQ(PU::GetMergeItemCurrencyID(300), CID::Cash);
    EXPECT_EQ(PU::GetMergeItemCurrencyID(500), CID::None);
    EXPECT_TRUE(PU::IsMergeItemJewel(100));
    EXPECT_FALSE(PU::IsMergeItemJewel(1));
}

TEST_F(ProjectUtilityThingsTest, SkillDescriptionsReadTheLevelsValues) {
    Data().Language = 0;
    // Level 0 reads the first level, levels past the table the last.
    EXPECT_EQ(PU::GetSkillDesc(1, 0, false), "At the start of battle takes 15% less damage for 2 turns.");
    EXPECT_EQ(PU::GetSkillDesc(1, 3, false), "At the start of battle takes 25% less damage for 3 turns.");
    EXPECT_EQ(PU::GetSkillDesc(1, 99, true), "Damage -35%");
    EXPECT_EQ(PU::GetSkillDesc(3, 2, false), "Heals 15% HP when HP falls below 40%.");
    EXPECT_EQ(PU::GetSkillDesc(99, 1, false), "");
}

TEST_F(ProjectUtilityThingsTest, CheckCostForGemsAndStageCurrencies) {
    Data().Cash.SetValue(100);
    Data().SetReward(CID::Catnip, eng::BigInteger::Parse("5000000000000"));
    struct Case {
        int type;
        int idx;
        eng::BigInteger cost;
        bool affordable;
    };
    const Case cases[] = {
        {1, 1, 100, true},
        {1, 1, 101, false},
        {1, 1, 0, true},
        {1, 5, eng::BigInteger::Parse("5000000000000"), true},
        {1, 5, eng::BigInteger::Parse("5000000000001"), false},
        // A currency the stage never held counts as 0.
        {1, 9, 0, true},
        {1, 9, 1, false},
        // Only currencies can be paid, whatever the price.
        {2, 1, 0, false},
        {0, 5, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PU::CheckCost(c.type, c.idx, c.cost), c.affordable)
            << c.type << "/" << c.idx << "/" << c.cost.ToString();
    }
}

// Where a failed check sends the player: the toast when asked, and the main shop only when it is unlocked
// (it isn't in a fresh game); the seasonal stage never opens the main shop for gems.
TEST_F(ProjectUtilityThingsTest, TheShopRouteWhenACostFails) {
    using Route = PU::ShopRoute;
    struct Case {
        const char* what;
        bool seasonal;
        CID currency;
        bool toast;
        Route route;
        bool opensSomething;
    };
    const Case cases[] = {
        {"main, gems, toast", false, CID::Cash, true, Route::None, true},
        {"main, gems, quiet", false, CID::Cash, false, Route::None, false},
        {"main, contract", false, CID::Contract, true, Route::None, true},
        {"seasonal, gems, quiet", true, CID::Cash, false, Route::None, false},
        {"seasonal, gems, toast", true, CID::Cash, true, Route::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InGameSeasonal* mode = nullptr;
        if (c.seasonal) {
            mode = eng::GameObject::Create("SeasonalScene")->AddComponent<InGameSeasonal>();
            root->InGameSystem().RegisteInGame(mode);
        }
        // A seasonal mode whose HUD is up (it opens once the mode has started) sends gems to its shop tab.
        HudSeasonal* hud = root->UISystem().GetUI<HudSeasonal>();
        const bool seasonalBar =
            c.seasonal && hud != nullptr && hud->IsOpen() && hud->GetHudSeasonalBottom() != nullptr;
        const PU::CostGoToShopResult result = PU::CostGoToShop(c.currency, c.toast, true);
        EXPECT_EQ(result.toast, c.toast);
        EXPECT_EQ(result.route, seasonalBar ? Route::SeasonalShopTab : c.route);
        EXPECT_EQ(root->UISystem().IsLoading(), c.opensSomething);
        root->UISystem().UnLoadUIAll(false);
        for (int i = 0; i < 3; ++i) {
            engine.Step(1.0 / 60);
        }
        if (mode != nullptr) {
            root->InGameSystem().CurInGame = nullptr;
            eng::Object::DestroyImmediate(mode->gameObject());
        }
    }
}

TEST_F(ProjectUtilityThingsTest, GemPacksAndPurchases) {
    // Shipped packs 1-6 hold 80, 500, 1200, 2500, 6500 and 14000 gems.
    struct Case {
        int need;
        int pack;
    };
    const Case cases[] = {{0, 1}, {80, 1}, {81, 2}, {1200, 3}, {14000, 6}, {14001, 4}, {-5, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PU::FindGemShopIdx(c.need), c.pack) << c.need;
    }
    // A tie goes to the earlier row; rows beyond 6 are not gem packs.
    UseTable("Shop_Info", "_index,_product_id,_reward_value\n"
                          "2,b,300\n3,c,300\n5,e,100|9999\n7,g,200\n");
    EXPECT_EQ(PU::FindGemShopIdx(150), 2);
    EXPECT_EQ(PU::FindGemShopIdx(50), 5);

    Data().AddInappBuy("c", 2);
    EXPECT_EQ(PU::GetBuyInappCount("c"), 2);
    EXPECT_TRUE(PU::IsBuyInappCheck("c"));
    EXPECT_TRUE(PU::IsBuyInappCheck(3));
    EXPECT_FALSE(PU::IsBuyInappCheck(2));
    EXPECT_FALSE(PU::IsBuyInappCheck(99));
    // The desktop store offers no product.
    EXPECT_EQ(PU::GetInappPrice("c"), "");
    EXPECT_EQ(PU::GetInappPrice_Before("c", 50), "");
}

TEST(StorePriceTest, PriceBeforeASale) {
    struct Case {
        const char* price;
        int sale;
        const char* before;
        int logLines;
    };
    // clang-format off
    const Case cases[] = {
        {"4.99", 50, "9.98", 0},
        {"5000", 50, "10000", 0},
        {"4.99", 30, "7.13", 0},    // 7.128571...
        {"999", 30, "1427", 0},     // whole prices drop the fraction
        {"1.10", 0, "1.1", 0},      // trailing zeros go
        {"0.01", 99, "1", 0},
        {"5000.00", 20, "6250", 0}, // no fractional part, however it is written
        {"2.50", -25, "2", 0},      // a negative sale raises the divisor
        {"4.99", 100, "", 1},       // nothing is "before" a free offer
        {"4.99", 150, "", 1},
        {"", 10, "", 1},
        {"4,99", 10, "", 1},
        {"-1", 10, "", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " at " + std::to_string(c.sale));
        eng::ScopedLogCapture log;
        EXPECT_EQ(StorePrice::BeforeSale(c.price, c.sale), c.before);
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.logLines);
    }
}

} // namespace

TEST(StorePriceTest, TheOldPriceIsWrittenAsTheStoreWritesItsPrice) {
    struct Case {
        const char* store;
        const char* amount;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {"$1.99", "4.98", "$4.98"},
        {"$1.10", "2.2", "$2.20"},          // as many decimals as the store shows
        {"$2.00", "4", "$4.00"},
        {"1.99 EUR", "4.98", "4.98 EUR"},   // the code after the number stays after it
        {"4,99 \u20ac", "9.98", "9,98 \u20ac"}, // a decimal comma
        {"\u20a95,000", "10000", "\u20a910,000"}, // grouping, no decimals
        {"49.000 \u20ab", "98000", "98.000 \u20ab"},
        {"$1,234.50", "2469", "$2,469.00"},
        {"\u00a5500", "1000", "\u00a51000"},
        {"US$ 0.99", "123456.5", "US$ 123456.50"}, // no grouping where the store shows none
        {"free", "4.98", "4.98"},           // no number to take the style from
        {"$1.99", "", ""},
        {"$1.99", "4,98", "4,98"},          // not a decimal number: left as it is
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.store) + " / " + c.amount);
        EXPECT_EQ(StorePrice::ShownLike(c.store, c.amount), c.shown);
    }
}
