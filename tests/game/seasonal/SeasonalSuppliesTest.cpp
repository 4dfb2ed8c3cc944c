/*
 * Checks what the season hands out by the clock: offline income, the money supply, the coin supply
 * and the free box. Each test enters season 1 at noon on 2026-03-10, then moves time with At and
 * asks the rules what is due. Waits and daily counts depend on the takes made before, so the order
 * of At and the takes matters within a test.
 */
#include "SeasonalTestSupport.h"

namespace {

using namespace seasonaltest;
using eng::DateTime;
using eng::TimeSpan;

class SeasonalSuppliesTest : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        Enter();
    }
    // Facility 1 open and automated at a level: 10 x level money per 2-second cycle.
    void Automate(int level) {
        // Opening comes first because the facility's record is dereferenced on the next line.
        // Level 2 is below the first level step at 10, so no multiple applies: 20 money per 2
        // seconds.
        Seasons().OpenFacility(1);
        Season().Facilitydata.Find(1)->Level = level;
        Seasons().SetFacilityAuto(1);
    }
};

TEST_F(SeasonalSuppliesTest, OfflineIncomeCountsTheTimeAwayWithinItsBounds) {
    Automate(2); // 10 money a second
    struct Case {
        const char* label;
        int64_t awaySeconds;
        int offlineTime;
        bool reward;
    };
    // Below 180 seconds the time is reported but earns no reward, and above 7200 it is cut. The
    // last case exceeds the 32-bit limit of 2,147,483,647, so narrowing before the cut would show
    // as a wrong value.
    const Case cases[] = {
        {"179 s: too short", 179, 179, false},
        {"180 s", 180, 180, true},
        {"three hours count as two", 3 * 3600, 7200, true},
        {"a clock gone back", -600, 0, false},
        {"years ahead do not wrap", int64_t{3'000'000'000}, 7200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Season().Lastplaytime = kNow;
        At(kNow + TimeSpan::FromSeconds(static_cast<double>(c.awaySeconds)));
        EXPECT_EQ(Seasons().GetOfflineTime(), c.offlineTime);
        // The last case lies decades past the end of both seasons, so the expected reward also
        // depends on the season still running.
        EXPECT_EQ(Seasons().IsOfflineReward(), c.reward && Seasons().IsCurSeasonActive());
    }
    At(kNow);
    EXPECT_EQ(Seasons().GetAutoIncomePerSecond(), 10);
    // 100 seconds at 10 a second make 1000, of which four fifths are paid.
    EXPECT_EQ(Seasons().GetOfflineReward(100), 800);
    // The prices fit one gem per started 300 seconds and at least one: 7200 / 300 = 24, 301 rounds
    // up to 2, and 0 still costs 1.
    EXPECT_EQ(Seasons().GetOfflineGemPrice(7200), 24);
    EXPECT_EQ(Seasons().GetOfflineGemPrice(301), 2);
    EXPECT_EQ(Seasons().GetOfflineGemPrice(0), 1);
}

TEST_F(SeasonalSuppliesTest, TheMoneySupplyKeepsItsDailyLimitAcrossNineOClock) {
    Automate(2);
    Seasons().seasonal_money_supply_daily_limit = 2;
    At(DateTime(2026, 3, 10, 8, 0, 0));
    EXPECT_TRUE(Seasons().IsMoneySupplyTime());
    // 6000 is ten minutes of income at 10 a second.
    EXPECT_EQ(Seasons().GetMoneySupplyValue(), 6000);
    Seasons().AddMoneySupplyCount();
    EXPECT_FALSE(Seasons().IsMoneySupplyTime()) << "cooling down";
    At(DateTime(2026, 3, 10, 8, 2, 0));
    Seasons().AddMoneySupplyCount();
    At(DateTime(2026, 3, 10, 8, 59, 59));
    EXPECT_EQ(Seasons().GetMoneySupplyCount(), 2);
    EXPECT_FALSE(Seasons().IsMoneySupplyTime()) << "the daily limit";
    // One second later the count is back at 0: the supply's day turns at nine, not at midnight.
    At(DateTime(2026, 3, 10, 9, 0, 0));
    EXPECT_EQ(Seasons().GetMoneySupplyCount(), 0);
    EXPECT_TRUE(Seasons().IsMoneySupplyTime());
}

TEST_F(SeasonalSuppliesTest, TheCoinSupplyLevelsUpAndAGemTakeWithoutARowChargesNothing) {
    EXPECT_FALSE(Seasons().IsCoinSupplyOpen()) << "facility 1 below its first step";
    Seasons().OpenFacility(1);
    // Level 10 is the first entry of the facility's _level_step list, which opens the supply.
    Season().Facilitydata.Find(1)->Level = 10;
    ASSERT_TRUE(Seasons().IsCoinSupplyOpen());
    EXPECT_EQ(Seasons().GetCoinSupplyLevel(), 1);
    EXPECT_TRUE(Seasons().TakeCoinSupply());
    EXPECT_EQ(Coin(), 10);
    EXPECT_EQ(Seasons().GetCoinSupplyRemainTime(), 300);
    EXPECT_FALSE(Seasons().TakeCoinSupply());
    At(kNow + TimeSpan::FromSeconds(300));
    Data().Cash.SetValue(100);
    EXPECT_TRUE(Seasons().TakeCoinSupplyByGem());
    // Row 1 asks 24 gems: 100 - 24 = 76. Its _exp of 2 is now used up, so the level rises, the
    // count restarts and the price comes from row 2.
    EXPECT_EQ(Data().Cash.Value(), 76);
    EXPECT_EQ(Seasons().GetCoinSupplyLevel(), 2) << "two takes at level 1";
    EXPECT_EQ(Seasons().GetCoinSupplyCount(), 0);
    EXPECT_EQ(Seasons().GetCoinSupplyGemPrice(), 2);

    // Level 2 has no row any more: the take would give nothing, so no gem is taken.
    UseTable("Seasonal_Coin_Supply", "_level,_coin_count,_exp,_dia_value\n1,10,2,24\n");
    Reinit();
    // Another 300 seconds on, the same wait as after the first take. The 20 coins below are the
    // two takes of 10 at level 1.
    At(kNow + TimeSpan::FromSeconds(600));
    EXPECT_FALSE(Seasons().TakeCoinSupplyByGem());
    EXPECT_EQ(Data().Cash.Value(), 76);
    EXPECT_EQ(Coin(), 20);
}

TEST_F(SeasonalSuppliesTest, TheFreeBoxWaitsForItsRecycleAndTheDailyReset) {
    const int limit = Seasons().GetBoxAdsDailyLimit();
    ASSERT_GT(limit, 0) << "shop row 60";
    for (int i = 0; i < limit; ++i) {
        // Six minutes between takes; the last one leaves the clock at (limit - 1) * 0.1 hours past
        // noon, the time the final check subtracts. With a limit of 1 that would be noon itself,
        // and 21 hours or 75,600 seconds left.
        At(kNow + TimeSpan::FromHours(i * 0.1));
        Seasons().SetBoxAdsReceived();
    }
    EXPECT_FALSE(Seasons().IsBoxAdsTime());
    // The recycle ends before the reset at 09:00 the next day: the reset is what it waits for.
    Seasons().seasonal_free_box_recycle = 60;
    Seasons().SetBoxAdsReceived();
    const int left = Seasons().GetBoxAdsRemainTime();
    EXPECT_EQ(left,
              static_cast<int>(
                  (DateTime(2026, 3, 11, 9, 0, 0) - (kNow + TimeSpan::FromHours((limit - 1) * 0.1))).TotalSeconds()));
}

} // namespace
