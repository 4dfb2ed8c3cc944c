/*
 * Keeps the merge mode's counted and stored extras: inventory slots, shop purchases, bubble ads,
 * bestiary rewards and progress towards manager keys. Methods fetch the current record through
 * CurMerge() and, when there is none, do nothing or return a neutral value. Items enter the
 * inventory at the lowest free slot and leave through AddMergeItem or by being used up, after
 * which compaction renumbers the slots. Shop limits and bubble ads pair a counter with a stored
 * deadline, and the Check methods compare that deadline with the clock and reset the counter.
 * Listeners hear of changes through the inventory callback, the remaining-time property and HUD
 * events.
 */
#include "game/merge/rules/MergeSystem.h"

#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/shop/rules/ShopSystem.h"

#include <algorithm>

using namespace merge_rules;

namespace {

int BoardPackageFlag(GameRoot& root) {
    return root.ShopSystem().IsPackageMergeTile5x.Value() ? 1 : 0;
}

void LogInventory(GameRoot& root, int slots) {
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
    params.emplace_back("slot", slots);
    params.emplace_back("merge_board", BoardPackageFlag(root));
    VsAnalyticsProp::AllEvent("m_merge_inventory", params);
}

void SaveNow(GameRoot& root) {
    root.UserData().Save(true);
}

} // namespace

// Calling an empty std::function throws, so the callback is tested first and may be left unset.
void MergeSystem::RaiseInventoryChange() {
    if (OnMergeInventoryChange) {
        OnMergeInventoryChange();
    }
}

// ---- inventory ----

int MergeSystem::GetMergeInventoryOpenSlotCount() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Inventorycount : 0;
}

int64_t MergeSystem::GetMergeInventorySlotPrice() const {
    // The price grows by one step per slot opened beyond the starting ones. With 3 starting slots,
    // the fourth costs 1 x the base value and, with 5 open, the next costs 3 x. The casts make the
    // product 64-bit.
    return static_cast<int64_t>(merge_box_add_gem_value) *
           (1 + static_cast<int64_t>(GetMergeInventoryOpenSlotCount()) - MERGE_INVENTORY_SLOT_OPEN_COUNT);
}

// Charges nothing itself: payment is up to the caller. At the slot maximum it returns without
// raising the change or logging.
void MergeSystem::SetMergeInventorySlotPurchase() {
    MergeData* merge = CurMerge();
    if (merge == nullptr || merge->Inventorycount >= MERGE_INVENTORY_SLOT_MAX_COUNT) {
        return;
    }
    merge->Inventorycount += 1;
    RaiseInventoryChange();
    LogInventory(Root(), merge->Inventorycount);
}

// Sets only a member flag, which is not part of the merge record, and opens no slot; the log gets
// the current slot count.
void MergeSystem::SetMergeInventoryBuy(bool isBuy) {
    isMergeInventoryBuy = isBuy;
    LogInventory(Root(), GetMergeInventoryOpenSlotCount());
}

// Looks at opened slots only, and a slot counts as taken as soon as a record exists under its key.
// Returns -1 when all are taken and also without a merge record, so IsMergeInventorySlotMax() is
// then true as well.
int MergeSystem::GetMergeInventoryEmptySlot() const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return -1;
    }
    for (int slot = 0; slot < merge->Inventorycount; ++slot) {
        if (merge->Inventorydatas.Find(slot) == nullptr) {
            return slot;
        }
    }
    return -1;
}

