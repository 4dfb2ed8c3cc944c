/*
 * Shows how long a timer spawner still needs and sells its next creature for gems. SetInfo stores
 * the item and fills the icon and price, then Update refreshes the countdown about once a second
 * from the tile's Createtime. A purchase puts a new item on a free neighbouring tile, takes the
 * gems and sets Createtime to now, which restarts the wait.
 */
#include "game/merge/screens/PopupMergeSpawnTimeInfo.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/MergeData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/ButtonTextColor.h"

#include <algorithm>
#include <cmath>
#include <string>

void PopupMergeSpawnTimeInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("slider_Time", slider_Time);
    f.Field("text_Time", text_Time);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_PurchasePrice", text_PurchasePrice);
}

void PopupMergeSpawnTimeInfo::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
}

// The timer only paces the redraws. Dropping the part above one second does no harm, since
// RedrawTimer works from the clock and not from a running sum.
void PopupMergeSpawnTimeInfo::Update() {
    if (_item.Get() == nullptr) {
        return;
    }
    timer += eng::Time::DeltaTime();
    if (timer >= 1.f) {
        timer = 0.f;
        RedrawTimer();
    }
}

// The item is stored before the table rows are checked. A null item therefore stops the updates,
// while an item without a spawner row keeps the icon, price and button as they were.
void PopupMergeSpawnTimeInfo::SetInfo(MergeItem* item) {
    _item = item;
    GameRoot& root = Root();
    if (item == nullptr) {
        return;
    }
    const Spawner_InfoData* spawner = MergeViews::Row<Spawner_InfoData>(item->GetItemIdx());
    const Merge_Item_InfoData* row = spawner != nullptr ? MergeViews::Row<Merge_Item_InfoData>(spawner->_idx) : nullptr;
    if (row == nullptr) {
        return;
    }
    ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(row->_icon));
    const int price = root.MergeSystem().spawners_to_creature_gem_value;
    ShopViews::SetText(text_PurchasePrice, std::to_string(price));
    const bool affordable = ProjectUtility::CheckCost(1, 1, eng::BigInteger(price));
    if (text_PurchasePrice.Get() != nullptr) {
        if (auto* colour = text_PurchasePrice->GetComponent<ButtonTextColor>()) {
            colour->SetDisableColorKey(affordable ? "TextColor_White" : "TextColor_Btn_Lack");
        }
    }
    ShopViews::SetInteractable(btn_Purchase, affordable);
    RedrawTimer();
}

void PopupMergeSpawnTimeInfo::RedrawTimer() {
    GameRoot& root = Root();
    MergeItem* item = _item.Get();
    const MergeTileData* tile = item != nullptr ? item->GetTileData() : nullptr;
    // A tile without a start time has no countdown, so the text and slider keep their last values.
    if (tile == nullptr || tile->Createtime.Ticks() <= 0) {
        return;
    }
    const int total = root.MergeSystem().spawners_to_creature_time_value;
    const double elapsed = (TimeSystem::GetCurTime() - tile->Createtime).TotalSeconds();
    // Truncation goes toward zero: a total of 60 with 12.4 elapsed gives 47. At 60.5 elapsed the
    // result is still zero, so the no-room text appears only from 61 seconds on.
    const double remain = std::trunc(static_cast<double>(total) - elapsed);
    // The upper limit is applied before the cast because converting a double beyond the int range
    // is undefined; a Createtime far in the future could produce one.
    ShopViews::SetText(text_Time, remain < 0 ? MergeViews::Loc("str_no_room")
                                             : ProjectUtility::GetTimeStringFormattingShort(
                                                   static_cast<int>(std::min(remain, 2147483647.0))));
    if (eng::Slider* slider = slider_Time.Get()) {
        slider->SetValueWithoutNotify(MergeViews::Ratio(elapsed, total));
    }
}

// Everything that can fail comes before the payment: the tile, the price, a free neighbour, the
// drawn item and its placement. Keep that order, or the player could pay and receive nothing.
void PopupMergeSpawnTimeInfo::OnClick_Purchase() {
    GameRoot& root = Root();
    MergeItem* item = _item.Get();
    MergeData* merge = root.UserData().CurMode != nullptr ? &root.UserData().CurMode->StageData.Mergedata : nullptr;
    MergeTileData* tile = item != nullptr && merge != nullptr ? merge->Tiledatas.Find(item->GetTileIdx()) : nullptr;
    if (tile == nullptr) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    const int price = rules.spawners_to_creature_gem_value;
    if (!ProjectUtility::CheckCost(1, 1, eng::BigInteger(price))) {
        ShopViews::Toast(ProjectUtility::GetToastCostText(ConfigEnums::CurrencyID::Cash));
        return;
    }
    const int spawnerTile = item->GetTileIdx();
    const std::vector<int> free = rules.GetEmptyRandomTileIdxAround8(spawnerTile);
    if (free.empty()) {
        // Nowhere to put the creature: nothing is taken.
        ShopViews::Toast(MergeViews::Loc("str_toast_no_merge_space"));
        return;
    }
    const int itemIdx = rules.GetSpawnerRandomItemIdxs(item->GetItemIdx(), 1);
    if (itemIdx <= 0) {
        return;
    }
    // Needs a non-empty list, which the check above ensures, and an exclusive upper bound: 3 free
    // tiles give an index from 0 to 2.
    const int picked = free[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
    int tileIdx = 0;
    // The call reports the tile it used through tileIdx, and -1 counts as a failure even when it
    // returns true.
    if (!rules.AddMergeItem(itemIdx, tileIdx, picked) || tileIdx == -1) {
        return;
    }
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                              eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Merge_Spawner_TimeReset, price);
    // Looked up again by index, so the pointer found before AddMergeItem is not relied on after
    // the board data has changed.
    if (MergeTileData* spawner = merge->Tiledatas.Find(spawnerTile)) {
        spawner->Createtime = TimeSystem::GetCurTime();
    }
    // The new item is already in the data here; this only adds its view when a board exists.
    if (MergeManager* board = rules.GetMergeManager()) {
        board->CreateMergeItem(tileIdx);
    }
    Hide();
}
