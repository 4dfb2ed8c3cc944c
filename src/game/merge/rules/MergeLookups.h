/*
 * Gives the merge rules short, null-tolerant access to table rows, the current merge record and
 * time arithmetic. ItemRow and SpawnerRow go through Row and then TableOf, so callers test one
 * pointer however early the chain broke.
 */
#pragma once

#include "engine/base/DateTime.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"

#include <cstdint>

// What every part of the merge rules reads first; each answers null when start-up has not made it yet.
namespace merge_rules {

template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

template <class T, class... K>
const T* Row(K... key) {
    const Table<T>* table = TableOf<T>();
    return table != nullptr ? table->GetData(key...) : nullptr;
}

inline const Merge_Item_InfoData* ItemRow(int itemIdx) {
    return Row<Merge_Item_InfoData>(itemIdx);
}
inline const Spawner_InfoData* SpawnerRow(int itemIdx) {
    return Row<Spawner_InfoData>(itemIdx);
}

// The current mode's merge record.
inline MergeData* CurMerge() {
    // The pointer leads into the current mode's own data, so writes change the record itself.
    // Fetch it again after CurMode changes.
    GameRoot& root = Root();
    return root.UserData().CurMode != nullptr ? &root.UserData().CurMode->StageData.Mergedata : nullptr;
}

inline eng::DateTime Now() {
    return TimeSystem::GetCurTime();
}
// A default-constructed DateTime stands for "no time stored".
inline bool IsSet(eng::DateTime time) {
    return time != eng::DateTime();
}
// Whole seconds only: 1.9 seconds gives 1, and the result is negative when to lies before from.
inline int64_t SecondsBetween(eng::DateTime from, eng::DateTime to) {
    return (to - from).Ticks() / eng::TimeSpan::TicksPerSecond;
}

inline bool IsSpawnerType(int type) {
    return type == static_cast<int>(ConfigEnums::E_MERGE_ITEM_TYPE::SPAWN) ||
           type == static_cast<int>(ConfigEnums::E_MERGE_ITEM_TYPE::SPAWN_ONCE);
}
// Compared with _spawner_type; spawners of this type get a creation time when placed.
constexpr int kTimerSpawner = 2;

// Generic records count as set above 0.
inline bool IsRecordSet(ConfigEnums::RecordKeys key) {
    return Root().UserData().GetRecordValue(key) > 0;
}

} // namespace merge_rules