bool MergeSystem::AddMergeInventoryItemIdx(const MergeTileData* mergeItem) {
    MergeData* merge = CurMerge();
    const int slot = GetMergeInventoryEmptySlot();
    // Items still carrying a bubble time are refused, as are empty tiles. Nothing has been changed
    // at this point, so on false the caller can leave the item where it is.
    if (merge == nullptr || slot < 0 || mergeItem == nullptr || mergeItem->Itemidx <= 0 ||
        IsSet(mergeItem->Bubbletime)) {
        return false;
    }
    // A copy, so that the values stay readable even if mergeItem points into the container that
    // GetOrAdd is about to change.
    const MergeTileData item = *mergeItem;
    MergeTileData& record = merge->Inventorydatas.GetOrAdd(slot);
    // The last three values are fresh defaults rather than the source's, so they do not travel
    // into the inventory. The source tile is not cleared here.
    record.SetData(slot, item.Itemidx, item.Createcount, item.Createtime, item.Gemchargecount, item.Fixitem,
                   item.Bubbletime, item.Itemcount, -1, eng::DateTime(), eng::DateTime());
    RaiseInventoryChange();
    return true;
}

bool MergeSystem::RemoveMergeInventorySlotItem(int slotId) {
    MergeData* merge = CurMerge();
    const MergeTileData* record = merge != nullptr ? merge->Inventorydatas.Find(slotId) : nullptr;
    if (record == nullptr) {
        return false;
    }
    int tileIdx = -1;
    // The item goes onto the board before its slot is emptied: if no tile takes it, the method
    // stops here and the inventory still holds it.
    if (!AddMergeItem(*record, tileIdx)) {
        return false;
    }
    // Adjusts the new tile's record before the board is asked to build a view from it.
    ClampTimerSpawnerCreatetimeFromInventory(GetTileData(tileIdx, false));
    // Without a live board only the records change. The request leaves fromTileIdx at -1, so the
    // view has no tile to fly from.
    if (GetMergeManager() != nullptr) {
        BoardRequested.OnNext({.kind = MergeBoardRequest::Kind::CreateItem, .tileIdx = tileIdx});
    }
    merge->Inventorydatas.Remove(slotId);
    CompactMergeInventorySlots();
    RaiseInventoryChange();
    return true;
}

// Renumbers the stored items from 0 without gaps, keeping their order: slots 0, 2 and 3 become 0,
// 1 and 2. Records without an item or outside the opened slots are dropped.
void MergeSystem::CompactMergeInventorySlots() {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    std::vector<std::pair<int, MergeTileData>> kept;
    for (const auto& [slot, record] : merge->Inventorydatas) {
        if (record.Itemidx > 0 && slot >= 0 && slot < merge->Inventorycount) {
            kept.emplace_back(slot, record);
        }
    }
    // Sorting by old slot keeps the order independent of how the container iterates. The records
    // are copies, so clearing the container next does not lose them.
    std::ranges::sort(kept, {}, &std::pair<int, MergeTileData>::first);
    merge->Inventorydatas.clear();
    int next = 0;
    for (auto& [slot, record] : kept) {
        record.Idx = next;
        merge->Inventorydatas.GetOrAdd(next) = record;
        ++next;
    }
}

// The pointer leads into the live record. Do not hold it across a removal or compaction, which
// clears and refills the container.
MergeTileData* MergeSystem::GetMergeInventoryItem(int slotId) {
    MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Inventorydatas.Find(slotId) : nullptr;
}

int MergeSystem::GetMergeInventoryItemIdx(int slotId) const {
    const MergeData* merge = CurMerge();
    const MergeTileData* record = merge != nullptr ? merge->Inventorydatas.Find(slotId) : nullptr;
    return record != nullptr ? record->Itemidx : -1;
}

// The pointers follow the container's own iteration order, which need not be slot order, and are
// subject to the same limit as GetMergeInventoryItem().
std::vector<MergeTileData*> MergeSystem::GetMergeInventoryItems() {
    std::vector<MergeTileData*> out;
    if (MergeData* merge = CurMerge()) {
        for (auto& [slot, record] : merge->Inventorydatas) {
            out.push_back(&record);
        }
    }
    return out;
}

bool MergeSystem::IsMergeInventoryTargetItem(int targetItemIdx) const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return false;
    }
    return std::ranges::any_of(merge->Inventorydatas,
                               [targetItemIdx](const auto& entry) { return entry.second.Itemidx == targetItemIdx; });
}

