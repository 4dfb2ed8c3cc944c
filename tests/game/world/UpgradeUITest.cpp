/*
 * Opens the facility upgrade panel on a loaded stage and presses its buttons, then compares the
 * widgets with the facility records and the currencies held. Each test writes its records, calls
 * Play() to start the world, and shows the panel over a facility at a chosen rank and level.
 * Costs, level counts and gains come from a made-up upgrade table, so the expected numbers can be
 * worked out from its rows. The closing parameterized test covers which currency the ad supply
 * offers and how much.
 */
#include "game/world/stage/UpgradeUI.h"
#include "PanelTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/root/TimerSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"

#include <optional>
#include <ostream>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
using Offer = UpgradeUI::AdSupplyOffer;
// These numbers match the _idx column of the upgrade table below.
constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kQuarry = 6;
constexpr int kLaboratory = 7;
constexpr int kLibrary = 8;

// Ranks made for the rules: the Sawmill's first rank costs 10 guns a level, its second adds 5 Contracts and
// its third (the last) has two levels; the Quarry's first level costs no first currency but 7 guns second;
// the Laboratory's cost lists stop after the first level; the Library's first rank has no levels.
constexpr const char* kUpgrades =
    "_idx,_rank,_level_count,_rankup_need_time,_upgrade_need_currency_1_idx,_upgrade_need_currency_1_value,"
    "_upgrade_need_currency_2_idx,_upgrade_need_currency_2_value,_gain_currency_value\n"
    "1,1,10,120,4|4|4|4|4|4|4|4|4|4,1|1|1|1|1|1|1|1|1|1,-1|-1|-1|-1|-1|-1|-1|-1|-1|-1,0|0|0|0|0|0|0|0|0|0,"
    "3|4|5|6|7|8|9|10|11|12\n"
    "2,1,10,120,4|4|4|4|4|4|4|4|4|4,1|1|1|1|1|1|1|1|1|1,-1|-1|-1|-1|-1|-1|-1|-1|-1|-1,0|0|0|0|0|0|0|0|0|0,"
    "1|1|1|1|1|1|1|1|1|1\n"
    "3,1,10,60,4|4|4|4|4|4|4|4|4|4,10|10|10|10|10|10|10|10|10|10,-1|-1|-1|-1|-1|-1|-1|-1|-1|-1,"
    "0|0|0|0|0|0|0|0|0|0,10|20|30|40|50|60|70|80|90|100\n"
    "3,2,10,60,4|4|4|4|4|4|4|4|4|4,10|10|10|10|10|10|10|10|10|10,3|3|3|3|3|3|3|3|3|3,5|5|5|5|5|5|5|5|5|5,"
    "200|210|220|230|240|250|260|270|280|290\n"
    "3,3,2,0,4|4,10|10,-1|-1,0|0,500|600\n"
    "6,1,3,60,-1|4|4,0|10|10,4|-1|-1,7|0|0,5|6|7\n"
    "7,1,3,60,4,10,-1,0,5|6|7\n"
    "8,1,0,60,4,10,-1,0,5\n"
    "8,2,3,60,4|4|4,10|10|10,-1|-1|-1,0|0|0,8|9|10\n";

class UpgradeUITest : public paneltest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // In place before any record is opened or the world starts, so that both use these ranks.
        UseTable("Facility_Upgrade", kUpgrades);
        Open(kGate, 1, 5, 2);
        Staff(kSawmill, 1, 1);
        // Comes after Staff, which raises the same count: two believers at the Gate and one at the
        // Sawmill make 3.
        Stage().Believercount.SetValue(3);
    }
    UpgradeUI& Panel() { return *WorldStage().FacilityUpgradeUI(); }
    FacilityData& Record(int idx) { return *Facilities().GetFacilityData(idx); }
    // Opens the panel over a facility at that rank and level.
    UpgradeUI& ShowAt(int idx, int rank, int level) {
        // Passes the record's own believer count back in, so only rank and level change. The
        // record is dereferenced, so a test must open or staff the facility first.
        FacilityData& data = Open(idx, rank, level, Facilities().GetFacilityData(idx)->Believercount.Value());
        (void)data;
        // Follows the change to the record, because the panel is drawn from it.
        Panel().SetInfo(&Facility(idx));
        return Panel();
    }
    // A popup that was never created and one that is hidden both count as not shown.
    bool PackagePopupShown() {
        const PopupPackage* popup = root->UISystem().GetUI<PopupPackage>();
        return popup != nullptr && popup->IsOpen();
    }
};

