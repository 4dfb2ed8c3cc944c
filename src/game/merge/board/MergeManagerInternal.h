/*
 * Gives the board code short names for the config enums and small tests on items that tolerate
 * missing data. A null item, an index of zero or a missing table row ends in false or NONE, so
 * callers can ask without checking first.
 */
#pragma once

#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/Root.h"

// Shared by the board's implementation files only.
namespace merge_board {

using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
using ItemKind = ConfigEnums::E_MERGE_ITEM_KIND;
using MissionType = ConfigEnums::E_MERGE_MISSION_TYPE;

inline MergeSystem* Rules() {
    return &Root().MergeSystem();
}

inline bool IsActiveView(const MergeItem* item) {
    return item != nullptr && item->gameObject() != nullptr && item->gameObject()->activeSelf();
}

// Inclusive range test that leans on the enum's order: a value inserted between EMERALD and GEM
// would count as currency too.
inline bool IsCurrencyType(int type) {
    return type >= static_cast<int>(ItemType::EMERALD) && type <= static_cast<int>(ItemType::GEM);
}

inline int Kind(const MergeItem* item) {
    MergeSystem* rules = Rules();
    return rules != nullptr && item != nullptr && item->GetItemIdx() > 0 ? rules->GetMergeItemKind(item->GetItemIdx())
                                                                         : static_cast<int>(ItemKind::NONE);
}

inline bool IsTimerSpawner(int itemIdx) {
    const Spawner_InfoData* row = merge_rules::SpawnerRow(itemIdx);
    return row != nullptr && row->_spawner_type == merge_rules::kTimerSpawner;
}

} // namespace merge_board
