/*
 * Checks the manager tables for gaps and contradictions and appends a finding for each, without
 * stopping at the first. The recruit table is checked alone; the upgrade table is checked next
 * because its grades are then used to judge the manager rows. A table that isn't there is passed
 * over without a finding.
 */
#include "game/managers/rules/ManagersTableChecks.h"

#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

// Findings name the file the table was read from, or the usual path when the table records no
// source.
std::string FileOf(const TableBase& table, const char* fallback) {
    return table.Source().empty() ? std::string(fallback) : table.Source();
}

std::string Line(const TableBase& table, size_t row, const char* column) {
    return "line " + std::to_string(table.RowLine(row)) + ", " + column;
}

} // namespace

void ManagersTableChecks::Check(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    // A recruit pays for its Key before it reads its box level's odds: every level up to the top needs its row.
    if (const Table<Manager_Recruit_InfoData>* recruit = tables.GetTable<Manager_Recruit_InfoData>()) {
        const std::string file = FileOf(*recruit, "tables/Manager_Recruit_Info.csv");
        // Stays 0 for a table without rows. The gap loop then doesn't run, but the missing level 1
        // is still reported.
        int top = 0;
        for (const Manager_Recruit_InfoData& row : recruit->mDataList) {
            top = std::max(top, row._level);
        }
        if (recruit->GetData(1) == nullptr) {
            out.push_back({file, "table", "the recruit box has no row for level 1"});
        }
        // Rows for levels 1, 2 and 5 give two findings, for 3 and 4.
        for (int level = 2; level <= top; ++level) {
            if (recruit->GetData(level) == nullptr) {
                out.push_back({file, "table",
                               "the recruit box has no row for level " + std::to_string(level) +
                                   " below its top level " + std::to_string(top)});
            }
        }
        for (size_t i = 0; i < recruit->RowCount(); ++i) {
            const Manager_Recruit_InfoData& row = recruit->mDataList[i];
            // A sum below 100 is accepted because StartManagerGacha gives the remainder to the
            // rare grade: 70 and 25 pass, 80 and 25 are reported.
            if (row._rare_percent < 0 || row._epic_percent < 0 || row._rare_percent + row._epic_percent > 100) {
                out.push_back({file, Line(*recruit, i, "_rare_percent"),
                               "the grade shares must be 0 or more and add up to 100 at most"});
            }
        }
    }
    const Table<Manager_UpgradeData>* upgrade = tables.GetTable<Manager_UpgradeData>();
    // Highest level per grade, kept outside the block because the manager check below looks up
    // grades in it.
    std::map<int, int> top;
    if (upgrade != nullptr) {
        for (const Manager_UpgradeData& row : upgrade->mDataList) {
            // The map creates an unseen grade with 0, so the first row of a grade needs no special
            // case.
            top[row._grade] = std::max(top[row._grade], row._level);
        }
        const std::string file = FileOf(*upgrade, "tables/Manager_Upgrade.csv");
        for (const auto& [grade, last] : top) {
            for (int level = 1; level <= last; ++level) {
                if (upgrade->GetData(grade, level) == nullptr) {
                    out.push_back({file, "table",
                                   "grade " + std::to_string(grade) + " has no row for level " + std::to_string(level) +
                                       " below its top " + std::to_string(last)});
                }
            }
        }
    }
    if (const Table<Manager_InfoData>* managers = tables.GetTable<Manager_InfoData>()) {
        const std::string file = FileOf(*managers, "tables/Manager_Info.csv");
        for (size_t i = 0; i < managers->RowCount(); ++i) {
            const Manager_InfoData& row = managers->mDataList[i];
            // The hurdle list sets how many promotions there are, and the cost lists must cover
            // each one. Three hurdles with two card values are reported; extra entries are not.
            const size_t steps = row._promote_hurdle_level.size();
            for (const auto& [list, column] : {std::pair{&row._promote_need_card_value, "_promote_need_card_value"},
                                               std::pair{&row._promote_need_coin_value, "_promote_need_coin_value"},
                                               std::pair{&row._promote_need_card_type, "_promote_need_card_type"}}) {
                if (list->size() < steps) {
                    out.push_back({file, Line(*managers, i, column),
                                   "manager " + std::to_string(row._idx) + " has " + std::to_string(list->size()) +
                                       " entries for " + std::to_string(steps) + " promotion hurdles"});
                }
            }
            // Skipped when the upgrade table is absent, as otherwise each manager would be
            // reported for that one cause.
            if (upgrade != nullptr && top.count(row._grade) == 0) {
                out.push_back({file, Line(*managers, i, "_grade"),
                               "manager " + std::to_string(row._idx) + " has a grade without Manager_Upgrade rows"});
            }
            // Hurdles must not fall from one promotion to the next; equal neighbours pass.
            if (!std::is_sorted(row._promote_hurdle_level.begin(), row._promote_hurdle_level.end())) {
                out.push_back({file, Line(*managers, i, "_promote_hurdle_level"),
                               "manager " + std::to_string(row._idx) + " has hurdles out of order"});
            }
        }
    }
}