TEST_F(UpgradeUITest, EveryFifthLevelFillsThePiggyBank) {
    Give(CID::Gun, 1000);
    ASSERT_TRUE(Play());
    UpgradeUI& panel = ShowAt(kSawmill, 1, 1);
    for (int press = 0; press < 9; ++press) {
        panel.OnClick_LevelUp();
    }
    EXPECT_EQ(Record(kSawmill).Level, 10);
    // Nine steps from level 1 to 10 at 10 guns each take 90 of the 1000.
    EXPECT_EQ(Held(CID::Gun), 910);
    ASSERT_EQ(piggy->fills.size(), 2u) << "levels 5 and 10";
    EXPECT_EQ(piggy->Total(), 2 * piggy->piggy_bank_gem_used_01);
    // At the rank's last level the rank-up takes the level-up's place.
    EXPECT_FALSE(panel.btn_LevelUp->gameObject()->activeSelf());
    EXPECT_TRUE(panel.btn_RankUp->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel.slider_Level->value(), 1.f);
    // At level 10 the next value is the first gain of the second rank, not another entry of this
    // one.
    EXPECT_EQ(panel.text_ProductionNextValue->text(), "200");
}

TEST_F(UpgradeUITest, ASuccessfulLevelUpCelebratesAndAFailedOneOnlyRedraws) {
    Give(CID::Gun, 100);
    ASSERT_TRUE(Play());
    UpgradeUI& panel = ShowAt(kSawmill, 1, 1);
    panel.OnClick_LevelUp();
    EXPECT_EQ(Record(kSawmill).Level, 2);
    EXPECT_TRUE(panel.obj_LevelUpEff->activeSelf());
    EXPECT_TRUE(panel.tween_ProductionNextValue->enabled());
    // The second entry of the rank's gain list, for level 2.
    EXPECT_EQ(panel.text_ProductionValue->text(), "20");

    // A build runs on the facility: the costs are held but the level-up refuses.
    panel.obj_LevelUpEff->SetActive(false);
    // Both marks are switched off by hand, so they could only be on again if the second press
    // celebrated.
    panel.tween_ProductionNextValue->SetEnabled(false);
    Record(kSawmill).Buildendtime = In(600);
    panel.OnClick_LevelUp();
    EXPECT_EQ(Record(kSawmill).Level, 2);
    // The first press took 10 of the 100 guns and the refused one took nothing.
    EXPECT_EQ(Held(CID::Gun), 90);
    EXPECT_FALSE(panel.obj_LevelUpEff->activeSelf());
    EXPECT_FALSE(panel.tween_ProductionNextValue->enabled());
    // Level 2 is not a fifth level, so even the successful step fills nothing.
    EXPECT_TRUE(piggy->fills.empty());
}

TEST_F(UpgradeUITest, AShortFirstCostTurnsTheButtonOffAndAShortSecondCostOpensTheCurrencyPopup) {
    // Enough for one step at 10 guns; the second rank also asks for 5 Contracts.
    Give(CID::Gun, 15);
    ASSERT_TRUE(Play());
    UpgradeUI& panel = ShowAt(kSawmill, 2, 1);
    ButtonPressed& levelUp = *panel.btn_LevelUp;
    // Guns for one step, no Contracts: the button stays on, the press asks for Contracts.
    EXPECT_TRUE(levelUp.Interactable());
    {
        eng::ScopedLogCapture log;
        panel.OnClick_LevelUp();
        // The popup is requested by the press and shows up in the log within the next frames.
        Frames(2);
        EXPECT_TRUE(log.Contains("PopupGuideCurrency"));
    }
    EXPECT_EQ(Record(kSawmill).Level, 1);
    EXPECT_TRUE(levelUp.Interactable());
    EXPECT_EQ(panel.list_LevelPriceValue[1]->text(), "5");

    Give(CID::Contract, 5);
    // Give sets the balance, so the guns fall from 15 to 5, below the 10 needed, while the
    // Contracts now suffice.
    Give(CID::Gun, 5);
    // SetInfo is not called again; the panel has to notice the new balance in its own frame
    // update.
    Frames(1);
    EXPECT_FALSE(levelUp.Interactable()) << "the guns ran short: the button turns off by itself";
    panel.OnClick_LevelUp();
    EXPECT_EQ(Record(kSawmill).Level, 1);
}

