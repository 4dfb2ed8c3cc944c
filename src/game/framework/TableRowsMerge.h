/*
 * Declares the row structs of the merge tables, each binding a struct to its table name through
 * TABLE_ROW and listing typed fields. The matching Columns functions in the .cpp register the same
 * fields, so a field added here needs a line there as well. Many ints carry special values such as
 * -1 or 0, which have to be tested before the number is used as an index or limit.
 */
#pragma once

#include "game/framework/TableRow.h"

// The hub of the merge tables: missions, spawners and the spawner shop refer to these rows by
// index, and merge_next_idx links the rows to each other.
struct Merge_Item_InfoData {
    TABLE_ROW(Merge_Item_InfoData, "Merge_Item_Info")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, level)
    TABLE_FIELD(int, type)           // Config::E_MERGE_ITEM_TYPE
    TABLE_FIELD(int, merge_next_idx) // -1: none
    TABLE_FIELD(int, value)
    TABLE_FIELD(int, find_gem_value)
    TABLE_FIELD(int, eyes_reward_value)
    TABLE_FIELD(int, appearance_quest)
    TABLE_FIELD(int, appearance_level)
    TABLE_FIELD(int, bestiary_unlock)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, desc)
    TABLE_FIELD(std::string, icon)
};

struct Merge_Unlock_InfoData {
    TABLE_ROW(Merge_Unlock_InfoData, "Merge_Unlock_Info")
    TABLE_FIELD(int, index)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, desc)
    TABLE_FIELD(std::string, image)
};

// The reward steps of a merge level: parallel lists, the last entry the level-end reward.
struct Merge_LevelData {
    // One position across the three lists is one step. With gauge values {10, 20, 30}, position 1
    // pairs gauge 20 with reward_type[1] and reward_idx[1], and position 2 is the level-end
    // reward, so the lists must have equal length.
    TABLE_ROW(Merge_LevelData, "Merge_Level")
    TABLE_FIELD(int, level)
    TABLE_FIELD(int, level_up_need_gauge)
    TABLE_FIELD(IntList, reward_gauge_value)
    TABLE_FIELD(IntList, reward_type)
    TABLE_FIELD(IntList, reward_idx)
};

// Need index 0 = empty slot, -1 = drawn at random.
struct Merge_MissionData {
    // A mission with a single need has 0 in one of its two index fields, and the value beside that
    // 0 then counts nothing.
    TABLE_ROW(Merge_MissionData, "Merge_Mission")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, mission_need_creature_idx)
    TABLE_FIELD(int, mission_need_creature_value)
    TABLE_FIELD(int, mission_need_creature_2_idx)
    TABLE_FIELD(int, mission_need_creature_2_value)
    TABLE_FIELD(int, mission_eyes_reward_value)
};

// Keyed by (quest step, slot).
struct Merge_QuestData {
    TABLE_ROW(Merge_QuestData, "Merge_Quest")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, quest_slot)
    TABLE_FIELD(std::string, quest_title)
    TABLE_FIELD(int, quest_type) // Config::E_MERGE_QUEST_TYPE
    TABLE_FIELD(int, quest_target)
    TABLE_FIELD(int, quest_value)
    TABLE_FIELD(int, reward_type)
    TABLE_FIELD(int, reward_idx)
    TABLE_FIELD(int, reward_value)
};

// Test the limits for -1 before comparing counts: with daily_limit -1, a check such as bought >=
// limit already holds at 0 bought and would close an unlimited offer.
struct Merge_Item_ShopData {
    TABLE_ROW(Merge_Item_ShopData, "Merge_Item_Shop")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, reward_type)
    TABLE_FIELD(int, reward_index)
    TABLE_FIELD(int, reward_value)
    TABLE_FIELD(int, gem_price)
    TABLE_FIELD(int, unlock_level) // -1: always
    TABLE_FIELD(int, daily_limit)  // -1: none
    TABLE_FIELD(int, weekly_limit) // -1: not weekly
};

// A spawner by its item index.
struct Spawner_InfoData {
    // Creature and percent entries pair by position: {11, 12} with {70, 30} weighs item 11 at 70.
    // Check for an empty percent list before reading its first entry for the -1 mark.
    TABLE_ROW(Spawner_InfoData, "Spawner_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, spawner_level)
    TABLE_FIELD(int, spawner_type) // 1 SPAWN, 2 TIMER
    TABLE_FIELD(int, recharge_meat_need_value)
    TABLE_FIELD(int, recharge_meat_reward)
    TABLE_FIELD(int, recharge_ad_reward)
    TABLE_FIELD(int, recharge_gem_reward)
    TABLE_FIELD(IntList, spawner_tap_creature_idx)
    TABLE_FIELD(IntList, spawner_tap_creature_percent) // empty or first -1: no weights
};

// Read need_currency_type first, since need_currency_idx names a currency when the type is 1.
struct Spawner_ShopData {
    TABLE_ROW(Spawner_ShopData, "Spawner_Shop")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(std::string, spawner_name)
    TABLE_FIELD(int, spawner_level)
    TABLE_FIELD(int, need_merge_quest)
    TABLE_FIELD(int, need_currency_type) // 1 = currency
    TABLE_FIELD(int, need_currency_idx)
    TABLE_FIELD(int, need_currency_value)
};

struct Trade_InfoData {
    TABLE_ROW(Trade_InfoData, "Trade_Info")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, unlock_merge_level)
    TABLE_FIELD(int, reward_type)
    TABLE_FIELD(int, reward_index)
    TABLE_FIELD(int, reward_value)
    TABLE_FIELD(int, gem)
};
