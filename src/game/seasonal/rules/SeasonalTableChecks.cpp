/*
 * Goes through the seasonal tables and the seasonal shop rows and appends a finding for each value
 * the game rules could not use sensibly, such as negative costs, unknown reward types or repeated
 * managers. Check opens one table after another through Open, which bundles the table, its file
 * name and the shared output list into a Scope. The Scope's helpers then write findings that name
 * file, line and column. Tables are only read, and a finding does not stop the checks that follow.
 */
#include "game/seasonal/rules/SeasonalTableChecks.h"

#include "engine/base/BigInteger.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <map>
#include <set>
#include <string>

namespace {

using Finding = TableChecker::Finding;

// Prefers the source the table was loaded from, so findings point at the real file; the fallback
// serves tables that record none.
std::string FileOf(const TableBase& table, const char* fallback) {
    return table.Source().empty() ? std::string(fallback) : table.Source();
}

// Turns a row position into the line number the table remembers, since the position in the list
// need not equal the line in the file.
std::string Line(const TableBase& table, size_t row, const char* column) {
    return "line " + std::to_string(table.RowLine(row)) + ", " + column;
}

// The reward types a seasonal row may name.
bool IsKnownRewardType(int type) {
    // The list is written out by hand, so a newly supported reward type must be added here too or
    // its rows are reported as unknown.
    static constexpr int kKnown[] = {1, 2, 4, 5, 7, 9, 10, 11, 12, 13, 14, 19};
    for (int k : kKnown) {
        if (k == type) {
            return true;
        }
    }
    return false;
}

// The table under check together with where its findings go. out refers to the caller's list, so a
// Scope must not outlive it. table may be null, and the helpers use it without a test, so callers
// check it first.
template <class T>
struct Scope {
    const Table<T>* table;
    std::string file;
    std::vector<Finding>& out;
    void Negative(size_t i, const char* column, const eng::BigInteger& value) {
        if (value.IsNegative()) {
            out.push_back({file, Line(*table, i, column), "must not be negative"});
        }
    }
    void Reward(size_t i, const char* column, int type) {
        if (!IsKnownRewardType(type)) {
            out.push_back({file, Line(*table, i, column), "reward type " + std::to_string(type) + " is unknown"});
        }
    }
};

// A table that is not loaded still yields a Scope, with a null table and the fallback name. The
// condition after each Open call in Check then skips that block, so a missing table is not itself
// a finding.
template <class T>
Scope<T> Open(const Tables& tables, const char* fallback, std::vector<Finding>& out) {
    const Table<T>* table = tables.GetTable<T>();
    return {table, table != nullptr ? FileOf(*table, fallback) : std::string(fallback), out};
}

} // namespace

