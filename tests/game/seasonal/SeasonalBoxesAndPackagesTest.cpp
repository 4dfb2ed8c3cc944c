/*
 * Drives the seasonal boxes and shop packages on small replacement tables and a hand-moved clock.
 * The set-up swaps the tables in, runs Reinit and enters a season; each test then acts through
 * Seasons() and reads the outcome from return values, the season's saved data or the captured log.
 * Time matters throughout: a sale ends when the clock reaches its last second, and daily limits
 * and the start package's return hang on nine o'clock, so the order of At calls and checks is part
 * of each test.
 */
#include "SeasonalTestSupport.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/framework/UISystem.h"

namespace {

using namespace seasonaltest;
using eng::DateTime;
using eng::TimeSpan;

// Box 1: two certain manager slots (merged), a money slot of 60 s; box 2 holds a box; box 3 an oversized range.
constexpr const char* kBoxes = "_theme,_box_index,_box_type,_seasonal_manager_index,_box_ratio_type,_box_ratio_index,"
                               "_box_ratio,_reward_count_min,_reward_count_max\n"
                               "1,1,1,101|105,10|11|1,101|2|29,100|100|100,2|1|60,2|1|60\n"
                               "1,2,1,,19|1,2|30,100|100,1|4,1|2\n"
                               "1,3,1,,1,30,100,5,2\n"
                               "1,4,1,,1,30,100,1,2147483647\n";
// Packages: 126 double, 127 start (a day on sale), 132 jump of facility 1, 144 best, 145 its follow-up, 146 the
// support of facility 1 (one a day), 150 the support of facility 5.
constexpr const char* kShop = "_index,_type,_product_id,_reward_type,_reward_index,_reward_value,_daily_limit,_time,"
                              "_prefab\n"
                              "60,20,,19,1,1,3,0,\n"
                              "126,100,p126,1,1,10,-1,0,\n"
                              "127,100,p127,1|10,30|101,50|2,-1,86400,\n"
                              "128,100,p128,13,2,1,-1,3600,\n"
                              "132,100,p132,13|1,1|30,3|5,-1,3600,\n"
                              "142,100,p142,1,30,1,-1,0,\n"
                              "143,100,p143,1,30,1,-1,0,\n"
                              "144,100,p144,1,30,1,-1,0,\n"
                              "145,100,p145,1,30,1,-1,0,\n"
                              "146,100,p146,1,30,7,1,0,\n";

class SeasonalBoxesAndPackagesTest : public SeasonalFixture {
public:
    // UseTable works on the live table registry, so the base set-up has to run first. Reinit
    // follows the swap, so the season is entered under the new rows.
    void SetUp() override {
        SeasonalFixture::SetUp();
        UseTable("Seasonal_Box_Ratio", kBoxes);
        UseTable("Shop_Info", kShop);
        Reinit();
        Enter();
        // A fixed seed gives the same rolls on each run.
        eng::Random::InitState(29);
    }
};

TEST_F(SeasonalBoxesAndPackagesTest, BoxesMergeTheirRollsAndNeverOpenThemselves) {
    // Three boxes of two cards each for 101 come back as one entry of 6, not three entries. One
    // card opens the manager, which leaves level 1 and 5 cards.
    std::vector<SeasonalSystem::BoxRewardInfo> got = Seasons().OpenBox(1, 3);
    ASSERT_EQ(got.size(), 1u) << "the grade slot names 105 (grade 2), which needs facility 2; no money automated";
    EXPECT_EQ(got[0].type, 10);
    EXPECT_EQ(got[0].index, 101);
    EXPECT_EQ(got[0].value, 6);
    EXPECT_EQ(Seasons().GetManagerLevel(101), 1);
    EXPECT_EQ(Seasons().GetManagerCardCount(101), 5);

    // An open facility 1 brings 105 within reach, and its automation gives the money slot an
    // income to count from: 60 s / 2 s x 10 = 300, then x 2 for manager 101, opened by the first
    // boxes.
    Seasons().OpenFacility(1);
    Seasons().SetFacilityAuto(1);
    got = Seasons().OpenBox(1, 1);
    ASSERT_EQ(got.size(), 3u) << "facility 1 open: the grade slot reaches 105 of facility 2";
    EXPECT_EQ(got[1].index, 105);
    EXPECT_EQ(got[2].type, 1);
    EXPECT_EQ(got[2].index, 29);
    EXPECT_EQ(got[2].value, 600) << "60 s of 10 x level 1 per 2 s, doubled by manager 101";

    eng::ScopedLogCapture log;
    // Skipping the nested box costs only that slot: the other slot of the same box still pays.
    got = Seasons().OpenBox(2, 1);
    ASSERT_EQ(got.size(), 1u) << "the box slot gives nothing";
    EXPECT_EQ(got[0].index, 30);
    EXPECT_TRUE(log.Contains("a box slot holds a box"));

    // Box 3 has a minimum of 5 and a maximum of 2, so two boxes give 2 x 5 = 10.
    got = Seasons().OpenBox(3, 2);
    EXPECT_EQ(got[0].value, 10) << "a minimum above the maximum always gives the minimum";
    // The amount is random, so only its lower bound is checked. An exclusive bound of maximum + 1
    // would overflow a 32-bit int here.
    got = Seasons().OpenBox(4, 1);
    ASSERT_EQ(got.size(), 1u) << "a maximum of 2147483647 does not wrap";
    EXPECT_GE(got[0].value, 1);
    // 1000 x 5 = 5000, where a million uncapped rolls would give 5,000,000.
    got = Seasons().OpenBox(3, 1'000'000);
    EXPECT_EQ(got[0].value, 5000) << "a thousand rolls at most";
    // Box 9 has no row, which yields an empty list.
    EXPECT_TRUE(Seasons().OpenBox(9, 1).empty());
}

TEST_F(SeasonalBoxesAndPackagesTest, PackageTriggers) {
    struct Case {
        const char* label;
        std::function<void(SeasonalBoxesAndPackagesTest&)> act;
        // Ascending order is required, since the scan below collects from low to high and the
        // vectors are compared as they stand.
        std::vector<int> onSale;
    };
    // Opening facility 1 puts 126 on sale, so it appears in each case that opens that facility.
    // The support case has to stay last, because the check after the loop continues from the state
    // it leaves.
    const Case cases[] = {
        {"the start package", [](auto& t) { t.Seasons().OpenStartPackage(); }, {127}},
        {"the first facility: the double package", [](auto& t) { t.Seasons().OpenFacility(1); }, {126}},
        {"a facility past 100: its jump package",
         [](auto& t) {
             t.Seasons().OpenFacility(1);
             // The level is written directly, so a single upgrade from 100 to 101 crosses the
             // threshold.
             t.Season().Facilitydata.Find(1)->Level = 100;
             t.Seasons().UpgradeFacility(1);
         },
         {126, 132}},
        {"the second facility past 25: its auto package",
         [](auto& t) {
             t.Seasons().OpenFacility(1);
             t.Seasons().OpenFacility(2);
             t.Season().Facilitydata.Find(2)->Level = 25;
             t.Seasons().UpgradeFacility(2);
         },
         {126, 128}},
        {"support waits for a jump package and for no card package on sale",
         [](auto& t) {
             t.Seasons().OpenFacility(1);
             // This call comes before a jump package was activated and the one below while 132 is
             // still on sale, so neither puts 146 on sale.
             t.Seasons().CheckSupportPackage(1);
             t.Seasons().ActivatePackage(132);
             t.Seasons().CheckSupportPackage(1);
         },
         {126, 132}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Sales and levels of one case must not carry over into the next.
        Season().Packagedata.clear();
        Season().Facilitydata.clear();
        c.act(*this);
        std::vector<int> onSale;
        for (int idx = 126; idx <= 150; ++idx) {
            if (Seasons().IsPackageOnSale(idx)) {
                onSale.push_back(idx);
            }
        }
        EXPECT_EQ(onSale, c.onSale);
    }
    // The jump package's sale ends: the support package comes on sale when asked again.
    At(kNow + TimeSpan::FromSeconds(3600));
    Seasons().CheckSupportPackage(1);
    EXPECT_TRUE(Seasons().IsPackageOnSale(146));
}

TEST_F(SeasonalBoxesAndPackagesTest, TheStartPackageComesBackAfterTheNineOClockThatFollowsItsEnd) {
    Seasons().OpenStartPackage();
    At(kNow + TimeSpan::FromHours(24)); // ended at 12:00 the next day
    Seasons().CheckStartPackageReshow();
    EXPECT_FALSE(Seasons().IsPackageOnSale(127));
    // The sale ended at noon on 11 March, after that day's nine o'clock, so the wait runs until 12
    // March. The package then returns with its full day, not a remainder.
    At(DateTime(2026, 3, 12, 9, 0, 0));
    Seasons().CheckStartPackageReshow();
    EXPECT_TRUE(Seasons().IsPackageOnSale(127));
    EXPECT_EQ(Seasons().GetPackageRemainTime(127), 86400);
}

TEST_F(SeasonalBoxesAndPackagesTest, APurchasePaysSavesAtOnceAndActivatesTheFollowUpOnce) {
    Seasons().ActivatePackage(144);
    Seasons().GivePackageReward(144);
    EXPECT_FALSE(Data().IsSavePending()) << "written at once";
    EXPECT_EQ(Coin(), 1);
    EXPECT_TRUE(Seasons().IsPackageOnSale(145));
    // Backdating the open time makes a second activation visible, as it would write kNow here
    // again.
    Season().Packagedata.Find(145)->Opentime = kNow - TimeSpan::FromDays(1);
    Seasons().GivePackageReward(144);
    EXPECT_EQ(Season().Packagedata.Find(145)->Opentime, kNow - TimeSpan::FromDays(1)) << "not again";
    // Both purchases of 144 in season 1 share one history entry with a count of 2.
    const SeasonalPackageHistoryData* history = Data().Seasonaldata.Packagehistory.Find(1);
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(history->Packages.size(), 1u);
    EXPECT_EQ(history->Packages[0].Buycount, 2);
}

TEST_F(SeasonalBoxesAndPackagesTest, ADailyLimitedPackageIsOffSaleUntilNineOClock) {
    Seasons().OpenFacility(1);
    Seasons().ActivatePackage(132);
    // 146 stays off sale while 132 runs, so its 3600 s must pass before the support check.
    At(kNow + TimeSpan::FromSeconds(3600));
    Seasons().CheckSupportPackage(1);
    ASSERT_TRUE(Seasons().IsPackageOnSale(146));
    Seasons().GivePackageReward(146);
    EXPECT_FALSE(Seasons().IsPackageOnSale(146));
    EXPECT_FALSE(Seasons().CanBuyPackage(146));
    At(DateTime(2026, 3, 11, 9, 0, 0));
    // No new activation is needed: the row's time is 0, so the sale itself does not run out, and
    // only the daily limit of 1 had blocked it.
    EXPECT_TRUE(Seasons().IsPackageOnSale(146));
    EXPECT_TRUE(Seasons().CanBuyPackage(146));
}

TEST_F(SeasonalBoxesAndPackagesTest, APackagePageOpensOnlyAShippedAddress) {
    // One capture spans both calls. The two messages differ, so the first call cannot satisfy the
    // second check.
    eng::ScopedLogCapture log;
    Seasons().OpenPackage(127, nullptr, InAppPurchaseLocation::hud);
    EXPECT_TRUE(log.Contains("prefab 이 비어있다 : 127"));
    UseTable("Shop_Info", "_index,_type,_product_id,_prefab\n127,100,p127,../../etc/passwd\n");
    Reinit();
    Seasons().OpenPackage(127, nullptr, InAppPurchaseLocation::hud);
    EXPECT_TRUE(log.Contains("not a shipped address"));
}

} // namespace
