/*
 * Sets up a small, fully known seasonal world for the tests: tables as CSV text, a fixture that
 * loads them, and short ways to the rules, the saved season and the clock. SetUp loads the tables
 * and lets the rules read them, but starts no season; a test calls Enter for that. A test that
 * swaps a table afterwards has to call Reinit before the rules see it. Tests may write to Season()
 * directly to reach a state quickly.
 */
#pragma once

#include "game/data/SeasonalData.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/world/WorldTestSupport.h"

#include <string>

namespace seasonaltest {

using CID = ConfigEnums::CurrencyID;
using RT = ConfigEnums::RewardType;

// Small seasonal tables: season 1 (theme 1, group 1) runs at the fixture's date, 2026-03-10 12:00; season 2
// (theme 2, group 2) follows. Theme 1 has two facilities, their managers, an all-income manager (103), a coin
// manager (104) and a premium manager (105) of facility 2.
inline constexpr const char* kDate = "_index,_theme_index,_last_manager,_start_date,_end_date\n"
                                     "1,1,7,2026-03-01 09:00:00,2026-03-15 09:00:00\n"
                                     "2,2,0,2026-03-17 09:00:00,2026-03-31 09:00:00\n";
// The _balance_group numbers match the _group column of the facility upgrade and enforce tables.
inline constexpr const char* kTheme =
    "_theme,_start_gold,_balance_group,_name\n1,100,1,str_seasonal_theme_name_1\n2,50,2,str_seasonal_theme_name_2\n";
// _index restarts in each theme, so a facility is identified only by theme and index together.
inline constexpr const char* kFacilityInfo = "_index,_theme_index,_name\n1,1,a\n2,1,b\n1,2,c\n";
// The level step columns are parallel lists. For facility 1, level 10 goes with multiple 2 and
// reward 1/30/5, level 25 with multiple 3 and reward 14/0/1. Facility 2 has the same steps with
// empty reward cells.
inline constexpr const char* kFacilityUpgrade =
    "_group,_facility_index,_auto_manager_lv,_facility_unlock_gold,_base_income,_level_step,_level_step_multiple,"
    "_level_step_reward_type,_level_step_reward_index,_level_step_reward_value,_upgrade_base_gold,"
    "_upgrade_gold_multiple,_max_level,_base_time\n"
    "1,1,1,100,10,10|25,2|3,1|14,30|0,5|1,100,120,600,2\n"
    "1,2,2,1000,50,10|25,2|3,,,,500,110,600,5\n"
    "2,1,1,200,20,10,2,,,,200,120,600,0\n";
// Managers 103 and 104 have facility 0 because they belong to no single facility. 102 and 105
// share facility 2, which lets a test hold two managers on one facility.
inline constexpr const char* kManagerInfo =
    "_theme_index,_index,_name,_max_level,_grade,_facility_index,_manager_stat_type,_auto_activate_gold\n"
    "1,101,m,5,1,1,1,500\n"
    "1,102,m,5,1,2,1,5000\n"
    "1,103,m,5,2,0,2,0\n"
    "1,104,m,5,1,0,4,0\n"
    "1,105,m,5,2,2,1,0\n"
    "2,201,m,5,1,1,1,100\n";
// Levels run from 1 without gaps, and each manager's last row has -1 in _need_card. The rows end
// at level 2 or 3, well before the _max_level of 5 above.
inline constexpr const char* kManagerUpgrade = "_index,_level,_value,_need_card,_need_bribe\n"
                                               "101,1,2,1,10\n101,2,3,2,20\n101,3,4,-1,0\n"
                                               "102,1,2,1,10\n102,2,3,-1,0\n"
                                               "103,1,3,1,10\n103,2,4,-1,0\n"
                                               "104,1,25,1,10\n104,2,50,-1,0\n"
                                               "105,1,2,3,40\n105,2,3,-1,0\n";
// _order runs through the whole table, while _level starts again at 1 for each facility of a
// group.
inline constexpr const char* kEnforce = "_order,_group,_facility_index,_level,_value,_need_card,_need_bribe\n"
                                        "1,1,1,1,1,5,30\n2,1,1,2,5,2,50\n3,1,1,3,9,-1,0\n"
                                        "4,1,2,1,1,1,10\n5,1,2,2,2,-1,0\n"
                                        "6,2,1,1,7,1,10\n";
// At level 1 a take gives 10 coins, a gem take costs 24, and the _exp of 2 means two takes lead to
// level 2. The last row has an _exp of 0.
inline constexpr const char* kCoinSupply = "_level,_coin_count,_exp,_dia_value\n1,10,2,24\n2,20,3,2\n3,30,0,5\n";

// Base for the seasonal tests. A derived SetUp calls this one first, adds its own tables, then
// calls Reinit if it added some, and Enter last.
class SeasonalFixture : public worldtest::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        // The world fixture must be up before any table is replaced, and Reinit must follow the
        // last one, since the rules work from what they read in Init.
        UseTable("Seasonal_Date", kDate);
        UseTable("Seasonal_Theme", kTheme);
        UseTable("Seasonal_Facility_Info", kFacilityInfo);
        UseTable("Seasonal_Facility_Upgrade", kFacilityUpgrade);
        UseTable("Seasonal_Manager_Info", kManagerInfo);
        UseTable("Seasonal_Manager_Upgrade", kManagerUpgrade);
        UseTable("Seasonal_Facility_Enforce", kEnforce);
        UseTable("Seasonal_Coin_Supply", kCoinSupply);
        Reinit();
    }

    SeasonalSystem& Seasons() { return root->SeasonalSystem(); }
    SeasonalMissionSystem& Missions() { return root->SeasonalMissionSystem(); }
    // Returns the live record, not a copy, so a write here changes what the rules see next. It is
    // looked up on each call, so tests need not hold a reference across a reload.
    SeasonalSeasonData& Season() { return Data().Seasonaldata.Curseason; }
    // The rules read their tables again.
    void Reinit() {
        Seasons().Init();
        Missions().Init();
    }
    // Sets the time outright, backwards as well as forwards; waits and daily resets are tested
    // this way without real delay.
    void At(const eng::DateTime& now) { TimeSystem::SetClock(now); }
    // Season 1 entered at the fixture's date.
    void Enter() {
        // The clock goes first because the season is chosen by date: 2026-03-10 lies between
        // season 1's start on 03-01 and its end on 03-15.
        At(kNow);
        Seasons().StartNewSeason();
    }
    // Both read 0 when the season holds no record of the currency.
    eng::BigInteger Coin() { return Seasons().GetCurrency(CID::Seasonal_Coin); }
    eng::BigInteger Money() { return Seasons().GetCurrency(CID::Seasonal_Money); }
    // An analytics parameter as text ("?" when absent).
    static std::string Param(const gametest::SentEvent& e, const std::string& key) {
        // The first parameter with the key wins. Numbers are turned into text so that tests
        // compare one kind of value; a value that is neither text nor int64_t would make std::get
        // throw.
        for (const VsParameter& p : e.parameters) {
            if (p.key == key) {
                return std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                                    : std::to_string(std::get<int64_t>(p.value));
            }
        }
        // A missing parameter thus fails a comparison with the expected text instead of passing as
        // an empty one.
        return "?";
    }
};

} // namespace seasonaltest