// Each block keeps its Scope inside its own if statement, so file name and table cannot be mixed
// up between blocks. Findings are appended, and entries already in out stay.
void SeasonalTableChecks::Check(const Tables& tables, std::vector<Finding>& out) {
    if (auto s = Open<Seasonal_Facility_UpgradeData>(tables, "tables/Seasonal_Facility_Upgrade.csv", out); s.table) {
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            const Seasonal_Facility_UpgradeData& row = s.table->mDataList[i];
            s.Negative(i, "_facility_unlock_gold", row._facility_unlock_gold);
            s.Negative(i, "_base_income", row._base_income);
            s.Negative(i, "_upgrade_base_gold", row._upgrade_base_gold);
            s.Negative(i, "_upgrade_gold_multiple", row._upgrade_gold_multiple);
            // A multiple of 1 leaves income unchanged and is accepted; 0 or a negative one is
            // reported.
            for (int multiple : row._level_step_multiple) {
                if (multiple < 1) {
                    out.push_back({s.file, Line(*s.table, i, "_level_step_multiple"),
                                   "a level-step multiple below 1 would take income away"});
                    // One finding per row is enough here, as the message does not name the step.
                    // The reward types below are reported one by one, because their message gives
                    // the value.
                    break;
                }
            }
            for (int type : row._level_step_reward_type) {
                s.Reward(i, "_level_step_reward_type", type);
            }
        }
    }
    if (auto s = Open<Seasonal_Manager_InfoData>(tables, "tables/Seasonal_Manager_Info.csv", out); s.table) {
        // Upgrade rows are keyed by the manager alone, so an index may serve one theme only.
        std::set<int> seen;
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            const Seasonal_Manager_InfoData& row = s.table->mDataList[i];
            // insert returns false in second when the index is already present. The first row
            // passes and each later one with that index is reported, even if it belongs to another
            // theme.
            if (!seen.insert(row._index).second) {
                out.push_back({s.file, Line(*s.table, i, "_index"),
                               "manager " + std::to_string(row._index) + " appears more than once"});
            }
            s.Negative(i, "_auto_activate_gold", row._auto_activate_gold);
        }
    }
    if (auto s = Open<Seasonal_Manager_UpgradeData>(tables, "tables/Seasonal_Manager_Upgrade.csv", out); s.table) {
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            const Seasonal_Manager_UpgradeData& row = s.table->mDataList[i];
            // Costs are looked up from level 1 upwards, so such a row is reported as dead data
            // rather than as a wrong price.
            if (row._level <= 0) {
                out.push_back({s.file, Line(*s.table, i, "_level"), "a cost row at level 0 or below is never used"});
            }
            if (row._need_bribe < 0) {
                out.push_back({s.file, Line(*s.table, i, "_need_bribe"), "must not be negative"});
            }
        }
    }
    if (auto s = Open<Seasonal_Facility_EnforceData>(tables, "tables/Seasonal_Facility_Enforce.csv", out); s.table) {
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            const Seasonal_Facility_EnforceData& row = s.table->mDataList[i];
            if (row._level <= 0) {
                out.push_back({s.file, Line(*s.table, i, "_level"), "a cost row at level 0 or below is never used"});
            }
            if (row._need_bribe < 0) {
                out.push_back({s.file, Line(*s.table, i, "_need_bribe"), "must not be negative"});
            }
        }
    }
    if (auto s = Open<Seasonal_Coin_SupplyData>(tables, "tables/Seasonal_Coin_Supply.csv", out); s.table) {
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            // This is the gem price that SeasonalSystem::GetCoinSupplyGemPrice reads, and a
            // negative price would turn a payment into a gain.
            s.Negative(i, "_dia_value", s.table->mDataList[i]._dia_value);
        }
    }
    if (auto s = Open<Seasonal_Box_RatioData>(tables, "tables/Seasonal_Box_Ratio.csv", out); s.table) {
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            for (int type : s.table->mDataList[i]._box_ratio_type) {
                // Tested apart from the other types to give a clearer message. RollBox skips such
                // a slot when the box is opened, so its reward would silently be lost.
                if (type == static_cast<int>(ConfigEnums::RewardType::SeasonalBox)) {
                    out.push_back({s.file, Line(*s.table, i, "_box_ratio_type"), "a box slot may not hold a box"});
                } else {
                    s.Reward(i, "_box_ratio_type", type);
                }
            }
        }
    }
    if (auto s = Open<Seasonal_StepData>(tables, "tables/Seasonal_Step.csv", out); s.table) {
        // Last target seen for each group. Keeping one per group lets rows of different groups be
        // mixed in the file, but rows of one group must stand in step order.
        std::map<int, eng::BigInteger> lastTarget;
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            const Seasonal_StepData& row = s.table->mDataList[i];
            s.Negative(i, "_step_target_value", row._step_target_value);
            s.Reward(i, "_step_reward_type", row._step_reward_type);
            auto it = lastTarget.find(row._group);
            // Equal targets are accepted. With targets 10, 50, 30 and 40 in one group, 30 is
            // reported and 40 is not, because each row is compared with the one just before it and
            // not with the highest so far.
            if (it != lastTarget.end() && row._step_target_value < it->second) {
                out.push_back({s.file, Line(*s.table, i, "_step_target_value"),
                               "the target falls below the group's step before it"});
            }
            lastTarget[row._group] = row._step_target_value;
        }
    }
    if (auto s = Open<Seasonal_Mission_DataData>(tables, "tables/Seasonal_Mission_Data.csv", out); s.table) {
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            s.Reward(i, "_mission_reward_type", s.table->mDataList[i]._mission_reward_type);
        }
    }
    if (auto s = Open<Shop_InfoData>(tables, "tables/Shop_Info.csv", out); s.table) {
        for (size_t i = 0; i < s.table->RowCount(); ++i) {
            const Shop_InfoData& row = s.table->mDataList[i];
            // The shop table also holds rows of other types, which are left out here; their reward
            // types are not held to the seasonal list.
            if (row._type != SeasonalSystem::kSeasonalPackageType) {
                continue;
            }
            for (int type : row._reward_type) {
                s.Reward(i, "_reward_type", type);
            }
        }
    }
}
