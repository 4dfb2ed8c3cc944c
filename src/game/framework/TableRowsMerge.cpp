/*
 * Registers the columns of the merge tables, with one Columns function for each row struct. A
 * function gets the TableColumns object by reference, adds the struct's fields one by one, chains
 * Ref to those whose value points into another table, and ends by naming the key. Nothing is
 * returned or kept here; the whole result lies in c. Ref takes the table name given to TABLE_ROW
 * in the header, and Key takes field names with a leading underscore, so renaming a table or field
 * means changing these strings too.
 */
#include "game/framework/TableRowsMerge.h"

void Merge_Item_InfoData::Columns(TableColumns<Merge_Item_InfoData>& c) {
    using Row = Merge_Item_InfoData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(type);
    // Points back into this same table, so items form chains: 1 to 2 to 3, then -1. The -1 ends
    // the chain and is no row to look up.
    c.TABLE_COLUMN(merge_next_idx).Ref("Merge_Item_Info");
    c.TABLE_COLUMN(value);
    c.TABLE_COLUMN(find_gem_value);
    c.TABLE_COLUMN(eyes_reward_value);
    c.TABLE_COLUMN(appearance_quest);
    c.TABLE_COLUMN(appearance_level);
    c.TABLE_COLUMN(bestiary_unlock);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.TABLE_COLUMN(icon);
    c.Key("_index");
}

void Merge_Unlock_InfoData::Columns(TableColumns<Merge_Unlock_InfoData>& c) {
    using Row = Merge_Unlock_InfoData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.TABLE_COLUMN(image);
    c.Key("_index");
}

void Merge_LevelData::Columns(TableColumns<Merge_LevelData>& c) {
    using Row = Merge_LevelData;
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(level_up_need_gauge);
    c.TABLE_COLUMN(reward_gauge_value);
    c.TABLE_COLUMN(reward_type);
    // Has no Ref, unlike the item indices above; an entry is read beside the reward_type at the
    // same position.
    c.TABLE_COLUMN(reward_idx);
    c.Key("_level");
}

void Merge_MissionData::Columns(TableColumns<Merge_MissionData>& c) {
    using Row = Merge_MissionData;
    c.TABLE_COLUMN(idx);
    // The special values 0 and -1 are not item rows, so test for them before following this
    // reference.
    c.TABLE_COLUMN(mission_need_creature_idx).Ref("Merge_Item_Info");
    c.TABLE_COLUMN(mission_need_creature_value);
    c.TABLE_COLUMN(mission_need_creature_2_idx).Ref("Merge_Item_Info");
    c.TABLE_COLUMN(mission_need_creature_2_value);
    c.TABLE_COLUMN(mission_eyes_reward_value);
    c.Key("_idx");
}

void Merge_QuestData::Columns(TableColumns<Merge_QuestData>& c) {
    using Row = Merge_QuestData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(quest_slot);
    c.TABLE_COLUMN(quest_title).Ref("Localize");
    c.TABLE_COLUMN(quest_type);
    c.TABLE_COLUMN(quest_target);
    c.TABLE_COLUMN(quest_value);
    c.TABLE_COLUMN(reward_type);
    c.TABLE_COLUMN(reward_idx);
    c.TABLE_COLUMN(reward_value);
    // Both parts are needed to name a row: (5, 1) and (5, 2) are two slots of the same quest step.
    c.Key("_idx", "_quest_slot");
}

void Merge_Item_ShopData::Columns(TableColumns<Merge_Item_ShopData>& c) {
    using Row = Merge_Item_ShopData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(reward_type);
    c.TABLE_COLUMN(reward_index);
    c.TABLE_COLUMN(reward_value);
    c.TABLE_COLUMN(gem_price);
    c.TABLE_COLUMN(unlock_level);
    c.TABLE_COLUMN(daily_limit);
    c.TABLE_COLUMN(weekly_limit);
    c.Key("_index");
}

void Spawner_InfoData::Columns(TableColumns<Spawner_InfoData>& c) {
    using Row = Spawner_InfoData;
    // Key and reference at once: a spawner is itself a merge item and shares that item's index.
    c.TABLE_COLUMN(idx).Ref("Merge_Item_Info");
    c.TABLE_COLUMN(spawner_level);
    c.TABLE_COLUMN(spawner_type);
    c.TABLE_COLUMN(recharge_meat_need_value);
    c.TABLE_COLUMN(recharge_meat_reward);
    c.TABLE_COLUMN(recharge_ad_reward);
    c.TABLE_COLUMN(recharge_gem_reward);
    // The field is a list, so the reference concerns its entries, not one single index.
    c.TABLE_COLUMN(spawner_tap_creature_idx).Ref("Merge_Item_Info");
    c.TABLE_COLUMN(spawner_tap_creature_percent);
    c.Key("_idx");
}

void Spawner_ShopData::Columns(TableColumns<Spawner_ShopData>& c) {
    using Row = Spawner_ShopData;
    c.TABLE_COLUMN(idx).Ref("Merge_Item_Info");
    c.TABLE_COLUMN(spawner_name).Ref("Localize");
    c.TABLE_COLUMN(spawner_level);
    c.TABLE_COLUMN(need_merge_quest);
    c.TABLE_COLUMN(need_currency_type);
    c.TABLE_COLUMN(need_currency_idx);
    c.TABLE_COLUMN(need_currency_value);
    c.Key("_idx");
}

void Trade_InfoData::Columns(TableColumns<Trade_InfoData>& c) {
    using Row = Trade_InfoData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(unlock_merge_level);
    c.TABLE_COLUMN(reward_type);
    c.TABLE_COLUMN(reward_index);
    c.TABLE_COLUMN(reward_value);
    c.TABLE_COLUMN(gem);
    c.Key("_index");
}