TEST_F(UpgradeUITest, TheLastLevelOfTheLastRankShowsTheMaximumAndOffersNothing) {
    ASSERT_TRUE(Play());
    // The third rank has two levels and no rank follows it, so neither a level-up nor a rank-up is
    // left.
    UpgradeUI& panel = ShowAt(kSawmill, 3, 2);
    EXPECT_TRUE(panel.obj_Max->activeSelf());
    EXPECT_FALSE(panel.btn_LevelUp->gameObject()->activeSelf());
    EXPECT_FALSE(panel.btn_RankUp->gameObject()->activeSelf());
    EXPECT_FALSE(panel.text_ProductionNextValue->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(panel.slider_Level->value(), 1.f);
    EXPECT_FALSE(panel.TryGetAdSupplyOffer().has_value());
}

TEST_F(UpgradeUITest, ShortListsReadAsNoCostAndARankWithoutLevelsIsAFullBar) {
    ASSERT_TRUE(Play());
    Staff(kLaboratory, 2, 0);
    // The rank has three levels but its cost lists hold one entry. At level 2 the lookup runs past
    // their end and has to give -1 and 0, while the longer gain list still supplies its third
    // entry, 7.
    UpgradeUI& panel = ShowAt(kLaboratory, 1, 2);
    UpgradeUI::UpgradeCost cost;
    ASSERT_TRUE(panel.TryGetUpgradeCost(cost));
    EXPECT_EQ(cost.idx1, -1);
    EXPECT_EQ(cost.cost1, 0);
    EXPECT_EQ(cost.idx2, -1);
    EXPECT_EQ(panel.text_ProductionNextValue->text(), "7");
    EXPECT_FALSE(panel.list_LevelPriceIcon[0]->gameObject()->activeSelf());

    Staff(kLibrary, 1, 0);
    // This is the same panel object as above, now shown over another facility. The rank has 0
    // levels, so level / count cannot be used for the bar, and the rank-up is offered at once
    // because a second rank exists.
    UpgradeUI& library = ShowAt(kLibrary, 1, 1);
    EXPECT_FLOAT_EQ(library.slider_Level->value(), 1.f);
    EXPECT_TRUE(library.btn_RankUp->gameObject()->activeSelf());
}

TEST_F(UpgradeUITest, TheChapelPackagePopupOpensOncePerDayAcrossTheMorningReset) {
    Open(kChapel, 1, 5, 1);
    ASSERT_TRUE(Play());
    // Without this the popup could be absent simply because the package is not open yet.
    ASSERT_TRUE(root->ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_CHAPEL_SPEED_2X));
    UpgradeUI& panel = ShowAt(kChapel, 1, 5);
    Frames(3);
    EXPECT_TRUE(panel.btn_Package_Cohesion->gameObject()->activeSelf());
    ASSERT_TRUE(PackagePopupShown());
    root->UISystem().GetUI<PopupPackage>()->Hide();
    // Closing takes some frames; the popup must be gone before the second opening, or it would be
    // mistaken for a new one.
    Seconds(1);
    ASSERT_FALSE(PackagePopupShown());

    // The second opening that day: the button, no popup.
    panel.InitUI();
    ShowAt(kChapel, 1, 5);
    Frames(3);
    EXPECT_TRUE(panel.btn_Package_Cohesion->gameObject()->activeSelf());
    EXPECT_FALSE(PackagePopupShown());

    // 09:00 passes.
    TimerSystem& timers = root->TimerSystem();
    timers.InitLastGameTime();
    // The order matters: this sets the next reset time, the clock is then moved one second past
    // it, and UpdateOneSeconds notices that the day has changed.
    timers.StartNextDay();
    TimeSystem::SetClock(timers.NextTime().AddSeconds(1));
    timers.UpdateOneSeconds();
    panel.InitUI();
    ShowAt(kChapel, 1, 5);
    Frames(3);
    EXPECT_TRUE(PackagePopupShown()) << "a new day";
}

