/*
 * Lists the unlocked merge shop offers and shows a restock countdown. SetInfo fills both parts.
 * After that Update refreshes the countdown about once a second, while the offers are rebuilt when
 * a cell calls back. Cells come from a pool that RowAt grows by cloning the first one, so
 * list_Items needs at least one cell before anything can be listed.
 */
#include "game/merge/screens/PopupMergeItemShop.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/framework/Table.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_MergeItemShop.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimerSystem.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

void PopupMergeItemShop::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_RemainTime", text_RemainTime);
    f.Field("list_Items", list_Items);
}

// The timer restarts from zero and drops the remainder, so the interval is at least one second:
// with 0.3 s frames the text is redrawn every 1.2 s.
void PopupMergeItemShop::Update() {
    timer += eng::Time::DeltaTime();
    if (timer >= 1.f) {
        timer = 0.f;
        RedrawTime();
    }
}

void PopupMergeItemShop::SetInfo() {
    RedrawItems();
    RedrawTime();
}

// Grows the pool until index i exists, placing copies under the first cell's parent. Returns null
// when there is no first cell to clone.
Item_MergeItemShop* PopupMergeItemShop::RowAt(std::size_t i) {
    while (list_Items.size() <= i) {
        Item_MergeItemShop* model = list_Items.empty() ? nullptr : list_Items.front().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
        list_Items.emplace_back(copy->GetComponent<Item_MergeItemShop>());
    }
    return list_Items[i].Get();
}

void PopupMergeItemShop::RedrawItems() {
    // Everything is switched off first, because a rebuild may list fewer offers than the last one.
    for (const auto& row : list_Items) {
        ShopViews::SetActive(row, false);
    }
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    const Table<Merge_Item_ShopData>* shop = tables != nullptr ? tables->GetTable<Merge_Item_ShopData>() : nullptr;
    if (shop == nullptr) {
        return;
    }
    // Counts filled cells rather than table rows, so locked offers leave no gaps: unlocked,
    // locked, unlocked fills cells 0 and 1.
    std::size_t shown = 0;
    for (const Merge_Item_ShopData& row : shop->mDataList) {
        if (row._index <= 0 || !root.MergeSystem().IsItemShopUnlock(&row)) {
            continue;
        }
        Item_MergeItemShop* cell = RowAt(shown);
        if (cell == nullptr) {
            break;
        }
        cell->gameObject()->SetActive(true);
        // Every purchase rebuilds the list, so limits and unlocks stay current.
        cell->SetInfo(&row, eng::BindToLife(*this, [this] { RedrawItems(); }));
        ++shown;
    }
}

void PopupMergeItemShop::RedrawTime() {
    GameRoot& root = Root();
    if (text_RemainTime.Get() == nullptr) {
        return;
    }
    // A negative remaining time is shown as zero.
    const int seconds = std::max(root.TimerSystem().RemainTime.Value(), 0);
    ShopViews::SetText(
        text_RemainTime,
        ProjectUtility::GetLocalFormat("str_shop_restock_time", ProjectUtility::GetTimeStringFormattingShort(seconds)));
}
