#pragma once

#include "game/framework/TableRow.h"

struct Manager_InfoData {
    TABLE_ROW(Manager_InfoData, "Manager_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, comment)
    TABLE_FIELD(int, grade) // Config::E_MANAGER_GRADE
    TABLE_FIELD(int, type)  // weapon: 1 rifle, 2 machine gun, 3 bazooka
    TABLE_FIELD(int, facility_matching)
    TABLE_FIELD(IntList, promote_hurdle_level)
    TABLE_FIELD(IntList, promote_stat_up)
    TABLE_FIELD(IntList, promote_need_card_type)
    TABLE_FIELD(IntList, promote_need_card_value)
    TABLE_FIELD(IntList, promote_need_coin_value)
    TABLE_FIELD(int, max_promote)
    TABLE_FIELD(IntList, skill)
    TABLE_FIELD(IntList, skill_1_level_step)
    TABLE_FIELD(IntList, skill_2_level_step)
    TABLE_FIELD(IntList, skill_3_level_step)
};

// Stats of a grade at a level, keyed by (grade, level).
struct Manager_UpgradeData {
    TABLE_ROW(Manager_UpgradeData, "Manager_Upgrade")
    TABLE_FIELD(int, grade)
    TABLE_FIELD(int, level)
    TABLE_FIELD(int, hp)
    TABLE_FIELD(int, atk)
    TABLE_FIELD(int, levelup_need_card_value)
    TABLE_FIELD(int, levelup_need_cigarette_value)
    TABLE_FIELD(int, currency_mutiple_value)
};

// Lists hold one entry per skill level; -1 in apply_time means the whole battle, in percent/value none.
struct Manager_Skill_InfoData {
    TABLE_ROW(Manager_Skill_InfoData, "Manager_Skill_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, signature_bool)
    TABLE_FIELD(int, skill_type)   // Config::E_SKILL_TYPE
    TABLE_FIELD(int, skill_type_2) // Config::E_SKILL_TYPE
    TABLE_FIELD(int, atk_type)     // Config::E_SKILL_CAST_TYPE
    TABLE_FIELD(int, target_type)  // Config::E_SKILL_TARGET_TYPE
    TABLE_FIELD(int, target_type_2)
    TABLE_FIELD(int, skill_max_lv)
    TABLE_FIELD(IntList, apply_time)
    TABLE_FIELD(IntList, apply_time_2)
    TABLE_FIELD(FloatList, percent)
    TABLE_FIELD(FloatList, value)
    TABLE_FIELD(FloatList, value_2)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, desc)
    TABLE_FIELD(std::string, desc_short)
    TABLE_FIELD(std::string, icon)
    TABLE_FIELD(std::string, sound)
    TABLE_FIELD(std::string, sound_signiture)
};

// The recruit box by box level.
struct Manager_Recruit_InfoData {
    TABLE_ROW(Manager_Recruit_InfoData, "Manager_Recruit_Info")
    TABLE_FIELD(int, level)
    TABLE_FIELD(int, levelup_count)
    TABLE_FIELD(int, rare_percent)
    TABLE_FIELD(int, epic_percent)
    TABLE_FIELD(int, recruit_capo_value)
};

// Chances by weapon type, in percent.
struct Manager_AbilityData {
    TABLE_ROW(Manager_AbilityData, "Manager_Ability")
    TABLE_FIELD(int, type)
    TABLE_FIELD(int, critical_chance)
    TABLE_FIELD(int, evasion_chance)
};

struct Manager_Key_InfoData {
    TABLE_ROW(Manager_Key_InfoData, "Manager_Key_Info")
    TABLE_FIELD(int, level)
    TABLE_FIELD(int, levelup_merge_count)
};

struct Enemy_InfoData {
    TABLE_ROW(Enemy_InfoData, "Enemy_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, grade)
    TABLE_FIELD(int, type) // weapon type
    TABLE_FIELD(IntList, skill)
    TABLE_FIELD(std::string, prefab) // template address of the model
};

// A battle stage; the enemy lists hold one entry per slot.
struct Stage_InfoData {
    TABLE_ROW(Stage_InfoData, "Stage_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(IntList, enemy_idx)
    TABLE_FIELD(BigIntList, enemy_hp)
    TABLE_FIELD(BigIntList, enemy_atk)
    TABLE_FIELD(IntList, stage_reward_type)
    TABLE_FIELD(IntList, stage_reward_idx)
    TABLE_FIELD(IntList, stage_reward_value)
};
