/*
 * Registers the columns of the sniper mode tables: stages, weapons, upgrades, rewards and the
 * pass. Each function adds its struct's fields to the TableColumns object it receives and then
 * sets a single key, idx. The same name does not mean the same number everywhere: idx is a weapon
 * in Sniper_Info and Sniper_Upgrade, but a stage in Sniper_Stage_Info.
 */
#include "game/framework/TableRowsSniper.h"

void Sniper_Stage_InfoData::Columns(TableColumns<Sniper_Stage_InfoData>& c) {
    using Row = Sniper_Stage_InfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(enemy_value);
    c.TABLE_COLUMN(enemy_area);
    c.TABLE_COLUMN(enemy_atk);
    c.TABLE_COLUMN(enemy_hp);
    c.TABLE_COLUMN(enemy_accuracy);
    c.TABLE_COLUMN(bonus_bool);
    c.TABLE_COLUMN(stage_reward_type);
    c.TABLE_COLUMN(stage_reward_idx);
    c.TABLE_COLUMN(stage_reward_value);
    c.TABLE_COLUMN(hostage_reduced_reward);
    c.TABLE_COLUMN(prefab);
    c.Key("_idx");
}

void Sniper_InfoData::Columns(TableColumns<Sniper_InfoData>& c) {
    using Row = Sniper_InfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(grade);
    c.TABLE_COLUMN(ability_power);
    c.TABLE_COLUMN(ability_joom_speed);
    c.TABLE_COLUMN(ability_bullet_count);
    c.TABLE_COLUMN(ability_hp);
    // Refers to another row of this same table, so one weapon can require another; a loop of such
    // needs would leave none of its weapons able to open first.
    c.TABLE_COLUMN(open_need_gun_idx).Ref("Sniper_Info");
    c.TABLE_COLUMN(open_need_gem);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.TABLE_COLUMN(image);
    c.Key("_idx");
}

void Sniper_UpgradeData::Columns(TableColumns<Sniper_UpgradeData>& c) {
    using Row = Sniper_UpgradeData;
    // Uses the weapon's own index as the key, which gives a weapon at most one upgrade row. That
    // row covers all its levels through base values and factors, not one row per level.
    c.TABLE_COLUMN(idx).Ref("Sniper_Info");
    c.TABLE_COLUMN(max_level);
    c.TABLE_COLUMN(ability_power_up);
    c.TABLE_COLUMN(ability_joom_speed_up);
    c.TABLE_COLUMN(ability_hp_up);
    c.TABLE_COLUMN(cost_base);
    c.TABLE_COLUMN(cost_multiply_factor);
    c.Key("_idx");
}

void Sniper_Ability_MaxData::Columns(TableColumns<Sniper_Ability_MaxData>& c) {
    using Row = Sniper_Ability_MaxData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(grade);
    c.TABLE_COLUMN(min);
    c.TABLE_COLUMN(max);
    c.TABLE_COLUMN(total_cost);
    c.Key("_idx");
}

void Sniper_Node_UpgradeData::Columns(TableColumns<Sniper_Node_UpgradeData>& c) {
    using Row = Sniper_Node_UpgradeData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(stat_type);
    c.TABLE_COLUMN(stat_value);
    c.TABLE_COLUMN(cost_value);
    c.TABLE_COLUMN(unlock_stage_idx);
    c.Key("_idx");
}

void Sniper_RewardData::Columns(TableColumns<Sniper_RewardData>& c) {
    using Row = Sniper_RewardData;
    c.TABLE_COLUMN(idx);
    // Carries no Ref to a currency table; negative values mark boxes and would match no currency.
    c.TABLE_COLUMN(currency_id);
    c.TABLE_COLUMN(drop_value);
    c.TABLE_COLUMN(multiple_constant);
    c.Key("_idx");
}

void Sniper_PassData::Columns(TableColumns<Sniper_PassData>& c) {
    using Row = Sniper_PassData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(stage);
    c.TABLE_COLUMN(free_reward_type);
    c.TABLE_COLUMN(free_reward_index);
    c.TABLE_COLUMN(free_reward_value);
    c.TABLE_COLUMN(pre_reward_type);
    c.TABLE_COLUMN(pre_reward_index);
    c.TABLE_COLUMN(pre_reward_value);
    // The VIP fields are lists, unlike the single free and pre values above, so they have to be
    // read by position.
    c.TABLE_COLUMN(vip_reward_type);
    c.TABLE_COLUMN(vip_reward_index);
    c.TABLE_COLUMN(vip_reward_value);
    c.Key("_idx");
}
