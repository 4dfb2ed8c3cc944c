/*
 * Checks the merge tables against each other and appends a finding for each broken rule, without
 * changing or stopping anything. Check fetches the tables and runs a helper for each one that is
 * present; the item and spawner tables are also passed on as lookups for the others. A missing
 * lookup table is treated like a missing row, so each entry that refers to it is reported.
 * Findings name the table's source, the line and the column.
 */
#include "game/merge/rules/MergeTableChecks.h"

#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/rules/MergeSystem.h"

#include <string>
#include <unordered_set>

namespace {

using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
using ItemKind = ConfigEnums::E_MERGE_ITEM_KIND;
// Held as an int because the reward type columns are compared as plain numbers.
constexpr int kMergeItemReward = static_cast<int>(ConfigEnums::RewardType::MergeItem);

// Uses the path the table was loaded from, and the given default only when the table carries none.
std::string FileOf(const TableBase& table, const char* fallback) {
    return table.Source().empty() ? std::string(fallback) : table.Source();
}

std::string Line(const TableBase& table, size_t row, const char* column) {
    return "line " + std::to_string(table.RowLine(row)) + ", " + column;
}

// Lists the kinds of action item that CheckItems requires to have a level above 0. A new kind with
// the same need has to be added here to be checked.
bool NeedsLevel(int kind) {
    return kind == static_cast<int>(ItemKind::SPAWNER_CHARGE) || kind == static_cast<int>(ItemKind::SPAWNER_FREE) ||
           kind == static_cast<int>(ItemKind::SPAWNER_CHARGE_ALL) || kind == static_cast<int>(ItemKind::BIG_MEAT) ||
           kind == static_cast<int>(ItemKind::HAT_SEWING);
}

// Runs three separate checks on each row, so one item can yield several findings. The spawner
// table may be null, in which case each SPAWN and SPAWN_ONCE item is reported.
void CheckItems(const Table<Merge_Item_InfoData>& items, const Table<Spawner_InfoData>* spawners,
                std::vector<TableChecker::Finding>& out) {
    const std::string file = FileOf(items, "tables/Merge_Item_Info.csv");
    for (size_t i = 0; i < items.RowCount(); ++i) {
        const Merge_Item_InfoData& row = items.mDataList[i];
        const bool spawner =
            row._type == static_cast<int>(ItemType::SPAWN) || row._type == static_cast<int>(ItemType::SPAWN_ONCE);
        if (spawner && (spawners == nullptr || spawners->GetData(row._index) == nullptr)) {
            out.push_back(
                {file, Line(items, i, "_type"), "spawner " + std::to_string(row._index) + " has no Spawner_Info row"});
        }
        // The kind is the hundreds digit of the item index: 4312 / 100 is 43, and 43 % 10 gives 3.
        const int kind = (row._index / 100) % 10;
        if (row._type == static_cast<int>(ItemType::ITEM) && row._level <= 0 && NeedsLevel(kind)) {
            out.push_back({file, Line(items, i, "_level"),
                           "action item " + std::to_string(row._index) + " of kind " + std::to_string(kind) +
                               " needs a level above 0 (level 0 makes it a count item)"});
        }
        // Started afresh for each row, since the chain is followed from each item in turn. A loop
        // is therefore reported once for each row that leads into it: with 10 to 11, 11 to 12 and
        // 12 back to 11, the walk from 10 reports a loop back to 11, and 11 and 12 report their
        // own.
        std::unordered_set<int> seen;
        for (int idx = row._index; idx > 0;) {
            if (!seen.insert(idx).second) {
                out.push_back(
                    {file, Line(items, i, "_merge_next_idx"),
                     "the merge chain from " + std::to_string(row._index) + " loops back to " + std::to_string(idx)});
                break;
            }
            const Merge_Item_InfoData* next = items.GetData(idx);
            // An index without an item row ends the walk with no finding, as does a next index of
            // 0 or below. Only repeats are reported here.
            idx = next != nullptr ? next->_merge_next_idx : -1;
        }
    }
}

void CheckSpawners(const Table<Spawner_InfoData>& spawners, std::vector<TableChecker::Finding>& out) {
    const std::string file = FileOf(spawners, "tables/Spawner_Info.csv");
    for (size_t i = 0; i < spawners.RowCount(); ++i) {
        const Spawner_InfoData& row = spawners.mDataList[i];
        const auto& weights = row._spawner_tap_creature_percent;
        // Must stay the same test as HasWeights in the spawner rules; rows using -1 or an empty
        // list are drawn by position, so their list length does not matter.
        const bool weighted = !weights.empty() && weights.front() != -1;
        // The draw pairs weights and creatures by position. Three weights for two creatures would
        // let a roll land on nothing, and two weights for three creatures would leave the last one
        // never drawn.
        if (weighted && weights.size() != row._spawner_tap_creature_idx.size()) {
            out.push_back({file, Line(spawners, i, "_spawner_tap_creature_percent"),
                           "spawner " + std::to_string(row._idx) + " has " + std::to_string(weights.size()) +
                               " weights for " + std::to_string(row._spawner_tap_creature_idx.size()) + " creatures"});
        }
    }
}

// A level's gauge values, reward types and reward indices are read side by side, one entry per
// reward step, so their lengths are compared before the entries are.
void CheckLevels(const Table<Merge_LevelData>& levels, const Table<Merge_Item_InfoData>* items,
                 std::vector<TableChecker::Finding>& out) {
    const std::string file = FileOf(levels, "tables/Merge_Level.csv");
    for (size_t i = 0; i < levels.RowCount(); ++i) {
        const Merge_LevelData& row = levels.mDataList[i];
        const size_t n = row._reward_gauge_value.size();
        if (row._reward_type.size() != n || row._reward_idx.size() != n) {
            out.push_back({file, Line(levels, i, "_reward_type"),
                           "level " + std::to_string(row._level) + " has unequal reward lists (" + std::to_string(n) +
                               " steps, " + std::to_string(row._reward_type.size()) + " types, " +
                               std::to_string(row._reward_idx.size()) + " indices)"});
            // Needed for the loop below, which indexes the type and index lists up to the gauge
            // list's length and would run past the end of a shorter one.
            continue;
        }
        for (size_t k = 0; k < n; ++k) {
            // Only merge item rewards are looked up; for other reward types the index does not
            // refer to this table.
            if (row._reward_type[k] == kMergeItemReward &&
                (items == nullptr || items->GetData(row._reward_idx[k]) == nullptr)) {
                out.push_back({file, Line(levels, i, "_reward_idx"),
                               "level " + std::to_string(row._level) + " rewards item " +
                                   std::to_string(row._reward_idx[k]) + ", which has no Merge_Item_Info row"});
            }
        }
    }
}

// One check for tables whose rows hold a single reward. The member pointers say which fields to
// read, as quest and shop rows name their index differently, and column is the name shown in the
// finding, so it has to match the index member passed.
template <class Row>
void CheckRewardRows(const Table<Row>& table, const char* fallback, const Table<Merge_Item_InfoData>* items,
                     int Row::*type, int Row::*index, const char* column, std::vector<TableChecker::Finding>& out) {
    const std::string file = FileOf(table, fallback);
    for (size_t i = 0; i < table.RowCount(); ++i) {
        const Row& row = table.mDataList[i];
        if (row.*type == kMergeItemReward && (items == nullptr || items->GetData(row.*index) == nullptr)) {
            out.push_back({file, Line(table, i, column),
                           "the reward item " + std::to_string(row.*index) + " has no Merge_Item_Info row"});
        }
    }
}

} // namespace

