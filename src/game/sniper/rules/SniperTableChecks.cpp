/*
 * Walks the sniper tables for stages, pass, reward boxes, node upgrades and weapon upgrades, and
 * appends a finding for values that break a rule. One entry point runs the five checks in turn.
 * They share nothing but the tables and the output list, so their order decides only the order of
 * the findings. A check whose own table isn't loaded returns without a finding. No row is changed:
 * a finding is text that names the file, the place in it and the problem.
 */
#include "game/sniper/rules/SniperTableChecks.h"

#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/Tables.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

using Finding = TableChecker::Finding;
// Held as an int because the reward type lists store plain ints.
constexpr int kWeaponReward = static_cast<int>(ConfigEnums::RewardType::SniperWeapon);
// What the reward boxes deal in place of parts once every EPIC weapon is open.
constexpr int kPartReplacementRow = 3;

// Falls back to a path built from the table's name when no source is recorded: the name
// Sniper_Info gives "tables/Sniper_Info.csv".
template <class T>
std::string FileOf(const Table<T>& table) {
    return table.Source().empty() ? "tables/" + table.Name() + ".csv" : table.Source();
}

template <class T>
std::string Line(const Table<T>& table, size_t row, const char* column) {
    return "line " + std::to_string(table.RowLine(row)) + ", " + column;
}

bool AnyNegative(const std::vector<int>& values) {
    return std::any_of(values.begin(), values.end(), [](int v) { return v < 0; });
}

// The lists of one reward slot set: equal lengths, no amount below 0, weapon rewards naming weapons.
template <class T>
void CheckRewardLists(const Tables& tables, const Table<T>& table, size_t row, const char* what,
                      const std::vector<int>& types, const std::vector<int>& indexes, const std::vector<int>& values,
                      std::vector<Finding>& out) {
    // Comparing both other lists with types is enough to prove all three equal. Sizes 3, 3 and 2
    // give one finding that quotes the three numbers.
    if (types.size() != indexes.size() || types.size() != values.size()) {
        out.push_back({FileOf(table), Line(table, row, what),
                       std::string("the reward type, index and value lists have ") + std::to_string(types.size()) +
                           ", " + std::to_string(indexes.size()) + " and " + std::to_string(values.size()) +
                           " entries; only the slots all three have are granted"});
    }
    // One finding covers the whole slot set, however many of its amounts are negative.
    if (AnyNegative(values)) {
        out.push_back({FileOf(table), Line(table, row, what), "a reward amount is below 0 (read as 0)"});
    }
    // Without the weapon table no key can be confirmed, so every weapon reward is then reported.
    const auto* weapons = tables.GetTable<Sniper_InfoData>();
    // The loop reads types and indexes only, so the shorter of these two bounds it; with 3 types
    // and 2 indexes, slots 0 and 1 are checked. The length mismatch itself was reported above.
    const size_t slots = std::min(types.size(), indexes.size());
    for (size_t i = 0; i < slots; ++i) {
        if (types[i] == kWeaponReward && (weapons == nullptr || weapons->GetData(indexes[i]) == nullptr)) {
            out.push_back({FileOf(table), Line(table, row, what),
                           "weapon reward " + std::to_string(indexes[i]) + " is no key of Sniper_Info"});
        }
    }
}

void CheckStages(const Tables& tables, std::vector<Finding>& out) {
    const auto* stages = tables.GetTable<Sniper_Stage_InfoData>();
    if (stages == nullptr) {
        return;
    }
    for (size_t i = 0; i < stages->RowCount(); ++i) {
        const Sniper_Stage_InfoData& row = stages->mDataList[i];
        CheckRewardLists(tables, *stages, i, "_stage_reward_type", row._stage_reward_type, row._stage_reward_idx,
                         row._stage_reward_value, out);
        // This value is a deduction, so a negative one would turn the penalty into a gain.
        if (row._hostage_reduced_reward < 0) {
            out.push_back({FileOf(*stages), Line(*stages, i, "_hostage_reduced_reward"),
                           "below 0: a dead hostage would add points (read as 0)"});
        }
    }
}

