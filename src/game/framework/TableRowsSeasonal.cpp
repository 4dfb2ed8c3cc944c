/*
 * Registers the columns of the seasonal event tables, using one Columns function for each row
 * struct. The theme is the centre: dates, facilities, managers, boxes and missions refer to
 * Seasonal_Theme, while step and upgrade rows are reached through the theme's balance group
 * instead. Each function fills the TableColumns object it is given and closes with the key, which
 * is one column or an ordered pair. The functions share no state and do not depend on each other's
 * order.
 */
#include "game/framework/TableRowsSeasonal.h"

void Seasonal_DateData::Columns(TableColumns<Seasonal_DateData>& c) {
    using Row = Seasonal_DateData;
    c.TABLE_COLUMN(index);
    // Resolves to the Seasonal_Theme row whose key, theme, has this value; since the date has its
    // own index, several seasons can reuse one theme.
    c.TABLE_COLUMN(theme_index).Ref("Seasonal_Theme");
    c.TABLE_COLUMN(last_manager);
    c.TABLE_COLUMN(start_date);
    c.TABLE_COLUMN(end_date);
    c.Key("_index");
}

void Seasonal_ThemeData::Columns(TableColumns<Seasonal_ThemeData>& c) {
    using Row = Seasonal_ThemeData;
    c.TABLE_COLUMN(theme);
    c.TABLE_COLUMN(start_gold);
    // Matches the group column of the step and facility upgrade tables. There it is only the first
    // half of the key, so it picks a set of rows, not one, and two themes with the same number
    // share their balancing.
    c.TABLE_COLUMN(balance_group);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.TABLE_COLUMN(tutorial_desc).Ref("Localize");
    c.TABLE_COLUMN(hud);
    c.TABLE_COLUMN(bgm);
    c.TABLE_COLUMN(entry_sfx);
    c.TABLE_COLUMN(guest_student_index);
    c.TABLE_COLUMN(milestone_method);
    c.TABLE_COLUMN(bg);
    c.TABLE_COLUMN(bar_icon_image);
    c.Key("_theme");
}

void Seasonal_StepData::Columns(TableColumns<Seasonal_StepData>& c) {
    using Row = Seasonal_StepData;
    c.TABLE_COLUMN(group);
    c.TABLE_COLUMN(step);
    c.TABLE_COLUMN(category);
    c.TABLE_COLUMN(step_target_value);
    c.TABLE_COLUMN(step_reward_type);
    c.TABLE_COLUMN(step_reward_index);
    c.TABLE_COLUMN(step_reward_value);
    c.Key("_group", "_step");
}

void Seasonal_Facility_InfoData::Columns(TableColumns<Seasonal_Facility_InfoData>& c) {
    using Row = Seasonal_Facility_InfoData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(theme_index).Ref("Seasonal_Theme");
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(prefab);
    // The facility comes first and the theme second, the reverse of the manager table below. Both
    // parts are ints, so the compiler cannot catch a swap: facility 3 in theme 1 is (3, 1), while
    // (1, 3) is facility 1 in theme 3.
    c.Key("_index", "_theme_index");
}

void Seasonal_Facility_UpgradeData::Columns(TableColumns<Seasonal_Facility_UpgradeData>& c) {
    using Row = Seasonal_Facility_UpgradeData;
    c.TABLE_COLUMN(group);
    c.TABLE_COLUMN(facility_index);
    c.TABLE_COLUMN(auto_manager_lv);
    c.TABLE_COLUMN(facility_unlock_gold);
    c.TABLE_COLUMN(base_income);
    c.TABLE_COLUMN(level_step);
    c.TABLE_COLUMN(level_step_multiple);
    c.TABLE_COLUMN(level_step_reward_type);
    c.TABLE_COLUMN(level_step_reward_index);
    c.TABLE_COLUMN(level_step_reward_value);
    c.TABLE_COLUMN(upgrade_base_gold);
    c.TABLE_COLUMN(upgrade_gold_multiple);
    c.TABLE_COLUMN(max_level);
    c.TABLE_COLUMN(base_time);
    // Here the facility is the second part, after the balance group.
    c.Key("_group", "_facility_index");
}

