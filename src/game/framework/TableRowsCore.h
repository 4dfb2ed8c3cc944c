#pragma once

#include "game/framework/TableRow.h"

// Key-value settings: an int setting reads _value, a real one _value / _ratio.
struct DefineData {
    TABLE_ROW(DefineData, "Define")
    TABLE_FIELD(std::string, index)
    TABLE_FIELD(int, value)
    TABLE_FIELD(int, ratio)
};

// One text per language, keyed by the text key.
struct LocalizeData {
    TABLE_ROW(LocalizeData, "Localize")
    TABLE_FIELD(std::string, idx)
    TABLE_FIELD(std::string, ko)
    TABLE_FIELD(std::string, en)
    TABLE_FIELD(std::string, ja)
    TABLE_FIELD(std::string, es)
    TABLE_FIELD(std::string, ru)
    TABLE_FIELD(std::string, vi)
};

struct CurrencyData {
    TABLE_ROW(CurrencyData, "Currency")
    TABLE_FIELD(int, index)
    TABLE_FIELD(std::string, currency_name)  // localisation key
    TABLE_FIELD(std::string, currency_desc)  // localisation key
    TABLE_FIELD(std::string, currency_image) // sprite name
};

// Local notification texts by push number.
struct LocalPushData {
    TABLE_ROW(LocalPushData, "LocalPush")
    TABLE_FIELD(int, index)
    TABLE_FIELD(std::string, title)
    TABLE_FIELD(std::string, desc)
};

// Single-cell changes of an AB experiment.
struct AB_TestData {
    TABLE_ROW(AB_TestData, "AB_Test")
    TABLE_FIELD(int, index)
    TABLE_FIELD(std::string, table)
    TABLE_FIELD(std::string, define_ab_key)
    TABLE_FIELD(std::string, first_value_key)
    TABLE_FIELD(std::string, second_key)
    TABLE_FIELD(std::string, target_colum_name)
    TABLE_FIELD(StringList, target_value)
};

// The maker's other games, for cross-promotion.
struct CrossPromotionInfoData {
    TABLE_ROW(CrossPromotionInfoData, "CrossPromotionInfo")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(std::string, name)
    TABLE_FIELD(std::string, campaign_name)
    TABLE_FIELD(int, active)
    TABLE_FIELD(std::string, onelink)
    TABLE_FIELD(std::string, onelink_id)
    TABLE_FIELD(int, genre)
    TABLE_FIELD(int, order)
    TABLE_FIELD(int, pre_register)
    TABLE_FIELD(std::string, scheme)
    TABLE_FIELD(std::string, package_id)
    TABLE_FIELD(std::string, icon)
    TABLE_FIELD(std::string, img)
};
