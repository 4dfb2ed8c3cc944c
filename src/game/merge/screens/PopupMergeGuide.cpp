/*
 * Finds the spawner to show for a merge item and fills the popup with the pair. SetInfo drives it:
 * the chain is walked back one row at a time, each level is looked up in the spawner table, and
 * the best row found feeds the icons, levels and description. The searches are static and keep no
 * state, so other guide popups use the same chain step.
 */
#include "game/merge/screens/PopupMergeGuide.h"

#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/screens/MergeViews.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

void PopupMergeGuide::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Desc", text_Desc);
    f.Field("img_Spawner", img_Spawner);
    f.Field("text_SpawnerLevel", text_SpawnerLevel);
    f.Field("text_SpawnerName", text_SpawnerName);
    f.Field("img_Item", img_Item);
    f.Field("text_ItemLevel", text_ItemLevel);
    f.Field("text_ItemName", text_ItemName);
}

// A chain's levels must sit on consecutive indices to be found here. For 105 it reads row 104 and
// returns 104 only if that row's next index is 105; a missing row gives -1.
int PopupMergeGuide::GetPrevItemIdx(int itemIdx) {
    const Merge_Item_InfoData* prev = MergeViews::Row<Merge_Item_InfoData>(itemIdx - 1);
    return prev != nullptr && prev->_merge_next_idx == itemIdx ? itemIdx - 1 : -1;
}

const Spawner_InfoData* PopupMergeGuide::FindMinLevelSpawnerInfo(int itemIdx) {
    const Tables* tables = Tables::Instance();
    const Table<Spawner_InfoData>* spawners = tables != nullptr ? tables->GetTable<Spawner_InfoData>() : nullptr;
    if (spawners == nullptr) {
        return nullptr;
    }
    const Spawner_InfoData* best = nullptr;
    for (const Spawner_InfoData& row : spawners->mDataList) {
        const auto& products = row._spawner_tap_creature_idx;
        if (std::find(products.begin(), products.end(), itemIdx) == products.end()) {
            continue;
        }
        // The strict comparison keeps the first row on equal levels. The result points into the
        // table's own list, so callers must not free it.
        if (best == nullptr || row._spawner_level < best->_spawner_level) {
            best = &row;
        }
    }
    return best;
}

// An index of 0 or less skips the loop and gives null. If 103 is made at spawner level 4, and 102
// and 101 both at level 2, the row found for 102 is returned.
const Spawner_InfoData* PopupMergeGuide::GetMinLevelSpawnerInfo(int itemIdx) {
    const Spawner_InfoData* best = nullptr;
    // Each step back lowers the index, so the walk ends.
    for (int idx = itemIdx; idx > 0; idx = GetPrevItemIdx(idx)) {
        const Spawner_InfoData* found = FindMinLevelSpawnerInfo(idx);
        if (found != nullptr && (best == nullptr || found->_spawner_level < best->_spawner_level)) {
            best = found;
        }
    }
    return best;
}

void PopupMergeGuide::SetInfo(int itemIdx) {
    _itemIdx = itemIdx;
    _spawnerIdx = -1;
    const Merge_Item_InfoData* item = MergeViews::Row<Merge_Item_InfoData>(itemIdx);
    const Spawner_InfoData* spawner = item != nullptr ? GetMinLevelSpawnerInfo(itemIdx) : nullptr;
    const Merge_Item_InfoData* spawnerItem =
        spawner != nullptr ? MergeViews::Row<Merge_Item_InfoData>(spawner->_idx) : nullptr;
    // A spawner's index is also looked up as a merge item, since its name and icon come from that
    // row. Any failed lookup ends here, with the spawner index still -1.
    if (spawnerItem == nullptr) {
        Hide();
        return;
    }
    _spawnerIdx = spawner->_idx;
    const std::string itemName = MergeViews::Loc(item->_name);
    const std::string spawnerName = MergeViews::Loc(spawnerItem->_name);
    ShopViews::SetSprite(img_Spawner, MergeViews::MergeSprite(spawnerItem->_icon));
    ShopViews::SetText(text_SpawnerLevel, eng::Format("Lv.{0}", spawner->_spawner_level));
    ShopViews::SetText(text_SpawnerName, spawnerName);
    ShopViews::SetSprite(img_Item, MergeViews::MergeSprite(item->_icon));
    ShopViews::SetText(text_ItemLevel, eng::Format("Lv.{0}", item->_level));
    ShopViews::SetActive(text_ItemLevel, item->_level > 0);
    ShopViews::SetText(text_ItemName, itemName);
    ShopViews::SetText(text_Desc, MergeViews::LocFormat("str_merge_mission_tooltip_2",
                                                        {itemName, spawner->_spawner_level, spawnerName}));
}
