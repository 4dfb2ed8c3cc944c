/*
 * Reports mistakes in the shipped platform data as findings with a file, a place and a message,
 * appended to the caller's list. The Define check needs both the remote bounds and the Define
 * table, the link check just its own table, and a finding in the first doesn't stop the second.
 */
#include "game/platform/rules/PlatformTableChecks.h"

#include "engine/assets/AssetService.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/VsRemoteProp.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string Line(const TableBase& table, size_t row, const char* column) {
    return "line " + std::to_string(table.RowLine(row)) + ", " + column;
}

} // namespace

void PlatformTableChecks::Check(const Tables& tables, eng::AssetService& assets,
                                std::vector<TableChecker::Finding>& out) {
    nlohmann::json document;
    std::string error;
    if (!assets.HasSettings("DefineLimits")) {
        // A data set without remote bounds lets remote values change nothing: nothing to hold it to.
    } else if (!assets.TryLoadSettings("DefineLimits", document, error)) {
        out.push_back({"settings/DefineLimits.json", "/", error});
    } else if (const Table<DefineData>* define = tables.GetTable<DefineData>()) {
        // Walks the bounds, not the table, so a Define row without bounds is never looked at.
        for (const auto& [key, limit] : VsRemoteProp::ReadLimits(document)) {
            const DefineData* row = define->GetData(key);
            if (row == nullptr) {
                out.push_back({"settings/DefineLimits.json", key, "bounds for a key Define does not have"});
            } else if (row->_value < limit.min || row->_value > limit.max) {
                // Both ends belong to the range: with bounds 1..5 the values 1 and 5 pass and 6 is
                // reported.
                out.push_back({"tables/Define.csv", key,
                               "the shipped value " + std::to_string(row->_value) + " is outside its remote bounds " +
                                   std::to_string(limit.min) + ".." + std::to_string(limit.max)});
            }
        }
    }
    if (const Table<CrossPromotionInfoData>* games = tables.GetTable<CrossPromotionInfoData>()) {
        for (size_t i = 0; i < games->RowCount(); ++i) {
            const CrossPromotionInfoData& row = games->mDataList[i];
            // A search pinned to position 0 is a starts-with test; an empty link fails it, and so
            // does an upper-case scheme.
            if (row._onelink.rfind("https://", 0) != 0) {
                out.push_back(
                    {"tables/CrossPromotionInfo.csv", Line(*games, i, "_onelink"), "a link must be an https address"});
            }
        }
    }
}
