/*
 * Lowers saved ranks, levels, the chapter and the follower count to the largest values the game
 * tables allow. Apply runs one bounding function per group of the save, in place on the loaded
 * state, and hands them one shared Lowered tally, which clips values, counts them by kind and logs
 * once at the end. Facilities, managers, merge and chapter are left as loaded when their tables
 * are missing, as is a facility or manager without an info row. Only upper limits are applied
 * here, so a value below its limit passes unchanged, negative or not.
 */
#include "game/data/SaveBounds.h"

#include "engine/base/Log.h"
#include "game/data/UserDataState.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace {

// One line per kind of value lowered, with the first one seen.
class Lowered {
public:
    // The maximum itself is a legal value. The key only names the record in the log example, and
    // callers with a single value pass 0. A facility level of 120 for key 3 with a maximum of 50
    // returns 50 and notes "facility level of 3 was 120, now 50".
    int Bound(int value, int maximum, const std::string& what, int key) {
        if (value <= maximum) {
            return value;
        }
        Note(what, what + " of " + std::to_string(key) + " was " + std::to_string(value) + ", now " +
                       std::to_string(maximum));
        return maximum;
    }
    void Note(const std::string& what, const std::string& example) {
        Kind& kind = kinds_[what];
        // The old count is 0 only for the first note of a kind, so later ones raise the count but
        // keep the first example.
        if (kind.count++ == 0) {
            kind.example = example;
        }
        ++total_;
    }
    void Report() const {
        for (const auto& [what, kind] : kinds_) {
            eng::Log::Warning("Save: " + std::to_string(kind.count) + "x " + what + " beyond its table lowered (" +
                              kind.example + ")");
        }
    }
    int Total() const { return total_; }

private:
    struct Kind {
        int count = 0;
        std::string example;
    };
    std::map<std::string, Kind> kinds_;
    int total_ = 0;
};

void BoundFacilities(StageData& stage, const Tables& tables, Lowered& lowered) {
    const Table<Facility_InfoData>* infos = tables.GetTable<Facility_InfoData>();
    const Table<Facility_UpgradeData>* upgrades = tables.GetTable<Facility_UpgradeData>();
    if (infos == nullptr || upgrades == nullptr) {
        return;
    }
    for (auto& [idx, facility] : stage.Facilitydata) {
        const Facility_InfoData* info = infos->GetData(idx);
        if (info == nullptr) {
            continue;
        }
        // The rank goes first because the level limit is read from the row of the lowered rank:
        // rank 9 with _rank_max 5 becomes 5, and the level is then held to _level_count of rank 5.
        // A negative table limit counts as 0, so it can't push a value below zero.
        facility.Rank = lowered.Bound(facility.Rank, std::max(info->_rank_max, 0), "facility rank", idx);
        const Facility_UpgradeData* rank = upgrades->GetData(idx, facility.Rank);
        if (rank != nullptr) {
            facility.Level = lowered.Bound(facility.Level, std::max(rank->_level_count, 0), "facility level", idx);
        }
    }
}

void BoundManagers(OrderedMap<int, ManagerData>& managers, const Tables& tables, Lowered& lowered) {
    const Table<Manager_InfoData>* infos = tables.GetTable<Manager_InfoData>();
    const Table<Manager_UpgradeData>* upgrades = tables.GetTable<Manager_UpgradeData>();
    if (infos == nullptr || upgrades == nullptr) {
        return;
    }
    // Highest level per grade. A new grade starts at 0, so rows with levels 1, 2 and 3 leave 3.
    std::map<int, int> gradeMaxLevel;
    for (const Manager_UpgradeData& row : upgrades->mDataList) {
        gradeMaxLevel[row._grade] = std::max(gradeMaxLevel[row._grade], row._level);
    }
    for (auto& [idx, manager] : managers) {
        const Manager_InfoData* info = infos->GetData(idx);
        if (info == nullptr) {
            continue;
        }
        // A grade without upgrade rows gives 0 here, and the hurdles alone then set the limit. A
        // top level of 40 with hurdles 10, 30 and 50 allows 50.
        int maxLevel = gradeMaxLevel[info->_grade];
        for (int hurdle : info->_promote_hurdle_level) {
            maxLevel = std::max(maxLevel, hurdle);
        }
        manager.Level = lowered.Bound(manager.Level, maxLevel, "manager level", idx);
        // The larger of the hurdle count and _max_promote wins: three hurdles with _max_promote 2
        // allow promotion 3.
        manager.Promote = lowered.Bound(
            manager.Promote,
            std::max(static_cast<int>(info->_promote_hurdle_level.size()), std::max(info->_max_promote, 0)),
            "manager promotion", idx);
    }
}

// The largest value of a column over a table's rows, at least 1; nothing when the table is missing or empty.
template <class Row>
std::optional<int> LargestOf(const Tables& tables, int Row::*column) {
    // Row is deduced from the member pointer, so the column argument also picks the table.
    const Table<Row>* table = tables.GetTable<Row>();
    if (table == nullptr || table->mDataList.empty()) {
        return std::nullopt;
    }
    int largest = 1;
    for (const Row& row : table->mDataList) {
        largest = std::max(largest, row.*column);
    }
    return largest;
}

void BoundMerge(MergeData& merge, const Tables& tables, Lowered& lowered) {
    const std::optional<int> maxLevel = LargestOf(tables, &Merge_LevelData::_level);
    if (!maxLevel) {
        return;
    }
    merge.Level.SetValue(lowered.Bound(merge.Level.Value(), *maxLevel, "merge level", 0));
}

void BoundChapter(MissionData& missions, const Tables& tables, Lowered& lowered) {
    const std::optional<int> lastChapter = LargestOf(tables, &Chapter_InfoData::_chapter);
    if (!lastChapter) {
        return;
    }
    // With 20 as the highest chapter, 21 stays and 22 becomes 21.
    const int last = *lastChapter;
    // One past the last: every chapter done.
    missions.Chapter.SetValue(lowered.Bound(missions.Chapter.Value(), last + 1, "chapter", 0));
}

void BoundCamp(FollowerCampData& camp, const Tables& tables, Lowered& lowered) {
    // The camp holds its maximum, one more with the extra-follower package; a count above that was never
    // reached in play.
    const int most = std::max(0, tables.GetDefineValue("follower_appearance_max", 5)) + 1;
    // With the default of 5 the limit is 6; a negative define counts as 0 and leaves 1.
    camp.Followercount.SetValue(lowered.Bound(camp.Followercount.Value(), most, "follower count", 0));
}

} // namespace

int SaveBounds::Apply(UserDataState& state, const Tables* tables) {
    if (tables == nullptr) {
        return 0;
    }
    Lowered lowered;
    BoundFacilities(state.mainData.StageData, *tables, lowered);
    BoundManagers(state.Managerdata, *tables, lowered);
    BoundMerge(state.mainData.StageData.Mergedata, *tables, lowered);
    BoundChapter(state.mainData.StageData.Missiondata, *tables, lowered);
    BoundCamp(state.mainData.StageData.Followercampdata, *tables, lowered);
    // Logged after the last group, so the counts per kind are complete.
    lowered.Report();
    return lowered.Total();
}
