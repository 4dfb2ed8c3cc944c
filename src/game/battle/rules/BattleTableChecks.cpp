/*
 * Cross-checks the battle tables against each other and reports each mismatch as a finding with
 * file, place and text, instead of stopping at the first. Stages are checked for gaps, matching
 * list lengths and known enemies; enemies and managers for known skills; weapon types for their
 * chances row. A table that is not loaded skips the checks that need it, so its absence gives no
 * finding here.
 */
#include "game/battle/rules/BattleTableChecks.h"

#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// The fallback name is used for a table that carries no source of its own.
std::string FileOf(const TableBase& table, const char* fallback) {
    return table.Source().empty() ? std::string(fallback) : table.Source();
}

// Turns a row index into the table's own line number, so a finding points at the place to edit.
std::string Line(const TableBase& table, size_t row, const char* column) {
    return "line " + std::to_string(table.RowLine(row)) + ", " + column;
}

// Entries of 0 or below count as no skill and are passed over. Without the skill table nothing can
// be looked up, so the list is not judged.
void CheckSkillList(const std::vector<int>& skills, const Table<Manager_Skill_InfoData>* skillTable,
                    const std::string& file, const std::string& where, const std::string& who,
                    std::vector<TableChecker::Finding>& out) {
    if (skillTable == nullptr) {
        return;
    }
    for (int skill : skills) {
        if (skill > 0 && skillTable->GetData(skill) == nullptr) {
            out.push_back({file, where, who + " names skill " + std::to_string(skill) + ", which has no row"});
        }
    }
}

} // namespace

// Findings are appended to out; what it already holds is kept.
void BattleTableChecks::Check(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    const Table<Enemy_InfoData>* enemies = tables.GetTable<Enemy_InfoData>();
    const Table<Manager_Skill_InfoData>* skills = tables.GetTable<Manager_Skill_InfoData>();
    if (const Table<Stage_InfoData>* stages = tables.GetTable<Stage_InfoData>()) {
        const std::string file = FileOf(*stages, "tables/Stage_Info.csv");
        // Finds the highest stage by value, so row order does not matter. Starting at 0 makes the
        // gap search below do nothing for an empty table.
        int last = 0;
        for (const Stage_InfoData& row : stages->mDataList) {
            last = std::max(last, row._idx);
        }
        // Stages must run from 1 without holes: with rows 1, 2 and 4, last is 4 and stage 3 is
        // reported.
        for (int stage = 1; stage <= last; ++stage) {
            if (stages->GetData(stage) == nullptr) {
                out.push_back({file, "table",
                               "stage " + std::to_string(stage) + " is missing below the last stage " +
                                   std::to_string(last) + ": the progress would stop there"});
            }
        }
        // Goes by index rather than by element, because Line needs the row's position.
        for (size_t i = 0; i < stages->RowCount(); ++i) {
            const Stage_InfoData& row = stages->mDataList[i];
            const std::string stage = "stage " + std::to_string(row._idx);
            // The three lists are read in parallel, one entry per enemy: three enemies with two
            // hit-point entries is a finding, and so is an empty enemy list.
            if (row._enemy_idx.empty() || row._enemy_hp.size() != row._enemy_idx.size() ||
                row._enemy_atk.size() != row._enemy_idx.size()) {
                out.push_back({file, Line(*stages, i, "_enemy_idx"),
                               stage + " needs one hit-point and one attack entry per enemy, and an enemy"});
            }
            std::set<int> seen;
            for (size_t e = 0; e < row._enemy_idx.size(); ++e) {
                const int idx = row._enemy_idx[e];
                // insert returns false in second when the value was already there, so {4, 5, 4} is
                // reported once, at the last 4.
                if (!seen.insert(idx).second) {
                    out.push_back({file, Line(*stages, i, "_enemy_idx"),
                                   stage + " lists enemy " + std::to_string(idx) + " twice; it fights once"});
                }
                // The null test keeps a missing enemy table from marking every enemy as unknown.
                if (enemies != nullptr && enemies->GetData(idx) == nullptr) {
                    out.push_back({file, Line(*stages, i, "_enemy_idx"),
                                   stage + " names enemy " + std::to_string(idx) + ", which has no Enemy_Info row"});
                }
            }
            for (const auto& hp : row._enemy_hp) {
                if (hp <= 0) {
                    out.push_back({file, Line(*stages, i, "_enemy_hp"), stage + " has an enemy without hit points"});
                }
            }
            // Type, index and value describe one reward per position. Three empty lists pass, so a
            // stage may have no rewards.
            if (row._stage_reward_idx.size() != row._stage_reward_type.size() ||
                row._stage_reward_value.size() != row._stage_reward_type.size()) {
                out.push_back(
                    {file, Line(*stages, i, "_stage_reward_type"), stage + " has reward lists of different lengths"});
            }
        }
    }
    if (enemies != nullptr) {
        const std::string file = FileOf(*enemies, "tables/Enemy_Info.csv");
        for (size_t i = 0; i < enemies->RowCount(); ++i) {
            const Enemy_InfoData& row = enemies->mDataList[i];
            // The enemy and manager loops share this check; only the file, place and owner text
            // differ.
            CheckSkillList(row._skill, skills, file, Line(*enemies, i, "_skill"), "enemy " + std::to_string(row._idx),
                           out);
        }
    }
    if (const Table<Manager_InfoData>* managers = tables.GetTable<Manager_InfoData>()) {
        const std::string file = FileOf(*managers, "tables/Manager_Info.csv");
        for (size_t i = 0; i < managers->RowCount(); ++i) {
            const Manager_InfoData& row = managers->mDataList[i];
            CheckSkillList(row._skill, skills, file, Line(*managers, i, "_skill"),
                           "manager " + std::to_string(row._idx), out);
        }
    }
    if (const Table<Manager_AbilityData>* ability = tables.GetTable<Manager_AbilityData>()) {
        const std::string file = FileOf(*ability, "tables/Manager_Ability.csv");
        // Each weapon type from 1 to 3 needs its own row; further rows in the table are not looked
        // at.
        for (int type = 1; type <= 3; ++type) {
            if (ability->GetData(type) == nullptr) {
                out.push_back({file, "table", "weapon type " + std::to_string(type) + " has no chances row"});
            }
        }
    }
}