int MergeSystem::GetMergeInventoryKindSlot(ItemKind kind) const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return -1;
    }
    int best = -1;
    for (const auto& [slot, record] : merge->Inventorydatas) {
        // Keeps the smallest matching slot, so the answer does not depend on iteration order.
        if (IsMergeItemKindData(&record, kind) && (best < 0 || slot < best)) {
            best = slot;
        }
    }
    return best;
}

void MergeSystem::UseMergeInventoryCountItem(int slotId) {
    MergeData* merge = CurMerge();
    MergeTileData* record = merge != nullptr ? merge->Inventorydatas.Find(slotId) : nullptr;
    if (record == nullptr) {
        return;
    }
    record->Itemcount -= 1;
    // Using the last unit frees the slot, and compaction then moves later items down. Slot numbers
    // a caller held before this call may name other items afterwards, and record must not be used
    // past the removal.
    if (record->Itemcount <= 0) {
        merge->Inventorydatas.Remove(slotId);
        CompactMergeInventorySlots();
    }
    RaiseInventoryChange();
}

// ---- item shop ----

const Merge_Item_ShopData* MergeSystem::GetItemShopInfo(int idx) const {
    return Row<Merge_Item_ShopData>(idx);
}

// A weekly limit of -1 means the item is counted daily; every other value, 0 included, makes it
// weekly.
bool MergeSystem::IsItemShopWeekly(const Merge_Item_ShopData* info) {
    return info != nullptr && info->_weekly_limit != -1;
}

bool MergeSystem::IsItemShopUnlock(const Merge_Item_ShopData* info) const {
    return info != nullptr && (info->_unlock_level == -1 || GetMergeLevel() >= info->_unlock_level);
}

// A negative result means no limit; a missing row gives -1 too.
int MergeSystem::GetItemShopLimit(const Merge_Item_ShopData* info) {
    if (info == nullptr) {
        return -1;
    }
    return IsItemShopWeekly(info) ? info->_weekly_limit : info->_daily_limit;
}

int MergeSystem::GetItemShopBuyCount(int idx) const {
    const MergeData* merge = CurMerge();
    const MergeItemShopData* record = merge != nullptr ? merge->Itemshopdata.Find(idx) : nullptr;
    return record != nullptr ? record->Buycount : 0;
}

int MergeSystem::GetItemShopRemainCount(int idx) const {
    const int limit = GetItemShopLimit(GetItemShopInfo(idx));
    // Returns -1 for unlimited, so callers must not read it as a count. The floor covers a count
    // above the limit: limit 3 with 5 bought gives 0.
    return limit < 0 ? -1 : std::max(0, limit - GetItemShopBuyCount(idx));
}

// An unknown product counts as sold out, although GetItemShopRemainCount() gives -1 for it. A
// limit of 0 is sold out from the start.
bool MergeSystem::IsItemShopSoldOut(int idx) const {
    const Merge_Item_ShopData* info = GetItemShopInfo(idx);
    if (info == nullptr) {
        return true;
    }
    const int limit = GetItemShopLimit(info);
    return limit >= 0 && GetItemShopBuyCount(idx) >= limit;
}

// Does not check the limit; callers ask IsItemShopSoldOut() beforehand.
void MergeSystem::AddItemShopBuyCount(int idx) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    MergeItemShopData& record = merge->Itemshopdata.GetOrAdd(idx);
    record.Idx = idx;
    record.Buycount += 1;
    SaveNow(Root());
}

void MergeSystem::ResetItemShopBuyCount(bool isWeekly) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    for (auto& [idx, record] : merge->Itemshopdata) {
        const Merge_Item_ShopData* info = GetItemShopInfo(idx);
        // Each reset touches only its own group, so a daily reset leaves weekly counts alone.
        // Records whose product has no table row keep their count. Saving is left to the callers.
        if (info != nullptr && IsItemShopWeekly(info) == isWeekly) {
            record.Buycount = 0;
        }
    }
}

