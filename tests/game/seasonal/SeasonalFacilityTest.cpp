/*
 * Checks the numbers behind a facility: prices, income, enforcement, level steps and the stock it
 * hands to the collector. The tests mostly write managers, levels and packages straight into the
 * season's data and then ask Seasons() for the derived values, so each factor can be set apart
 * from the others. The last test goes through the opening and upgrade calls themselves, in the
 * order a player would.
 */
#include "SeasonalTestSupport.h"

#include "engine/base/Log.h"

namespace {

using namespace seasonaltest;

class SeasonalFacilityTest : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        Enter();
    }
    // Writes the record directly, so no cards are spent.
    void Own(int managerIdx, int level) { Season().Managerdata[managerIdx] = {managerIdx, level, 0, {}}; }
    // Replaces the whole record, which also resets cards and automation. The default enforcement
    // of 1 is what a newly opened facility has.
    void Level(int facilityIdx, int level, int enforce = 1) {
        Season().Facilitydata[facilityIdx] = {facilityIdx, level, enforce, 0, false};
    }
    // A package record for 126 is enough for the income rules to count it as bought.
    void BuyDouble() { Season().Packagedata[126] = {126, 1, 0, 0, kNow, {}, {}}; }
};

TEST_F(SeasonalFacilityTest, PricesAreExactPowersDividedOnce) {
    // Base 100 at 120 %.
    const int levels[] = {0, 1, 2, 3, 30};
    // The price is 100 x 120^(n-1) / 100^(n-1), cut to a whole number at the end. Cutting at each
    // level would drift: level 4 would drop from 172.8 to 172 and level 5 would then give 206
    // instead of 207.
    const char* prices[] = {"100", "100", "120", "144", "19781"};
    for (size_t i = 0; i < std::size(levels); ++i) {
        EXPECT_EQ(Seasons().GetFacilityUpgradeGold(1, levels[i]).ToString(), prices[i]) << levels[i];
    }
    EXPECT_EQ(Seasons().GetFacilityUpgradeGold(9, 3), 0) << "no row";
    EXPECT_EQ(Seasons().GetFacilityUnlockGold(2), 1000);
}