void Seasonal_Manager_InfoData::Columns(TableColumns<Seasonal_Manager_InfoData>& c) {
    using Row = Seasonal_Manager_InfoData;
    c.TABLE_COLUMN(theme_index).Ref("Seasonal_Theme");
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(max_level);
    c.TABLE_COLUMN(grade);
    c.TABLE_COLUMN(facility_index);
    c.TABLE_COLUMN(manager_stat_type);
    c.TABLE_COLUMN(stat_type_text);
    c.TABLE_COLUMN(auto_activate_gold);
    c.TABLE_COLUMN(icon);
    // Theme first, then manager: the same manager index can occur once under each theme.
    c.Key("_theme_index", "_index");
}

void Seasonal_Manager_UpgradeData::Columns(TableColumns<Seasonal_Manager_UpgradeData>& c) {
    using Row = Seasonal_Manager_UpgradeData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(value);
    c.TABLE_COLUMN(need_card);
    c.TABLE_COLUMN(need_bribe);
    c.Key("_index", "_level");
}

void Seasonal_Facility_EnforceData::Columns(TableColumns<Seasonal_Facility_EnforceData>& c) {
    using Row = Seasonal_Facility_EnforceData;
    c.TABLE_COLUMN(order);
    c.TABLE_COLUMN(group);
    c.TABLE_COLUMN(facility_index);
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(value);
    c.TABLE_COLUMN(need_card);
    c.TABLE_COLUMN(need_bribe);
    // The key is a separate running number, so group, facility and level do not form a key and a
    // row for them has to be found by searching.
    c.Key("_order");
}

void Seasonal_Box_RatioData::Columns(TableColumns<Seasonal_Box_RatioData>& c) {
    using Row = Seasonal_Box_RatioData;
    c.TABLE_COLUMN(theme).Ref("Seasonal_Theme");
    c.TABLE_COLUMN(box_index);
    // Points at box_index in Seasonal_Box_Type, not at this table's own box_index. Here box_index
    // is the second half of the key, so two boxes of one theme can share a type and still have
    // different contents.
    c.TABLE_COLUMN(box_type).Ref("Seasonal_Box_Type");
    c.TABLE_COLUMN(seasonal_manager_index);
    c.TABLE_COLUMN(box_ratio_type);
    c.TABLE_COLUMN(box_ratio_index);
    c.TABLE_COLUMN(box_ratio);
    c.TABLE_COLUMN(reward_count_min);
    c.TABLE_COLUMN(reward_count_max);
    c.Key("_theme", "_box_index");
}

void Seasonal_Box_TypeData::Columns(TableColumns<Seasonal_Box_TypeData>& c) {
    using Row = Seasonal_Box_TypeData;
    c.TABLE_COLUMN(box_index);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(icon);
    c.Key("_box_index");
}

void Seasonal_Coin_SupplyData::Columns(TableColumns<Seasonal_Coin_SupplyData>& c) {
    using Row = Seasonal_Coin_SupplyData;
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(coin_count);
    c.TABLE_COLUMN(exp);
    c.TABLE_COLUMN(dia_value);
    c.Key("_level");
}

void Seasonal_Mission_DataData::Columns(TableColumns<Seasonal_Mission_DataData>& c) {
    using Row = Seasonal_Mission_DataData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(theme_index).Ref("Seasonal_Theme");
    // Several missions can share one type row, which supplies the goal kind, description, shortcut
    // and icon, while the goal amount and reward stay in this table.
    c.TABLE_COLUMN(seasonal_mission_type).Ref("Seasonal_Mission_Type");
    c.TABLE_COLUMN(seasonal_object_index);
    c.TABLE_COLUMN(mission_goal);
    c.TABLE_COLUMN(mission_reward_type);
    c.TABLE_COLUMN(mission_reward_index);
    c.TABLE_COLUMN(mission_reward_value);
    // Mission first, then theme, in the same order as the facility info key.
    c.Key("_index", "_theme_index");
}

void Seasonal_Mission_TypeData::Columns(TableColumns<Seasonal_Mission_TypeData>& c) {
    using Row = Seasonal_Mission_TypeData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(goaltype);
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.TABLE_COLUMN(shortcut);
    c.TABLE_COLUMN(icon);
    c.Key("_index");
}
