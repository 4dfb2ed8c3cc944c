#pragma once

#include "game/framework/TableRow.h"

// Facilities of the idle world, by facility index. Currency columns hold a Config::CurrencyID, -1 for none.
struct Facility_InfoData {
    TABLE_ROW(Facility_InfoData, "Facility_Info")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(std::string, facility_title)
    TABLE_FIELD(std::string, facility_desc)
    TABLE_FIELD(std::string, facility_desc_2)
    TABLE_FIELD(int, rank_max)
    TABLE_FIELD(int, gain_currency_idx)
    TABLE_FIELD(int, gain_currency_need_idx)
    TABLE_FIELD(int, build_need_chapter_idx)
    TABLE_FIELD(int, build_need_facility_idx)
    TABLE_FIELD(int, build_need_time) // seconds
    TABLE_FIELD(int, build_need_currency_idx)
    TABLE_FIELD(int, build_need_currency_value)
};

// One rank of a facility, keyed by (facility, rank); the lists hold one entry per level of the rank.
struct Facility_UpgradeData {
    TABLE_ROW(Facility_UpgradeData, "Facility_Upgrade")
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, rank)
    TABLE_FIELD(int, level_count)
    TABLE_FIELD(int, rankup_need_time) // seconds
    TABLE_FIELD(IntList, upgrade_need_currency_1_idx)
    TABLE_FIELD(BigIntList, upgrade_need_currency_1_value)
    TABLE_FIELD(IntList, upgrade_need_currency_2_idx)
    TABLE_FIELD(BigIntList, upgrade_need_currency_2_value)
    TABLE_FIELD(BigIntList, gain_currency_value)
};

struct Chapter_InfoData {
    TABLE_ROW(Chapter_InfoData, "Chapter_Info")
    TABLE_FIELD(int, chapter)
    TABLE_FIELD(int, mission_count)
    TABLE_FIELD(std::string, chapter_new_building)
    TABLE_FIELD(std::string, chapter_new_resource)
};

// A chapter mission, keyed by (chapter, mission).
struct Chapter_MissionData {
    TABLE_ROW(Chapter_MissionData, "Chapter_Mission")
    TABLE_FIELD(int, chapter)
    TABLE_FIELD(int, idx)
    TABLE_FIELD(int, clear_need_currency_idx)
    TABLE_FIELD(eng::BigInteger, clear_need_currency_value)
};

// When a content unlocks, keyed by Config::E_CONTENTS_OPEN.
struct ContentsOpenData {
    TABLE_ROW(ContentsOpenData, "ContentsOpen")
    TABLE_FIELD(int, index)
    TABLE_FIELD(int, type) // Config::E_CONTENTS_OPEN_TYPE
    TABLE_FIELD(int, type_target)
    TABLE_FIELD(int, type_value)
};

struct Task_InfoData {
    TABLE_ROW(Task_InfoData, "Task_Info")
    TABLE_FIELD(int, index)
    TABLE_FIELD(std::string, mission_title)
    TABLE_FIELD(int, mission_type) // Config::E_TASK_MISSION_TYPE
    TABLE_FIELD(int, mission_target)
    TABLE_FIELD(eng::BigInteger, mission_value)
    TABLE_FIELD(int, reward_type)
    TABLE_FIELD(int, reward_idx)
    TABLE_FIELD(eng::BigInteger, reward_value)
};