TEST_F(SeasonalFacilityTest, IncomeMultipliesStepsManagersEnforcementAndTheDoublePackage) {
    struct Case {
        const char* label;
        int level;
        std::function<void(SeasonalFacilityTest&)> arrange;
        int64_t income;   // per cycle
        // Managers and enforcement multiply into this value; level steps and the double package do
        // not, although they raise the income.
        int64_t multiple; // total multiple
        int64_t incomePerSecond;
    };
    const auto nothing = [](SeasonalFacilityTest&) {};
    // Income is 10 x level x step x multiple, earned every 2 s. At level 25 that is 10 x 25 x 6 =
    // 1500, or 750 a second; with both managers and enforcement 5 it is 10 x 2 x 3 x 5 = 300, or
    // 150 a second.
    const Case cases[] = {
        {"level 9: no step", 9, nothing, 90, 1, 45},
        {"level 10: x2", 10, nothing, 200, 1, 100},
        {"level 25: x6", 25, nothing, 1500, 1, 750},
        {"all-income manager 3, enforcement value 1", 1, [](SeasonalFacilityTest& t) { t.Own(103, 1); }, 30, 3, 15},
        {"enforcement value 5, no manager", 1, [](SeasonalFacilityTest& t) { t.Level(1, 1, 2); }, 50, 5, 25},
        {"own manager 2 and all-income 3 and enforcement 5", 1,
         [](SeasonalFacilityTest& t) {
             t.Own(101, 1);
             t.Own(103, 1);
             t.Level(1, 1, 2);
         },
         300, 30, 150},
        {"the double package: x2 income, half the cycle", 1, [](SeasonalFacilityTest& t) { t.BuyDouble(); }, 20, 1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Season().Managerdata.clear();
        Season().Packagedata.clear();
        Level(1, c.level);
        c.arrange(*this);
        // Set again because arrange may have replaced the whole record.
        Season().Facilitydata.Find(1)->Level = c.level;
        EXPECT_EQ(Seasons().GetFacilityIncome(1), c.income);
        EXPECT_EQ(Seasons().GetFacilityTotalMultiple(1), c.multiple);
        EXPECT_EQ(Seasons().GetFacilityIncomePerSecond(1), c.incomePerSecond);
    }
    BuyDouble();
    EXPECT_FLOAT_EQ(Seasons().GetFacilityBaseTime(1), 1.f);
    EXPECT_EQ(Seasons().GetFacilityIncome(1, 0), 0);
}

TEST_F(SeasonalFacilityTest, ABaseTimeOfZeroEarnsNothingPerSecond) {
    At(eng::DateTime(2026, 3, 20, 12, 0, 0));
    // An ended season with an open reward would hold back the entry into the next one, so the
    // reward is marked as received first.
    Data().Seasonaldata.Curseason.Isrewardreceived = true;
    Seasons().StartNewSeason(); // theme 2: its facility has no cycle time
    Seasons().OpenFacility(1);
    Seasons().SetFacilityAuto(1);
    EXPECT_GT(Seasons().GetFacilityIncome(1), 0);
    // The rate divides income by the cycle time, so a cycle of 0 needs its own answer. Automation
    // is on, so the 0 below comes from the cycle time and not from a facility left out.
    EXPECT_EQ(Seasons().GetFacilityIncomePerSecond(1), 0);
    EXPECT_EQ(Seasons().GetAutoIncomeForSeconds(100), 0);
}

TEST_F(SeasonalFacilityTest, NegativeCellsCountAsZero) {
    UseTable("Seasonal_Facility_Upgrade",
             "_group,_facility_index,_facility_unlock_gold,_base_income,_upgrade_base_gold,_upgrade_gold_multiple,"
             "_base_time\n1,1,-100,-10,-100,120,2\n");
    Reinit();
    // Captured after Reinit, so the messages come from the getters as they read the cells.
    eng::ScopedLogCapture log;
    EXPECT_EQ(Seasons().GetFacilityUnlockGold(1), 0);
    EXPECT_EQ(Seasons().GetFacilityUpgradeGold(1, 3), 0);
    Level(1, 5);
    EXPECT_EQ(Seasons().GetFacilityIncome(1), 0);
    EXPECT_GE(log.Count("counts as 0"), 3);
}

TEST_F(SeasonalFacilityTest, OpeningUpgradingStockAndLevelSteps) {
    Seasons().UpgradeFacility(1);
    EXPECT_EQ(Seasons().GetFacilityLevel(1), 0) << "not open";
    Seasons().OpenFacility(1);
    EXPECT_EQ(Seasons().GetFacilityEnforceLevel(1), 1);
    // Opening gives level 1, so 49 upgrades reach 50. They send two events in total, the second
    // one at level 50.
    for (int i = 1; i < 50; ++i) {
        Seasons().UpgradeFacility(1);
    }
    EXPECT_EQ(Seasons().GetFacilityLevel(1), 50);
    const std::vector<gametest::SentEvent> ups = analytics.EventsNamed("m_seasonal_facility_upgrade");
    ASSERT_EQ(ups.size(), 2u);
    EXPECT_EQ(Param(ups[1], "facility_upgrade"), "50");
    // Step indexes count from 0: level 10 is step 0 and level 25 step 1. The following step is at
    // 600, so level 50 has covered 25 of the 575 levels between them.
    EXPECT_EQ(Seasons().GetLevelStepIndex(1, 25), 1);
    const std::optional<SeasonalSystem::StepRewardInfo> reward = Seasons().GetLevelStepReward(1, 25);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->type, 14);
    EXPECT_FALSE(Seasons().GetLevelStepReward(2, 10).has_value()) << "no reward lists";
    EXPECT_FLOAT_EQ(Seasons().GetLevelStepProgress(1), (50.f - 25.f) / (600.f - 25.f));

    Seasons().AddFacilityStock(1, 70);
    // A negative amount is ignored, so the stock stays at 70. Taking it empties it, and the
    // collector turns it into score one for one.
    Seasons().AddFacilityStock(1, -5);
    EXPECT_EQ(Seasons().TakeFacilityStock(1), 70);
    EXPECT_EQ(Seasons().TakeFacilityStock(1), 0);
    Seasons().PutStockToCollector(70);
    EXPECT_EQ(Seasons().GetMilestoneScore(), 70);
}

} // namespace
