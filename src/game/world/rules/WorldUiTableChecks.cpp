/*
 * Compares the loaded tables with the mission numbers and keys that the world's rules and panels
 * look up, and appends a finding for each lookup that would come back empty. Check works in
 * passes: the missions of each chapter, the Define settings, the HUD texts and the facility texts,
 * with the three key lists feeding the middle ones. No pass stops at its first gap, so one run
 * reports all the gaps it meets. The passes share only the output vector, and their order decides
 * just the order of the findings.
 */
#include "game/world/rules/WorldUiTableChecks.h"

#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"

#include <utility>

#include <string>

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid. A key added here is picked up by Check with no change there.
const std::vector<const char*>& WorldUiTableChecks::OfflineDefineKeys() {
    static const std::vector<const char*> keys = {
        "offline_reward_min_time",
        "offline_reward_max_time",
        "offline_reward_multiple_1_value",
        "offline_reward_multiple_2_value",
        "offline_reward_multiple_1_gem_value",
        "offline_reward_multiple_2_gem_value",
        "offline_reward_correction_value",
    };
    return keys;
}

// Being a list apart from the offline one lets Check word its finding for the ad supply.
const std::vector<const char*>& WorldUiTableChecks::AdSupplyDefineKeys() {
    static const std::vector<const char*> keys = {
        "currency_contract_ad_apply_1_value",   "currency_facility_ad_apply_1_value",
        "currency_facility_ad_apply_chapter_a", "currency_facility_ad_apply_chapter_a_value",
        "currency_facility_ad_apply_chapter_b", "currency_facility_ad_apply_chapter_b_value",
    };
    return keys;
}

// Only keys fixed in code belong here; keys that stand in table columns, such as a facility's
// title, are read from the rows by Check itself.
const std::vector<const char*>& WorldUiTableChecks::HudTextKeys() {
    static const std::vector<const char*> keys = {
        "str_chapter",
        "str_chapter_unlock",
        "str_tutorial_1_9",
        "str_tutorial_1_10",
        "str_initiation",
        "str_sacrifice",
        "str_toast_no_cost",
        "str_toast_max_soldato",
        "str_toast_no_hostage",
        "str_rank",
        "str_finish_rankup",
        "str_finish_build",
        "str_mission_clear",
        "str_sniper_facility_buff_1",
        "str_sniper_facility_buff_2",
    };
    return keys;
}

void WorldUiTableChecks::Check(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    const Table<Chapter_InfoData>* chapters = tables.GetTable<Chapter_InfoData>();
    const Table<Chapter_MissionData>* missions = tables.GetTable<Chapter_MissionData>();
    // A missing chapter table skips this pass, while a missing mission table turns each expected
    // mission into a finding.
    if (chapters != nullptr) {
        const std::string file = chapters->Source().empty() ? "tables/Chapter_Info.csv" : chapters->Source();
        for (size_t i = 0; i < chapters->RowCount(); ++i) {
            const Chapter_InfoData& chapter = chapters->mDataList[i];
            // Mission numbers start at 1: a count of 3 looks up missions 1, 2 and 3 of the
            // chapter, and a count of 0 looks up nothing.
            for (int idx = 1; idx <= chapter._mission_count; ++idx) {
                if (missions == nullptr || missions->GetData(chapter._chapter, idx) == nullptr) {
                    // The finding points at the chapter's line, where the count stands, because
                    // the absent mission row has no line of its own.
                    out.push_back({file, "line " + std::to_string(chapters->RowLine(i)) + ", _mission_count",
                                   "chapter " + std::to_string(chapter._chapter) + " has no row for mission " +
                                       std::to_string(idx) + " in Chapter_Mission"});
                }
            }
        }
    }
    const Table<DefineData>* define = tables.GetTable<DefineData>();
    const std::string defineFile =
        define != nullptr && !define->Source().empty() ? define->Source() : "tables/Define.csv";
    for (const char* key : OfflineDefineKeys()) {
        // The null test comes first, so without a Define table each key is reported and nothing is
        // dereferenced.
        if (define == nullptr || define->GetData(key) == nullptr) {
            out.push_back({defineFile, "table", std::string("the offline setting ") + key + " has no row"});
        }
    }
    for (const char* key : AdSupplyDefineKeys()) {
        if (define == nullptr || define->GetData(key) == nullptr) {
            out.push_back({defineFile, "table", std::string("the ad-supply setting ") + key + " has no row"});
        }
    }
    const Table<LocalizeData>* texts = tables.GetTable<LocalizeData>();
    const std::string textFile = texts != nullptr && !texts->Source().empty() ? texts->Source() : "tables/Localize.csv";
    auto hasText = [texts](const std::string& key) { return texts != nullptr && texts->GetData(key) != nullptr; };
    for (const char* key : HudTextKeys()) {
        if (!hasText(key)) {
            out.push_back({textFile, "table", std::string("the HUD's text ") + key + " has no row"});
        }
    }
    if (const Table<Facility_InfoData>* facilities = tables.GetTable<Facility_InfoData>()) {
        const std::string file = facilities->Source().empty() ? "tables/Facility_Info.csv" : facilities->Source();
        for (size_t i = 0; i < facilities->RowCount(); ++i) {
            const Facility_InfoData& row = facilities->mDataList[i];
            // Pairs each column's name with a pointer to its text key, so one loop serves all
            // three. The pointers lead into the table's own row, which outlives the loop.
            const std::pair<const char*, const std::string*> columns[] = {{"_facility_title", &row._facility_title},
                                                                          {"_facility_desc", &row._facility_desc},
                                                                          {"_facility_desc_2", &row._facility_desc_2}};
            for (const auto& [column, key] : columns) {
                if (!hasText(*key)) {
                    out.push_back({file, "line " + std::to_string(facilities->RowLine(i)) + ", " + column,
                                   "the text \"" + *key + "\" has no row in Localize"});
                }
            }
        }
    }
}
