/*
 * Checks how the season calendar, the saved season and the play session follow the clock. Dates
 * come from Seasonal_Date rows, and the entry state combines them with what the player has saved:
 * WAIT or ENTER without a season, CONTINUE inside one, REWARD once it has ended unclaimed. Tests
 * that replace a table call Reinit before they look at the result, and that same call also repairs
 * saved records and settings. Money, join counts and analytics events show whether a step really
 * ran or was refused.
 */
#include "SeasonalTestSupport.h"

#include "engine/base/Log.h"
#include "game/framework/TableRowsSeasonal.h"

namespace {

using namespace seasonaltest;
using State = SeasonalSystem::E_ENTRY_STATE;
using eng::DateTime;

class SeasonalCalendarTest : public SeasonalFixture {};

// Row 3 overlaps row 2; rows 4 and 5 start together; row 6 has an end that does not parse.
constexpr const char* kCalendar = "_index,_theme_index,_last_manager,_start_date,_end_date\n"
                                  "1,1,0,2026-04-01 09:00:00,2026-04-15 09:00:00\n"
                                  "2,2,0,2026-04-17 09:00:00,2026-05-01 09:00:00\n"
                                  "3,1,0,2026-04-20 09:00:00,2026-05-04 09:00:00\n"
                                  "4,2,0,2026-06-01 09:00:00,2026-06-15 09:00:00\n"
                                  "5,1,0,2026-06-01 09:00:00,2026-06-20 09:00:00\n"
                                  "6,1,0,2026-07-01 09:00:00,2026/07/15 09:00\n";

TEST_F(SeasonalCalendarTest, ActiveAndNextSeasonsFollowTheRowsInOrder) {
    UseTable("Seasonal_Date", kCalendar);
    Reinit();
    struct Case {
        const char* label;
        DateTime now;
        int active;
        // 0 stands for no season, for the active one as well as for a missing next one, which
        // comes back as null.
        int next;
        int64_t activeLeft; // seconds
        int64_t nextLeft;
    };
    // A start belongs to its season and an end does not. On 25 April rows 2 and 3 both cover the
    // date: row 2 comes first and has 6 days left, while row 3 has already started and so is not
    // next, which leaves row 4 on 1 June, 37 days away.
    const Case cases[] = {
        {"before everything", DateTime(2026, 3, 31, 9, 0, 0), 0, 1, 0, 86400},
        {"at a start: running", DateTime(2026, 4, 1, 9, 0, 0), 1, 2, 14 * 86400, 16 * 86400},
        {"a second before the end", DateTime(2026, 4, 15, 8, 59, 59), 1, 2, 1, 2 * 86400 + 1},
        {"at the end: neither running nor next", DateTime(2026, 4, 15, 9, 0, 0), 0, 2, 0, 2 * 86400},
        {"overlap: the first row wins", DateTime(2026, 4, 25, 9, 0, 0), 2, 4, 6 * 86400, 37 * 86400},
        {"equal future starts: the first row", DateTime(2026, 5, 10, 9, 0, 0), 0, 4, 0, 22 * 86400},
        {"an unparsable row is never running", DateTime(2026, 7, 5, 9, 0, 0), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        At(c.now);
        EXPECT_EQ(Seasons().GetActiveSeasonIdx(), c.active);
        const Seasonal_DateData* next = Seasons().GetNextSeasonInfo();
        EXPECT_EQ(next != nullptr ? next->_index : 0, c.next);
        EXPECT_EQ(static_cast<int64_t>(Seasons().GetActiveRemainTime().TotalSeconds()), c.activeLeft);
        EXPECT_EQ(static_cast<int64_t>(Seasons().GetNextStartRemainTime().TotalSeconds()), c.nextLeft);
        // The loop never enters a season, so the state depends on the calendar alone.
        EXPECT_EQ(Seasons().GetEntryState(), c.active != 0 ? State::ENTER : State::WAIT);
    }
    // MinValue marks a date that cannot be had, be it an unparsable cell (row 6) or a row that
    // does not exist (99).
    EXPECT_EQ(Seasons().GetEndDate(6), DateTime::MinValue());
    EXPECT_EQ(Seasons().GetStartDate(99), DateTime::MinValue());
}

TEST_F(SeasonalCalendarTest, ASeasonWalksFromEnterToRewardToEnterAgain) {
    At(kNow);
    EXPECT_EQ(Seasons().GetEntryState(), State::ENTER);
    Seasons().StartNewSeason();
    EXPECT_EQ(Season().Seasonidx, 1);
    EXPECT_EQ(Season().Themeidx, 1);
    EXPECT_EQ(Money(), 100) << "the theme's start money";
    EXPECT_EQ(Data().Seasonaldata.Joincount, 1);
    EXPECT_EQ(Seasons().GetEntryState(), State::CONTINUE);
    const std::vector<gametest::SentEvent> start = analytics.EventsNamed("m_seasonal_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(Param(start[0], "event"), "1");
    EXPECT_EQ(Param(start[0], "count"), "1");

    // Entering the running season again would wipe it: nothing happens.
    Seasons().AddCurrency(CID::Seasonal_Money, 50);
    // The balance is now 100 + 50 = 150, so a wipe would show as the start money of 100.
    Seasons().StartNewSeason();
    EXPECT_EQ(Money(), 150);
    EXPECT_EQ(Data().Seasonaldata.Joincount, 1);

    // The season's row is removed: it counts as ended, its reward waits.
    UseTable("Seasonal_Date", "_index,_theme_index,_last_manager,_start_date,_end_date\n"
                              "2,2,0,2026-03-01 09:00:00,2026-03-31 09:00:00\n");
    Reinit();
    EXPECT_TRUE(Seasons().IsCurSeasonEnded());
    // Row 2 is running at this moment, yet the state is not ENTER: the unclaimed reward of the
    // ended season comes first.
    EXPECT_EQ(Seasons().GetEntryState(), State::REWARD);
    Seasons().SetRewardReceived();
    EXPECT_TRUE(Season().Isrewardreceived);
    ASSERT_EQ(analytics.EventsNamed("m_seasonal_end").size(), 1u);
    EXPECT_EQ(Seasons().GetEntryState(), State::ENTER);

    Seasons().StartNewSeason();
    EXPECT_EQ(Season().Seasonidx, 2);
    EXPECT_EQ(Money(), 50);
    // Starting season 2 moves the old season to Prevseason with its 150 money intact, while the
    // new one begins with theme 2's own 50.
    EXPECT_EQ(Data().Seasonaldata.Prevseason.Seasonidx, 1);
    EXPECT_EQ(Data().Seasonaldata.Prevseason.Currency.Find(29)->Value.Value(), 150);
    EXPECT_EQ(Data().Seasonaldata.Joincount, 2);
}

TEST_F(SeasonalCalendarTest, InitRepairsTheSavedSeasonAndItsSettings) {
    Enter();
    SeasonalManagerData& manager = Season().Managerdata[101];
    // Level 0 with two cards is repaired by spending one card on the opening, which gives level 1
    // with one card left.
    manager = {101, 0, 2, {}};
    SeasonalFacilityData& facility = Season().Facilitydata[1];
    // This facility is open at level 3 but has no enforcement level, so it is raised to 1.
    // Facility 2 below has cards but level 0 and must stay as it is.
    facility = {1, 3, 0, 0, false};
    Season().Facilitydata[2] = {2, 0, 0, 4, false};
    // Cells that would break the rules: a ratio of 0, a negative time, a huge ratio.
    UseTable("Define", "_index,_value,_ratio\n"
                       "seasonal_offline_reward_gold,53,100\n"
                       "coin_gem_cost,3,0\n"
                       "seasonal_offline_reward_max_time,-5,1\n"
                       "facility_card_gem_cost,-50,1\n"
                       "seasonal_money_supply_daily_limit,7,1\n");
    eng::ScopedLogCapture log;
    // The capture begins after the table swap, so the warnings counted below are those raised
    // while Reinit reads the settings and repairs the save.
    Reinit();
    EXPECT_EQ(Season().Managerdata.Find(101)->Level, 1);
    EXPECT_EQ(Season().Managerdata.Find(101)->Cardcount, 1);
    EXPECT_EQ(Season().Facilitydata.Find(1)->Enforcelevel, 1);
    EXPECT_EQ(Season().Facilitydata.Find(2)->Enforcelevel, 0) << "not opened: left alone";
    // As a float, 0.53 lies just under its true value, so multiplying by 100 and cutting the
    // fraction would give 52.
    EXPECT_EQ(Seasons().offline_reward_percent, 53) << "integers, not 52";
    EXPECT_FLOAT_EQ(Seasons().coin_gem_cost, 1.f);
    EXPECT_EQ(Seasons().seasonal_offline_reward_max_time, 7200);
    EXPECT_FLOAT_EQ(Seasons().facility_card_gem_cost, 50.f);
    EXPECT_EQ(Seasons().seasonal_money_supply_daily_limit, 7);
    EXPECT_EQ(Seasons().manager_type4_coin_cooltime, 1800) << "a missing row takes the fallback";
    // Three cells are unusable: the ratio of 0, the -5 and the -50. The rows absent from the table
    // add no warning.
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
}

TEST_F(SeasonalCalendarTest, PlaySessionsCountWholeSecondsOnce) {
    Seasons().StartPlaySession();
    EXPECT_FALSE(Seasons().IsInPlaySession()) << "no season yet";
    Enter();
    Seasons().StartPlaySession();
    Seasons().StartPlaySession();
    // The second start and the second end are both ignored. 12.7 s count as 12, and the time is
    // added to the saved total once, not as 24.
    clock.Advance(12.7);
    EXPECT_EQ(Seasons().GetPlayTime(), 12);
    Seasons().EndPlaySession();
    Seasons().EndPlaySession();
    EXPECT_EQ(Season().Playtime, 12);
    EXPECT_EQ(analytics.EventsNamed("m_seasonal_enter").size(), 1u);
    const std::vector<gametest::SentEvent> exits = analytics.EventsNamed("m_seasonal_exit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(Param(exits[0], "time"), "12");
    // No facility is automated and no manager is opened, so both lists hold only zeros.
    EXPECT_EQ(Param(exits[0], "facility_auto"), "0,0");
    EXPECT_EQ(Param(exits[0], "manager_lv"), "0,0,0,0,0");
}

TEST_F(SeasonalCalendarTest, TheDailyResetIsTheNextNineOClock) {
    // The reset lies strictly after the given time: at exactly 9:00 it is already tomorrow's, and
    // late on 31 December it rolls into the new year.
    EXPECT_EQ(SeasonalSystem::GetNextDailyResetTime(DateTime(2026, 3, 10, 8, 59, 59)), DateTime(2026, 3, 10, 9, 0, 0));
    EXPECT_EQ(SeasonalSystem::GetNextDailyResetTime(DateTime(2026, 3, 10, 9, 0, 0)), DateTime(2026, 3, 11, 9, 0, 0));
    EXPECT_EQ(SeasonalSystem::GetNextDailyResetTime(DateTime(2026, 12, 31, 23, 0, 0)), DateTime(2027, 1, 1, 9, 0, 0));
}

} // namespace
