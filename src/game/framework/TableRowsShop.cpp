/*
 * Registers the columns of the shop and piggy bank tables. Each function fills the TableColumns
 * object passed in and ends with a single-column key.
 */
#include "game/framework/TableRowsShop.h"

void Shop_InfoData::Columns(TableColumns<Shop_InfoData>& c) {
    using Row = Shop_InfoData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(type);
    c.TABLE_COLUMN(product_id);
    c.TABLE_COLUMN(place);
    // This list and the two after it describe one set of rewards by position; the three daily
    // lists form a second, separate set.
    c.TABLE_COLUMN(reward_type);
    c.TABLE_COLUMN(reward_index);
    c.TABLE_COLUMN(reward_value);
    c.TABLE_COLUMN(reward_type_daily);
    c.TABLE_COLUMN(reward_index_daily);
    c.TABLE_COLUMN(reward_value_daily);
    c.TABLE_COLUMN(price_type);
    c.TABLE_COLUMN(price);
    c.TABLE_COLUMN(name).Ref("Localize");
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.TABLE_COLUMN(prefab);
    c.TABLE_COLUMN(subscribe_time);
    c.TABLE_COLUMN(bonus);
    c.TABLE_COLUMN(daily_limit);
    c.TABLE_COLUMN(weekly_limit);
    c.TABLE_COLUMN(time);
    c.TABLE_COLUMN(show_efficiency);
    c.TABLE_COLUMN(show_discount);
    c.Key("_index");
}

void Piggy_BankData::Columns(TableColumns<Piggy_BankData>& c) {
    using Row = Piggy_BankData;
    c.TABLE_COLUMN(level);
    c.TABLE_COLUMN(min_gem);
    c.TABLE_COLUMN(max_gem);
    c.TABLE_COLUMN(level_reward);
    c.TABLE_COLUMN(reward_type);
    c.TABLE_COLUMN(reward_index);
    c.TABLE_COLUMN(reward_count);
    // Ties a piggy bank level to the Shop_Info row with this index, where the product id and price
    // are held.
    c.TABLE_COLUMN(shop_index).Ref("Shop_Info");
    c.Key("_level");
}