void MergeSystem::ResetItemShopDaily() {
    if (CurMerge() == nullptr) {
        return;
    }
    ResetItemShopBuyCount(false);
    SaveNow(Root());
}

void MergeSystem::CheckItemShopWeekly() {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    const eng::DateTime now = Now();
    if (IsSet(merge->Itemshopweeklytime) && now < merge->Itemshopweeklytime) {
        return;
    }
    // With no deadline stored yet, the counts are kept and only the first deadline is set.
    if (IsSet(merge->Itemshopweeklytime)) {
        ResetItemShopBuyCount(true);
    }
    // The next deadline is reckoned from now, not from the old one, so several missed weeks cause
    // a single reset.
    merge->Itemshopweeklytime = GetNextItemShopWeeklyTime(now);
    SaveNow(Root());
}

eng::DateTime MergeSystem::GetNextItemShopWeeklyTime(eng::DateTime baseTime) const {
    const int weekday = static_cast<int>(baseTime.DayOfWeek());
    // Adding 7 keeps the remainder from going negative. With a Monday reset, a Wednesday gives (-2
    // + 7) % 7 = 5 days ahead.
    const int ahead = (static_cast<int>(ItemShopResetDay) - weekday + 7) % 7;
    const eng::DateTime candidate = baseTime.Date().AddHours(9).AddDays(ahead);
    // The result must lie strictly after baseTime. On the reset day, 08:00 yields 09:00 that day,
    // while 09:00 itself yields the following week.
    return candidate > baseTime ? candidate : candidate.AddDays(7);
}

int MergeSystem::GetItemShopWeeklyRemainTime() const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr || !IsSet(merge->Itemshopweeklytime)) {
        return 0;
    }
    return static_cast<int>(std::max<int64_t>(0, SecondsBetween(Now(), merge->Itemshopweeklytime)));
}

// ---- bubbles ----

int64_t MergeSystem::GetBubbleUnlockGemPrice(int itemLevel) const {
    // The multiplier rises by one per level above the condition and never falls below 1. With a
    // condition of 5, level 5 costs 1 x the base value, level 7 costs 3 x and level 3 still 1 x.
    return static_cast<int64_t>(bubble_unlock_gem_vaule) *
           std::max<int64_t>(1, static_cast<int64_t>(itemLevel) + 1 - bubble_appearance_condition_2);
}

bool MergeSystem::IsBubbleAdsLevelOk(int itemLevel) const {
    return itemLevel > 0 && itemLevel <= bubble_ad_appearance_condition_1;
}

void MergeSystem::AddBubbleAdsCount() {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    merge->Bubbleadscount += 1;
    // Reaching the limit starts the cooldown, and the check right after publishes the remaining
    // time without waiting for the next tick. A further ad before the reset would restart the
    // cooldown.
    if (merge->Bubbleadscount >= bubble_ad_appearance_condition_2) {
        merge->Bubbleadscooltime = Now().AddSeconds(bubble_ad_appearance_cooltime);
        CheckBubbleAdsCooltime();
    }
}

int MergeSystem::GetBubbleAdsCount() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Bubbleadscount : 0;
}

int MergeSystem::GetBubbleAdsRemainCount() const {
    return std::max(0, bubble_ad_appearance_condition_2 - GetBubbleAdsCount());
}

bool MergeSystem::IsBubbleAdsAvailable() const {
    // Both tests matter: at the exact deadline the remaining time is already 0, but the count
    // stays at its limit until a later check resets it.
    return BubbleAdsRemainTime.Value() <= 0 && GetBubbleAdsCount() < bubble_ad_appearance_condition_2;
}

