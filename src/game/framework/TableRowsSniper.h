/*
 * Declares the row structs of the sniper mode tables. Weapon rows hold the base abilities, and the
 * upgrade row with the same idx holds their growth and cost. Stage rows carry the enemy and reward
 * lists, while the remaining structs cover ability ranges, node upgrades, drops and the pass.
 * Abilities and factors are floats; most costs are ints.
 */
#pragma once

#include "game/framework/TableRow.h"

// Enemy lists: element 0 for normal enemies, 1 for the boss.
struct Sniper_Stage_InfoData {
    // With enemy_hp {100, 900}, a normal enemy has 100 and the boss 900. Reading element 1 needs a
    // list of at least two entries. The stage_reward lists follow another rule: there a position
    // is one reward, not an enemy kind.
    TABLE_ROW(Sniper_Stage_InfoData, "Sniper_Stage_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(IntList, enemy_value)
    TABLE_FIELD(IntList, enemy_area)
    TABLE_FIELD(IntList, enemy_atk)
    TABLE_FIELD(IntList, enemy_hp)
    TABLE_FIELD(int, enemy_accuracy)
    TABLE_FIELD(int, bonus_bool)
    TABLE_FIELD(IntList, stage_reward_type)
    TABLE_FIELD(IntList, stage_reward_idx)
    TABLE_FIELD(IntList, stage_reward_value)
    TABLE_FIELD(int, hostage_reduced_reward)
    TABLE_FIELD(std::string, prefab)
};

struct Sniper_InfoData {
    TABLE_ROW(Sniper_InfoData, "Sniper_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, grade)
    TABLE_FIELD(float, ability_power)
    TABLE_FIELD(float, ability_joom_speed)
    TABLE_FIELD(float, ability_bullet_count)
    TABLE_FIELD(float, ability_hp)
    TABLE_FIELD(int, open_need_gun_idx)
    TABLE_FIELD(int, open_need_gem)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, desc)
    TABLE_FIELD(std::string, image)
};

// By weapon index.
struct Sniper_UpgradeData {
    // The growth fields cover power, joom speed and hp; ability_bullet_count in Sniper_Info has no
    // counterpart here. cost_multiply_factor is a float while cost_base is an int, so a computed
    // cost has to be turned back into a whole number.
    TABLE_ROW(Sniper_UpgradeData, "Sniper_Upgrade")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, max_level)
    TABLE_FIELD(float, ability_power_up)
    TABLE_FIELD(float, ability_joom_speed_up)
    TABLE_FIELD(float, ability_hp_up)
    TABLE_FIELD(int, cost_base)
    TABLE_FIELD(float, cost_multiply_factor)
};

struct Sniper_Ability_MaxData {
    TABLE_ROW(Sniper_Ability_MaxData, "Sniper_Ability_Max")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, grade)
    TABLE_FIELD(float, min)
    TABLE_FIELD(float, max)
    TABLE_FIELD(int, total_cost)
};

struct Sniper_Node_UpgradeData {
    TABLE_ROW(Sniper_Node_UpgradeData, "Sniper_Node_Upgrade")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, stat_type)
    TABLE_FIELD(float, stat_value)
    TABLE_FIELD(int, cost_value)
    TABLE_FIELD(int, unlock_stage_idx)
};

// A negative currency marks a weapon-part box.
struct Sniper_RewardData {
    // Look at the sign of currency_id before using it to find a currency.
    TABLE_ROW(Sniper_RewardData, "Sniper_Reward")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, currency_id)
    TABLE_FIELD(int, drop_value)
    TABLE_FIELD(float, multiple_constant)
};

// One pass step: a free and a premium reward, several VIP rewards.
struct Sniper_PassData {
    // VIP reward i takes entry i from all three vip lists, so they must match in length; an empty
    // set means a step with no VIP reward.
    TABLE_ROW(Sniper_PassData, "Sniper_Pass")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, stage)
    TABLE_FIELD(int, free_reward_type)
    TABLE_FIELD(int, free_reward_index)
    TABLE_FIELD(int, free_reward_value)
    TABLE_FIELD(int, pre_reward_type)
    TABLE_FIELD(int, pre_reward_index)
    TABLE_FIELD(int, pre_reward_value)
    TABLE_FIELD(IntList, vip_reward_type)
    TABLE_FIELD(IntList, vip_reward_index)
    TABLE_FIELD(IntList, vip_reward_value)
};
