/*
 * Declares the row structs of the seasonal event tables and ties each to its table name. A
 * season's date row leads to a theme, and the theme leads on to facilities, managers, boxes and
 * missions by its own number and to steps and upgrades by its balance group. Amounts that can
 * outgrow an int are eng::BigInteger, while indices, levels and card counts stay int. Rewards
 * spread over several lists are read by position, so those lists must keep equal lengths.
 */
#pragma once

#include "game/framework/TableRow.h"

// A season's dates as "yyyy-MM-dd HH:mm:ss".
struct Seasonal_DateData {
    // With the largest unit first and fixed widths, two such strings sort as text in time order.
    // That rests on the leading zeros: "09" sorts before "10", but "9" would sort after it. The
    // text holds no time zone.
    TABLE_ROW(Seasonal_DateData, "Seasonal_Date")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, theme_index)
    TABLE_FIELD(int, last_manager)
    TABLE_FIELD(std::string, start_date)
    TABLE_FIELD(std::string, end_date)
};

// The name, desc and tutorial_desc strings are references into Localize, not the text to show.
struct Seasonal_ThemeData {
    TABLE_ROW(Seasonal_ThemeData, "Seasonal_Theme")
    TABLE_FIELD(int, theme)
    TABLE_FIELD(int, start_gold)
    TABLE_FIELD(int, balance_group)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, desc)
    TABLE_FIELD(std::string, tutorial_desc)
    TABLE_FIELD(std::string, hud)
    TABLE_FIELD(std::string, bgm)
    TABLE_FIELD(std::string, entry_sfx)
    TABLE_FIELD(int, guest_student_index)
    TABLE_FIELD(int, milestone_method)
    TABLE_FIELD(std::string, bg)
    TABLE_FIELD(std::string, bar_icon_image)
};

// Score steps, keyed by (balance group, step).
struct Seasonal_StepData {
    // The target and reward amounts are BigInteger because a 32-bit int ends at 2147483647;
    // converting them to int would lose larger values.
    TABLE_ROW(Seasonal_StepData, "Seasonal_Step")
    TABLE_FIELD(int, group)
    TABLE_FIELD(int, step)
    TABLE_FIELD(int, category)
    TABLE_FIELD(eng::BigInteger, step_target_value)
    TABLE_FIELD(int, step_reward_type)
    TABLE_FIELD(int, step_reward_index)
    TABLE_FIELD(eng::BigInteger, step_reward_value)
};

// Keyed by (facility, theme).
struct Seasonal_Facility_InfoData {
    TABLE_ROW(Seasonal_Facility_InfoData, "Seasonal_Facility_Info")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, theme_index)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, prefab) // stage template address
};

// Keyed by (balance group, facility).
struct Seasonal_Facility_UpgradeData {
    // The five level_step lists run in parallel. With level_step {25, 50} and level_step_multiple
    // {2, 3}, position 1 means level 50, multiple 3 and the reward type, index and value at
    // position 1. A shorter list would leave a step without its partner.
    TABLE_ROW(Seasonal_Facility_UpgradeData, "Seasonal_Facility_Upgrade")
    TABLE_FIELD(int, group)
    TABLE_FIELD(int, facility_index)
    TABLE_FIELD(int, auto_manager_lv)
    TABLE_FIELD(eng::BigInteger, facility_unlock_gold)
    TABLE_FIELD(eng::BigInteger, base_income)
    TABLE_FIELD(IntList, level_step)
    TABLE_FIELD(IntList, level_step_multiple)
    TABLE_FIELD(IntList, level_step_reward_type)
    TABLE_FIELD(IntList, level_step_reward_index)
    TABLE_FIELD(IntList, level_step_reward_value)
    TABLE_FIELD(eng::BigInteger, upgrade_base_gold)
    TABLE_FIELD(eng::BigInteger, upgrade_gold_multiple)
    TABLE_FIELD(int, max_level)
    TABLE_FIELD(int, base_time) // seconds
};

// Keyed by (theme, manager).
struct Seasonal_Manager_InfoData {
    // facility_index and theme_index together have the shape of a Seasonal_Facility_Info key, but
    // that key wants the facility first.
    TABLE_ROW(Seasonal_Manager_InfoData, "Seasonal_Manager_Info")
    TABLE_FIELD(int, theme_index)
    TABLE_FIELD(int, index)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(int, max_level)
    TABLE_FIELD(int, grade)
    TABLE_FIELD(int, facility_index)
    TABLE_FIELD(int, manager_stat_type) // Config::E_SEASONAL_MANAGER_STAT
    TABLE_FIELD(std::string, stat_type_text)
    TABLE_FIELD(eng::BigInteger, auto_activate_gold)
    TABLE_FIELD(std::string, icon)
};

