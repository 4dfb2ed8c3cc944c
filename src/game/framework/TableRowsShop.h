/*
 * Declares the rows for shop products and piggy bank levels, the latter pointing to a product by
 * shop_index.
 */
#pragma once

#include "game/framework/TableRow.h"

struct Shop_InfoData {
    // Reward i is reward_type[i], reward_index[i] and reward_value[i], so the three lists need
    // equal lengths. Code that reads a gem pack's amount from reward_value[0] needs a list that is
    // not empty.
    TABLE_ROW(Shop_InfoData, "Shop_Info")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, type) // 1 package, 100 seasonal package
    TABLE_FIELD(std::string, product_id)
    TABLE_FIELD(IntList, place)
    TABLE_FIELD(IntList, reward_type)
    TABLE_FIELD(IntList, reward_index)
    TABLE_FIELD(IntList, reward_value) // the first entry is the gem amount of a gem pack
    TABLE_FIELD(IntList, reward_type_daily)
    TABLE_FIELD(IntList, reward_index_daily)
    TABLE_FIELD(IntList, reward_value_daily)
    TABLE_FIELD(int, price_type) // Config::E_SHOP_PRICETYPE
    TABLE_FIELD(int, price)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, desc)
    TABLE_FIELD(std::string, prefab)
    TABLE_FIELD(int, subscribe_time)
    TABLE_FIELD(int, bonus)
    TABLE_FIELD(int, daily_limit)
    TABLE_FIELD(int, weekly_limit)
    TABLE_FIELD(int, time)
    TABLE_FIELD(int, show_efficiency)
    TABLE_FIELD(int, show_discount)
};

struct Piggy_BankData {
    // Rewards pair up by position as in Shop_Info, but the amounts are called reward_count here.
    TABLE_ROW(Piggy_BankData, "Piggy_Bank")
    TABLE_FIELD(int, level)
    TABLE_FIELD(int, min_gem)
    TABLE_FIELD(int, max_gem)
    TABLE_FIELD(int, level_reward)
    TABLE_FIELD(IntList, reward_type)
    TABLE_FIELD(IntList, reward_index)
    TABLE_FIELD(IntList, reward_count)
    TABLE_FIELD(int, shop_index)
};