void MergeSystem::CheckBubbleAdsCooltime() {
    // Cleared first so that the early return below leaves no stale time showing.
    BubbleAdsRemainTime.SetValue(0);
    MergeData* merge = CurMerge();
    if (merge == nullptr || !IsSet(merge->Bubbleadscooltime)) {
        return;
    }
    const eng::DateTime now = Now();
    if (now > merge->Bubbleadscooltime) {
        ResetBubbleAdsCount();
        return;
    }
    BubbleAdsRemainTime.SetValue(static_cast<int>(SecondsBetween(now, merge->Bubbleadscooltime)));
}

void MergeSystem::ResetBubbleAdsCount() {
    if (MergeData* merge = CurMerge()) {
        // Time and count are cleared together; a count left at its limit would keep ads
        // unavailable with no cooldown left to end it.
        merge->Bubbleadscooltime = eng::DateTime();
        merge->Bubbleadscount = 0;
    }
    BubbleAdsRemainTime.SetValue(0);
}

// ---- bestiary ----

void MergeSystem::SetBestiaryReward(int itemIdx) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    // Creates the entry if the item has none. This only marks the reward as taken; it pays
    // nothing.
    MergeBestiaryData& entry = merge->Bestiarydata.GetOrAdd(itemIdx);
    entry.Idx = itemIdx;
    entry.Isreward = true;
    RedrawBestiaryBadge();
}

bool MergeSystem::IsBestiaryReward(int itemIdx) const {
    const MergeData* merge = CurMerge();
    const MergeBestiaryData* entry = merge != nullptr ? merge->Bestiarydata.Find(itemIdx) : nullptr;
    return entry != nullptr && entry->Isreward;
}

bool MergeSystem::IsBestiaryReddot() const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return false;
    }
    for (const auto& [idx, entry] : merge->Bestiarydata) {
        const Merge_Item_InfoData* row = ItemRow(idx);
        // Only feed items above level 0 with an unclaimed reward light the dot; entries without a
        // table row are passed over.
        if (row != nullptr && row->_type == static_cast<int>(ItemType::FEED) && row->_level > 0 && !entry.Isreward) {
            return true;
        }
    }
    return false;
}

void MergeSystem::RefreshBestiaryReddot() {
    RedrawBestiaryBadge();
}

void MergeSystem::RedrawBestiaryBadge() {
    HudChanged.OnNext({.kind = MergeHudEvent::Kind::BestiaryBadge});
}

// ---- manager keys ----

int MergeSystem::GetManagerKeyMergeCount() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Managerkeymergecount : 0;
}

// Returns true only when this call granted a key. While the manager contents are closed, merges
// are not counted at all.
bool MergeSystem::AddManagerKeyMergeCount(int count) {
    MergeData* merge = CurMerge();
    GameRoot& root = Root();
    if (merge == nullptr || !root.ManagerSystem().IsManagerContentsOpen()) {
        return false;
    }
    merge->Managerkeymergecount += count;
    // With a need of 50, a count of 48 plus 5 reaches 53 and pays one key.
    if (merge->Managerkeymergecount < MergeManagerKeyNeedCount) {
        return false;
    }
    // One key however far past the need: the excess is dropped.
    merge->Managerkeymergecount = 0;
    root.UserData().SetReward(CurrencyID::Key, eng::BigInteger(1));
    return true;
}

void MergeSystem::CheckMergeManagerKeyNeedCount() {
    const Table<Manager_Key_InfoData>* keys = TableOf<Manager_Key_InfoData>();
    if (keys == nullptr || keys->mDataList.empty()) {
        return;
    }
    const int level = GetMergeLevel();
    // The last row serves levels above every row.
    int need = keys->mDataList.back()._levelup_merge_count;
    for (const Manager_Key_InfoData& row : keys->mDataList) {
        // Takes the first row at or above the level, which relies on rows in ascending level
        // order. With rows for 5 and 10, level 7 uses the row for 10.
        if (row._level >= level) {
            need = row._levelup_merge_count;
            break;
        }
    }
    // A need of 0 would pay a key for every merge.
    MergeManagerKeyNeedCount = std::max(1, need);
}