// Searched first-match in table order by manager and level.
struct Seasonal_Manager_UpgradeData {
    // Check the sign of need_card before comparing: at the last level a test such as cards >=
    // need_card holds even with 0 cards, since 0 >= -1. If two rows carried the same manager and
    // level, the earlier one would win.
    TABLE_ROW(Seasonal_Manager_UpgradeData, "Seasonal_Manager_Upgrade")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, level)
    TABLE_FIELD(eng::BigInteger, value)
    TABLE_FIELD(int, need_card) // negative: the last level
    TABLE_FIELD(int, need_bribe)
};

// Searched first-match in table order by group, facility and level.
struct Seasonal_Facility_EnforceData {
    // Row order matters here: if group 1, facility 2, level 3 stood in two rows, the one nearer
    // the top would be used, so moving rows can change the result.
    TABLE_ROW(Seasonal_Facility_EnforceData, "Seasonal_Facility_Enforce")
    TABLE_FIELD(int, order)
    TABLE_FIELD(int, group)
    TABLE_FIELD(int, facility_index)
    TABLE_FIELD(int, level)
    TABLE_FIELD(eng::BigInteger, value)
    TABLE_FIELD(int, need_card)
    TABLE_FIELD(int, need_bribe)
};

// Keyed by (theme, box); the ratio lists hold one entry per reward slot.
struct Seasonal_Box_RatioData {
    // One slot takes the same position from all six lists. With reward_count_min {1, 2} and
    // reward_count_max {3, 2}, slot 0 has the range 1 to 3 and slot 1 is fixed at 2. A minimum
    // must not exceed its maximum.
    TABLE_ROW(Seasonal_Box_RatioData, "Seasonal_Box_Ratio")
    TABLE_FIELD(int, theme)
    TABLE_FIELD(int, box_index)
    TABLE_FIELD(int, box_type)
    TABLE_FIELD(IntList, seasonal_manager_index)
    TABLE_FIELD(IntList, box_ratio_type)
    TABLE_FIELD(IntList, box_ratio_index)
    TABLE_FIELD(IntList, box_ratio)
    TABLE_FIELD(IntList, reward_count_min)
    TABLE_FIELD(IntList, reward_count_max)
};

// The icon's name ends in the box kind: Box_Free, Box_Nor, Box_Rare, Box_Pre.
struct Seasonal_Box_TypeData {
    // The icon string therefore carries data as well as a picture: giving a box a different icon
    // also changes the kind its name tells.
    TABLE_ROW(Seasonal_Box_TypeData, "Seasonal_Box_Type")
    TABLE_FIELD(int, box_index)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, icon)
};

// Keyed by level alone, with no theme or balance group, so these rows are not divided by season.
struct Seasonal_Coin_SupplyData {
    TABLE_ROW(Seasonal_Coin_SupplyData, "Seasonal_Coin_Supply")
    TABLE_FIELD(int, level)
    TABLE_FIELD(int, coin_count)
    TABLE_FIELD(int, exp)
    TABLE_FIELD(eng::BigInteger, dia_value)
};

// Keyed by (mission, theme).
struct Seasonal_Mission_DataData {
    // seasonal_mission_type is both an enum value and a reference to the Seasonal_Mission_Type row
    // with that index, so the enum numbers and that table's indices must stay in step.
    TABLE_ROW(Seasonal_Mission_DataData, "Seasonal_Mission_Data")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, theme_index)
    TABLE_FIELD(int, seasonal_mission_type) // Config::E_SEASONAL_MISSION_TYPE
    TABLE_FIELD(int, seasonal_object_index)
    TABLE_FIELD(eng::BigInteger, mission_goal)
    TABLE_FIELD(int, mission_reward_type)
    TABLE_FIELD(int, mission_reward_index)
    TABLE_FIELD(eng::BigInteger, mission_reward_value)
};

struct Seasonal_Mission_TypeData {
    TABLE_ROW(Seasonal_Mission_TypeData, "Seasonal_Mission_Type")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, goaltype) // Config::E_SEASONAL_MISSION_GOAL
    TABLE_FIELD(std::string, desc)
    TABLE_FIELD(std::string, shortcut)
    TABLE_FIELD(std::string, icon)
};