// Appends to out and leaves earlier findings in place. A table that is absent skips its own checks
// without a finding, though rows elsewhere that point to it are still reported.
void MergeTableChecks::Check(const Tables& tables, std::vector<TableChecker::Finding>& out) {
    const Table<Merge_Item_InfoData>* items = tables.GetTable<Merge_Item_InfoData>();
    const Table<Spawner_InfoData>* spawners = tables.GetTable<Spawner_InfoData>();
    if (items != nullptr) {
        CheckItems(*items, spawners, out);
    }
    if (spawners != nullptr) {
        CheckSpawners(*spawners, out);
    }
    if (const Table<Merge_LevelData>* levels = tables.GetTable<Merge_LevelData>()) {
        CheckLevels(*levels, items, out);
    }
    if (const Table<Merge_QuestData>* quests = tables.GetTable<Merge_QuestData>()) {
        CheckRewardRows(*quests, "tables/Merge_Quest.csv", items, &Merge_QuestData::_reward_type,
                        &Merge_QuestData::_reward_idx, "_reward_idx", out);
    }
    if (const Table<Merge_Item_ShopData>* shop = tables.GetTable<Merge_Item_ShopData>()) {
        CheckRewardRows(*shop, "tables/Merge_Item_Shop.csv", items, &Merge_Item_ShopData::_reward_type,
                        &Merge_Item_ShopData::_reward_index, "_reward_index", out);
    }
    if (const Table<DefineData>* define = tables.GetTable<DefineData>()) {
        const std::string file = FileOf(*define, "tables/Define.csv");
        // The key list comes from MergeSystem itself, so a key added there is checked here without
        // a second list to maintain.
        for (const std::string& key : MergeSystem::DefineKeys()) {
            if (define->GetData(key) == nullptr) {
                // A missing key has no row and so no line number; the finding names the table as a
                // whole.
                out.push_back({file, "table", "the merge rules read \"" + key + "\", which has no row"});
            }
        }
    }
}
