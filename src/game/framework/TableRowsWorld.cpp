/*
 * Registers the columns of the facility, chapter, content opening and task tables. Each function
 * adds its columns to the TableColumns object it is handed and closes with the key. Facilities and
 * chapters are linked by references: upgrades and chapter missions point to their parent row, and
 * a facility's build needs point to a chapter, another facility and a currency.
 */
#include "game/framework/TableRowsWorld.h"

void Facility_InfoData::Columns(TableColumns<Facility_InfoData>& c) {
    using Row = Facility_InfoData;
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(facility_title).Ref("Localize");
    c.TABLE_COLUMN(facility_desc).Ref("Localize");
    c.TABLE_COLUMN(facility_desc_2).Ref("Localize");
    c.TABLE_COLUMN(rank_max);
    c.TABLE_COLUMN(gain_currency_idx).Ref("Currency");
    c.TABLE_COLUMN(gain_currency_need_idx).Ref("Currency");
    c.TABLE_COLUMN(build_need_chapter_idx).Ref("Chapter_Info");
    // Refers to the facility table itself, so facilities can depend on one another; the needs must
    // not form a circle, or none of those in it could be built first.
    c.TABLE_COLUMN(build_need_facility_idx).Ref("Facility_Info");
    c.TABLE_COLUMN(build_need_time);
    c.TABLE_COLUMN(build_need_currency_idx).Ref("Currency");
    c.TABLE_COLUMN(build_need_currency_value);
    c.Key("_idx");
}

void Facility_UpgradeData::Columns(TableColumns<Facility_UpgradeData>& c) {
    using Row = Facility_UpgradeData;
    c.TABLE_COLUMN(idx).Ref("Facility_Info");
    c.TABLE_COLUMN(rank);
    c.TABLE_COLUMN(level_count);
    c.TABLE_COLUMN(rankup_need_time);
    c.TABLE_COLUMN(upgrade_need_currency_1_idx).Ref("Currency");
    c.TABLE_COLUMN(upgrade_need_currency_1_value);
    c.TABLE_COLUMN(upgrade_need_currency_2_idx).Ref("Currency");
    c.TABLE_COLUMN(upgrade_need_currency_2_value);
    c.TABLE_COLUMN(gain_currency_value);
    // One row for each rank of a facility: (2, 1) and (2, 2) are two ranks of facility 2. The
    // first part alone does not name a row.
    c.Key("_idx", "_rank");
}

void Chapter_InfoData::Columns(TableColumns<Chapter_InfoData>& c) {
    using Row = Chapter_InfoData;
    c.TABLE_COLUMN(chapter);
    c.TABLE_COLUMN(mission_count);
    c.TABLE_COLUMN(chapter_new_building);
    c.TABLE_COLUMN(chapter_new_resource);
    c.Key("_chapter");
}

void Chapter_MissionData::Columns(TableColumns<Chapter_MissionData>& c) {
    using Row = Chapter_MissionData;
    c.TABLE_COLUMN(chapter).Ref("Chapter_Info");
    c.TABLE_COLUMN(idx);
    c.TABLE_COLUMN(clear_need_currency_idx).Ref("Currency");
    c.TABLE_COLUMN(clear_need_currency_value);
    // A mission idx counts within its chapter, so mission 1 can exist in every chapter, as (1, 1)
    // and (2, 1).
    c.Key("_chapter", "_idx");
}

void ContentsOpenData::Columns(TableColumns<ContentsOpenData>& c) {
    using Row = ContentsOpenData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(type);
    // Has no Ref to a table; the target is read together with the type column before it.
    c.TABLE_COLUMN(type_target);
    c.TABLE_COLUMN(type_value);
    c.Key("_index");
}

void Task_InfoData::Columns(TableColumns<Task_InfoData>& c) {
    using Row = Task_InfoData;
    c.TABLE_COLUMN(index);
    c.TABLE_COLUMN(mission_title).Ref("Localize");
    c.TABLE_COLUMN(mission_type);
    c.TABLE_COLUMN(mission_target);
    c.TABLE_COLUMN(mission_value);
    c.TABLE_COLUMN(reward_type);
    // Without a Ref, unlike mission_title; the index has to be read with reward_type.
    c.TABLE_COLUMN(reward_idx);
    c.TABLE_COLUMN(reward_value);
    c.Key("_index");
}
