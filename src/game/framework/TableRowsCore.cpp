/*
 * Lists the columns of the basic tables: settings, texts, currencies, push messages, AB changes
 * and cross-promotion. Each Columns function registers fields under their underscore names, marks
 * columns that refer to another table and names the key. TableChecker later follows these marks.
 */
#include "game/framework/TableRowsCore.h"

void DefineData::Columns(TableColumns<DefineData>& c) {
    using Row = DefineData;
    // Expands to c.Add<&Row::_index>("_index"), which is why each function needs its Row alias.
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(value);
    c.TABLE_COLUMN(ratio);
    c.Key("_index");
}

void LocalizeData::Columns(TableColumns<LocalizeData>& c) {
    using Row = LocalizeData;
    c.TABLE_COLUMN(idx);
    // TableChecker looks the language columns up by these names; a renamed one would drop out of
    // its translation check.
    c.TABLE_COLUMN(ko);
    c.TABLE_COLUMN(en);
    c.TABLE_COLUMN(ja);
    c.TABLE_COLUMN(es);
    c.TABLE_COLUMN(ru);
    c.TABLE_COLUMN(vi);
    c.Key("_idx");
}

void CurrencyData::Columns(TableColumns<CurrencyData>& c) {
    using Row = CurrencyData;
    c.TABLE_COLUMN(index);
    // Ref makes TableChecker look each non-empty value up among the keys of Localize.
    c.TABLE_COLUMN(currency_name).Ref("Localize");
    c.TABLE_COLUMN(currency_desc).Ref("Localize");
    c.TABLE_COLUMN(currency_image);
    c.Key("_index");
}

void LocalPushData::Columns(TableColumns<LocalPushData>& c) {
    using Row = LocalPushData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(title).Ref("Localize");
    c.TABLE_COLUMN(desc).Ref("Localize");
    c.Key("_index");
}

void AB_TestData::Columns(TableColumns<AB_TestData>& c) {
    using Row = AB_TestData;
    c.TABLE_COLUMN(index);
    // This names a table, but without Ref the reference check doesn't follow it.
    c.TABLE_COLUMN(table);
    c.TABLE_COLUMN(define_ab_key);
    c.TABLE_COLUMN(first_value_key);
    c.TABLE_COLUMN(second_key);
    c.TABLE_COLUMN(target_colum_name);
    c.TABLE_COLUMN(target_value);
    c.Key("_index");
}

void CrossPromotionInfoData::Columns(TableColumns<CrossPromotionInfoData>& c) {
    using Row = CrossPromotionInfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(name);
    c.TABLE_COLUMN(campaign_name);
    c.TABLE_COLUMN(active);
    c.TABLE_COLUMN(onelink);
    c.TABLE_COLUMN(onelink_id);
    c.TABLE_COLUMN(genre);
    c.TABLE_COLUMN(order);
    c.TABLE_COLUMN(pre_register);
    c.TABLE_COLUMN(scheme);
    c.TABLE_COLUMN(package_id);
    c.TABLE_COLUMN(icon);
    c.TABLE_COLUMN(img);
    c.Key("_idx");
}
