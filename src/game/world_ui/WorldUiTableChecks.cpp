/*
 * Looks for gaps between tables that are loaded separately and appends one finding per gap to the
 * caller's list. Chapters are matched against mission rows first, then the offline keys against
 * Define. An absent table does not stop the run, and existing findings are kept.
 */
#include "game/world_ui/WorldUiTableChecks.h"

#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"

#include <string>

const std::vector<const char*>& WorldUiTableChecks::OfflineDefineKeys() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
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

void WorldUiTableChecks::Check(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    const Table<Chapter_InfoData>* chapters = tables.GetTable<Chapter_InfoData>();
    const Table<Chapter_MissionData>* missions = tables.GetTable<Chapter_MissionData>();
    if (chapters != nullptr) {
        const std::string file = chapters->Source().empty() ? "tables/Chapter_Info.csv" : chapters->Source();
        for (size_t i = 0; i < chapters->RowCount(); ++i) {
            const Chapter_InfoData& chapter = chapters->mDataList[i];
            // Mission numbers start at 1: a count of 3 needs rows 1, 2 and 3, and a count of 0
            // needs none. With no mission table at all, every expected mission is reported.
            for (int idx = 1; idx <= chapter._mission_count; ++idx) {
                if (missions == nullptr || missions->GetData(chapter._chapter, idx) == nullptr) {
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
        // With no Define table, each of the seven keys gets its own finding.
        if (define == nullptr || define->GetData(key) == nullptr) {
            out.push_back({defineFile, "table", std::string("the offline setting ") + key + " has no row"});
        }
    }
}