TEST_F(UpgradeUITest, TheTapThatOpenedThePanelDoesNotCloseItTheNextOneDoes) {
    ASSERT_TRUE(Play());
    UpgradeUI& panel = ShowAt(kSawmill, 1, 1);
    // Still in the frame in which the panel was shown, so this tap is ignored; one frame later the
    // same call hides the panel.
    panel.OnClickHideUI();
    EXPECT_TRUE(panel.gameObject()->activeSelf());
    Frames(1);
    panel.OnClickHideUI();
    EXPECT_FALSE(panel.gameObject()->activeSelf());
    // Closing also lets go of the facility, so nothing keeps pointing at it.
    EXPECT_EQ(panel.Facility(), nullptr);
}

// The ad supply's offer for the next step.
struct OfferCase {
    // Also used as the test's name, so it must be unique and made of letters, digits or
    // underscores only.
    std::string name;
    int facility;
    int rank;
    int chapter;
    int guns;
    int contracts;
    // Empty when no offer is expected; amount is then not compared.
    std::optional<CID> currency;
    int amount;
};

// Shown by its name in test listings.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeUIOfferTest : public UpgradeUITest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UpgradeUIOfferTest, OffersByRankSecondCostAndChapter) {
    const OfferCase& c = GetParam();
    Stage().Missiondata.Chapter.SetValue(c.chapter);
    // Gives the Quarry a record for the case that shows it; 0 believers leave the total unchanged.
    Staff(kQuarry, 1, 0);
    ASSERT_TRUE(Play());
    Give(CID::Gun, c.guns);
    Give(CID::Contract, c.contracts);
    UpgradeUI& panel = ShowAt(c.facility, c.rank, 1);
    const std::optional<Offer> offer = panel.TryGetAdSupplyOffer();
    // Stops here on a mismatch, so below this line an offer also means that the case has a
    // currency to dereference.
    ASSERT_EQ(offer.has_value(), c.currency.has_value());
    if (offer) {
        EXPECT_EQ(offer->currency, *c.currency);
        EXPECT_EQ(offer->amount, c.amount);
    }
}

// The Sawmill's second rank costs 10 guns and 5 Contracts. In chapter 5 a lack of guns offers 10 *
// 2 = 20, in chapter 7 it offers 30. A lack of Contracts offers the fixed 10, not the 5 needed,
// and is looked at before the guns.
INSTANTIATE_TEST_SUITE_P(
    Offers, UpgradeUIOfferTest,
    ::testing::Values(
        // The defines: Contract 10; the first cost times 1 up to chapter 3, 2 up to chapter 6, 3 after.
        OfferCase{"NoFirstCostOfferAtRankOne", kSawmill, 1, 1, 0, 0, std::nullopt, 0},
        OfferCase{"FirstCostInTheFirstChapters", kSawmill, 2, 1, 0, 10, CID::Gun, 10},
        OfferCase{"FirstCostInTheMiddleChapters", kSawmill, 2, 5, 0, 10, CID::Gun, 20},
        OfferCase{"FirstCostLater", kSawmill, 2, 7, 0, 10, CID::Gun, 30},
        OfferCase{"ShortContractsAtAnyRank", kSawmill, 2, 1, 100, 0, CID::Contract, 10},
        OfferCase{"ContractsBeforeTheFirstCost", kSawmill, 2, 1, 0, 0, CID::Contract, 10},
        OfferCase{"NothingShort", kSawmill, 2, 1, 100, 10, std::nullopt, 0},
        // No first currency counts as paid here, and the short second cost is no Contract.
        OfferCase{"AMissingFirstCostIsPaid", kQuarry, 1, 2, 0, 0, std::nullopt, 0},
        OfferCase{"NeverForTheGate", kGate, 1, 1, 0, 0, std::nullopt, 0}),
    [](const ::testing::TestParamInfo<OfferCase>& param) { return param.param.name; });

} // namespace
