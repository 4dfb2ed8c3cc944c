/*
 * Lists the columns of the manager, enemy and battle stage tables. Managers and enemies refer to
 * the shared skill table, stages refer to enemies, and names and descriptions refer to Localize.
 * These marks are data for TableChecker, which compares the cells with the keys of the named
 * table. Most of the keys are a single column; Manager_Upgrade uses a pair.
 */
#include "game/framework/TableRowsManager.h"

void Manager_InfoData::Columns(TableColumns<Manager_InfoData>& c) {
    using Row = Manager_InfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(comment).Ref("Localize");
    c.TABLE_COLUMN(grade);
    c.TABLE_COLUMN(type);
    // In an int reference 0 or a negative number means no facility and passes the reference check.
    c.TABLE_COLUMN(facility_matching).Ref("Facility_Info");
    c.TABLE_COLUMN(promote_hurdle_level);
    c.TABLE_COLUMN(promote_stat_up);
    c.TABLE_COLUMN(promote_need_card_type);
    c.TABLE_COLUMN(promote_need_card_value);
    c.TABLE_COLUMN(promote_need_coin_value);
    c.TABLE_COLUMN(max_promote);
    // A list reference is checked entry by entry: "3|0|5" looks up 3 and 5 and skips 0.
    c.TABLE_COLUMN(skill).Ref("Manager_Skill_Info");
    c.TABLE_COLUMN(skill_1_level_step);
    c.TABLE_COLUMN(skill_2_level_step);
    c.TABLE_COLUMN(skill_3_level_step);
    c.Key("_idx");
}

void Manager_UpgradeData::Columns(TableColumns<Manager_UpgradeData>& c) {
    using Row = Manager_UpgradeData;
    c.TABLE_COLUMN(grade);
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(hp);
    c.TABLE_COLUMN(atk);
    c.TABLE_COLUMN(levelup_need_card_value);
    c.TABLE_COLUMN(levelup_need_cigarette_value);
    c.TABLE_COLUMN(currency_mutiple_value);
    // A grade repeats for its levels and a level for the grades, so it takes both columns to name
    // one row.
    c.Key("_grade", "_level");
}

void Manager_Skill_InfoData::Columns(TableColumns<Manager_Skill_InfoData>& c) {
    using Row = Manager_Skill_InfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(signature_bool);
    c.TABLE_COLUMN(skill_type);
    c.TABLE_COLUMN(skill_type_2);
    c.TABLE_COLUMN(atk_type);
    c.TABLE_COLUMN(target_type);
    c.TABLE_COLUMN(target_type_2);
    c.TABLE_COLUMN(skill_max_lv);
    c.TABLE_COLUMN(apply_time);
    c.TABLE_COLUMN(apply_time_2);
    // percent and the two value columns are float lists, so "0.5|1" is valid here, while the
    // apply_time columns take whole numbers.
    c.TABLE_COLUMN(percent);
    c.TABLE_COLUMN(value);
    c.TABLE_COLUMN(value_2);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.TABLE_COLUMN(desc_short).Ref("Localize");
    c.TABLE_COLUMN(icon);
    c.TABLE_COLUMN(sound);
    c.TABLE_COLUMN(sound_signiture);
    c.Key("_idx");
}

void Manager_Recruit_InfoData::Columns(TableColumns<Manager_Recruit_InfoData>& c) {
    using Row = Manager_Recruit_InfoData;
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(levelup_count);
    c.TABLE_COLUMN(rare_percent);
    c.TABLE_COLUMN(epic_percent);
    c.TABLE_COLUMN(recruit_capo_value);
    c.Key("_level");
}

void Manager_AbilityData::Columns(TableColumns<Manager_AbilityData>& c) {
    using Row = Manager_AbilityData;
    c.TABLE_COLUMN(type);
    c.TABLE_COLUMN(critical_chance);
    c.TABLE_COLUMN(evasion_chance);
    c.Key("_type");
}

void Manager_Key_InfoData::Columns(TableColumns<Manager_Key_InfoData>& c) {
    using Row = Manager_Key_InfoData;
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(levelup_merge_count);
    c.Key("_level");
}

void Enemy_InfoData::Columns(TableColumns<Enemy_InfoData>& c) {
    using Row = Enemy_InfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(grade);
    c.TABLE_COLUMN(type);
    // Enemies draw on the same skill table as managers, so changing a skill's _idx affects both.
    c.TABLE_COLUMN(skill).Ref("Manager_Skill_Info");
    c.TABLE_COLUMN(prefab);
    c.Key("_idx");
}

void Stage_InfoData::Columns(TableColumns<Stage_InfoData>& c) {
    using Row = Stage_InfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(enemy_idx).Ref("Enemy_Info");
    // Runs parallel to _enemy_idx by slot. The entries are big integers, so they aren't bound to
    // the int range, and a broken entry keeps its position and doesn't shift the later slots.
    c.TABLE_COLUMN(enemy_hp);
    c.TABLE_COLUMN(enemy_atk);
    c.TABLE_COLUMN(stage_reward_type);
    // Carries no Ref, so the reference check passes over the reward indices.
    c.TABLE_COLUMN(stage_reward_idx);
    c.TABLE_COLUMN(stage_reward_value);
    c.Key("_idx");
}