void CheckPass(const Tables& tables, std::vector<Finding>& out) {
    const auto* pass = tables.GetTable<Sniper_PassData>();
    if (pass == nullptr) {
        return;
    }
    for (size_t i = 0; i < pass->RowCount(); ++i) {
        const Sniper_PassData& row = pass->mDataList[i];
        // The free and premium columns hold a single value, so each is wrapped in a one-element
        // list to pass through the same check. Their lengths can't differ; only the VIP columns
        // are real lists.
        CheckRewardLists(tables, *pass, i, "_free_reward_type", {row._free_reward_type}, {row._free_reward_index},
                         {row._free_reward_value}, out);
        CheckRewardLists(tables, *pass, i, "_pre_reward_type", {row._pre_reward_type}, {row._pre_reward_index},
                         {row._pre_reward_value}, out);
        CheckRewardLists(tables, *pass, i, "_vip_reward_type", row._vip_reward_type, row._vip_reward_index,
                         row._vip_reward_value, out);
    }
}

void CheckBoxes(const Tables& tables, std::vector<Finding>& out) {
    const auto* boxes = tables.GetTable<Sniper_RewardData>();
    if (boxes == nullptr) {
        return;
    }
    // Looked up by key, not by position, so the order of the rows doesn't matter. The finding says
    // "table" instead of a line because the row may not exist.
    const Sniper_RewardData* replacement = boxes->GetData(kPartReplacementRow);
    if (replacement == nullptr || replacement->_currency_id <= 0) {
        out.push_back({FileOf(*boxes), "table",
                       "row 3 must be a currency row: the boxes deal it in place of parts once every EPIC weapon "
                       "is open"});
    }
    for (size_t i = 0; i < boxes->RowCount(); ++i) {
        // A row with both values negative still yields a single finding.
        if (boxes->mDataList[i]._drop_value < 0 || boxes->mDataList[i]._multiple_constant < 0.f) {
            out.push_back({FileOf(*boxes), Line(*boxes, i, "_drop_value"), "a box amount below 0 (read as 0)"});
        }
    }
}

void CheckNodes(const Tables& tables, std::vector<Finding>& out) {
    const auto* nodes = tables.GetTable<Sniper_Node_UpgradeData>();
    if (nodes == nullptr) {
        return;
    }
    // Nodes are bought one index after another: a gap would end the chain there.
    std::set<int> indexes;
    // The set sorts the indices and drops repeats, so the walk below works for rows in any order.
    for (size_t i = 0; i < nodes->RowCount(); ++i) {
        const Sniper_Node_UpgradeData& row = nodes->mDataList[i];
        indexes.insert(row._idx);
        if (row._idx < 1) {
            out.push_back({FileOf(*nodes), Line(*nodes, i, "_idx"), "node indices start at 1"});
        }
        if (row._cost_value < 0) {
            out.push_back({FileOf(*nodes), Line(*nodes, i, "_cost_value"), "a cost below 0 (read as 0)"});
        }
    }
    // Walks the sorted indices beside a counter. For 1, 2 and 4 the counter stands at 3 when 4
    // comes up, so node 3 is reported. An empty table passes.
    int expected = 1;
    for (int idx : indexes) {
        // Already reported in the first loop; compared here, it would be mistaken for a missing
        // node 1.
        if (idx < 1) {
            continue;
        }
        if (idx != expected) {
            out.push_back({FileOf(*nodes), "table",
                           "node " + std::to_string(expected) + " is missing: the nodes after it can't be reached"});
            // After the first gap every later index differs from the counter too, so going on
            // would only repeat the finding.
            break;
        }
        ++expected;
    }
}

void CheckUpgrades(const Tables& tables, std::vector<Finding>& out) {
    const auto* upgrades = tables.GetTable<Sniper_UpgradeData>();
    if (upgrades == nullptr) {
        return;
    }
    for (size_t i = 0; i < upgrades->RowCount(); ++i) {
        const Sniper_UpgradeData& row = upgrades->mDataList[i];
        // A base of 0 is refused here, whereas a node cost or box amount of 0 passes.
        if (row._cost_base <= 0 || row._cost_multiply_factor < 0.f) {
            out.push_back({FileOf(*upgrades), Line(*upgrades, i, "_cost_base"),
                           "no price above 0: the weapon can never be levelled"});
        }
    }
}

} // namespace

// The checks only append, so findings already in the list are kept.
void SniperTableChecks::Check(const Tables& tables, std::vector<Finding>& out) {
    CheckStages(tables, out);
    CheckPass(tables, out);
    CheckBoxes(tables, out);
    CheckNodes(tables, out);
    CheckUpgrades(tables, out);
}
