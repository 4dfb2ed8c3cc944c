/*
 * Fills a tooltip that tells which spawner, at which level, leads to a given merge item. SetInfo
 * asks FindSpawnerIdx for the spawner, then uses that one index in two tables: the spawner row
 * gives the level, the merge item row gives the name and icon.
 */
#include "game/merge/screens/PopupMergeMissionDetail.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/screens/MergeViews.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

void PopupMergeMissionDetail::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Desc", text_Desc);
}

int PopupMergeMissionDetail::FindSpawnerIdx(int itemIdx) {
    const Tables* tables = Tables::Instance();
    const Table<Spawner_InfoData>* spawners = tables != nullptr ? tables->GetTable<Spawner_InfoData>() : nullptr;
    if (spawners == nullptr || itemIdx <= 0) {
        return 0;
    }
    // Integer division drops the last two digits, giving the family's base: 305 becomes 300.
    // Product lists are searched for that base, so items 301 and 305 find the same spawner.
    const int base = itemIdx / 100 * 100;
    for (const Spawner_InfoData& row : spawners->mDataList) {
        const auto& products = row._spawner_tap_creature_idx;
        if (std::find(products.begin(), products.end(), base) != products.end()) {
            return row._idx;
        }
    }
    return 0;
}

void PopupMergeMissionDetail::SetInfo(int itemIdx) {
    const Merge_Item_InfoData* item = MergeViews::Row<Merge_Item_InfoData>(itemIdx);
    const int spawnerIdx = item != nullptr ? FindSpawnerIdx(itemIdx) : 0;
    const Spawner_InfoData* spawner = spawnerIdx > 0 ? MergeViews::Row<Spawner_InfoData>(spawnerIdx) : nullptr;
    const Merge_Item_InfoData* spawnerItem =
        spawnerIdx > 0 ? MergeViews::Row<Merge_Item_InfoData>(spawnerIdx) : nullptr;
    // A failed lookup leaves the later ones null or zero, so this one test covers them and closes
    // the tooltip instead of showing half of it.
    if (item == nullptr || spawner == nullptr || spawnerItem == nullptr) {
        Hide();
        return;
    }
    ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(spawnerItem->_icon));
    ShopViews::SetText(text_Desc, MergeViews::LocFormat("str_merge_mission_tooltip_2",
                                                        {MergeViews::Loc(item->_name), spawner->_spawner_level,
                                                         MergeViews::Loc(spawnerItem->_name)}));
}
