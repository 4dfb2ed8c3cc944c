/*
 * Puts new items on the board and gives them views: from spawners, from waiting rewards and from
 * bubbles. The rules object holds the tile data and decides whether an item fits; a view is bound
 * to a tile only after that data exists, then placed or tweened there. Costs such as spawner
 * counts, queued rewards and needles are taken after the placement or release they pay for. The
 * tutorial flags and records set along the way steer later spawns.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManagerInternal.h"
#include "game/merge/board/MergeTile.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"

#include <algorithm>
#include <vector>

using namespace merge_board;
using namespace merge_rules;

namespace {
using Result = MergeManager::E_SpawnFromSpawnerResult;
using RecordKeys = ConfigEnums::RecordKeys;
using CurrencyID = ConfigEnums::CurrencyID;
constexpr int kTutorialSpawner = 2;
constexpr int kTutorialItem = 200;
constexpr int kKnifeMission = 7;
constexpr int kSoldOutFacility = 5;
constexpr int kFamilySize = 100;

int64_t Record(RecordKeys key) {
    return Root().UserData().GetRecordValue(key);
}

// Half-open range: with base 200, indexes 200 to 299 match and 300 does not.
bool InFamily(int itemIdx, int base) {
    return itemIdx >= base && itemIdx < base + kFamilySize;
}
} // namespace

// Checks first, then chooses the item, then writes. The pick starts as the rules' random draw and
// passes through several overrides in order, so a later one wins over an earlier one. Nothing on
// the board changes before AddMergeItem, which lets the early results return with no undo.
MergeManager::E_SpawnFromSpawnerResult MergeManager::TrySpawnFromSpawner(MergeItem* item, bool isAuto) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    const MergeTileData* data = item != nullptr ? item->GetTileData() : nullptr;
    const Merge_Item_InfoData* row = data != nullptr && data->Itemidx > 0 ? ItemRow(data->Itemidx) : nullptr;
    if (rules == nullptr || row == nullptr || !IsSpawnerType(row->_type)) {
        return Result::Invalid;
    }
    // Holds back taps only; automatic spawns pass even while the tutorial waits for the player to
    // drag a feed item.
    if (!isAuto && root.TutorialSystem().IsActive(-1) && IsTutorial_SpawnerItemCreatedCount > 1 &&
        !IsTutorial_FeedItemDragged && rules->FirstMergeTutorial_Step != MergeSystem::TutorialStep::NONE) {
        return Result::TutorialBlocked;
    }
    const int spawnerIdx = row->_index;
    const int tileIdx = item->GetTileIdx();
    const Spawner_InfoData* spawner = SpawnerRow(spawnerIdx);
    if (spawner == nullptr || rules->GetTileData(tileIdx, false) == nullptr) {
        return Result::Invalid;
    }
    if (spawner->_spawner_type == kTimerSpawner) {
        return Result::TimerSpawner;
    }
    // Only the SPAWN type can be free. A free spawn skips both the count check here and the
    // decrement further down, so it works at a count of 0 and leaves that count as it was.
    const bool free =
        row->_type == static_cast<int>(ItemType::SPAWN) && rules->IsTileItemUseActive(tileIdx, ItemKind::SPAWNER_FREE);
    const int createCount = rules->GetTileData(tileIdx, false)->Createcount;
    if (!free && createCount <= 0) {
        return Result::NoCount;
    }
    int pick = rules->GetSpawnerRandomItemIdxs(spawnerIdx, createCount);
    if (pick <= 0) {
        return Result::Invalid;
    }
    const int missionIdx = rules->GetMissionIdx(static_cast<int>(MissionType::NORMAL));
    // The record is written only after the item has been placed, so a full board does not use up
    // this forced pick and the next attempt forces it again.
    if (missionIdx == kKnifeMission && Record(RecordKeys::Tutorial_MergeItem_knife) <= 0 &&
        spawnerIdx == kTutorialSpawner) {
        pick = kTutorialItem;
    }
    const bool fixItem = rules->GetTileData(tileIdx, false)->Fixitem;
    // Last-charge guarantee: with one count left and Fixitem still unset, a draw of 315 becomes
    // 200, while a draw of 203 stays. Fixitem is set below once this spawner has produced
    // something from 200 to 299, and a meat recharge clears it, so the guarantee starts over with
    // each recharge.
    if (spawnerIdx == kTutorialSpawner && createCount == 1 && !fixItem && !InFamily(pick, kTutorialItem)) {
        pick = kTutorialItem;
    }
    // While the first tutorial asks for a merge, a tap hatches the twin of a lone creature: the merge it asks
    // for can then happen whatever the nest drew before.
    if (!isAuto && rules->FirstMergeTutorial_Step == MergeSystem::TutorialStep::FEED_MERGE) {
        pick = TutorialTwinPick(spawner->_spawner_tap_creature_idx, pick);
    }
    int need = 0;
    // An automatic spawn leans towards what the mission needs, but only if the spawner has no
    // percent list or one that starts with -1; otherwise the draw stands. The first listed
    // creature in the needed family wins: with base 300 and creatures 200, 300, 301 the pick is
    // 300. With no match the draw is kept.
    if (isAuto && TryGetAutoMissionNeedItemIdx(need) && !IsSameMergeFeedFamily(pick, need) &&
        (spawner->_spawner_tap_creature_percent.empty() || spawner->_spawner_tap_creature_percent.front() == -1)) {
        const int base = GetMergeFeedFamilyBase(need);
        for (int creature : spawner->_spawner_tap_creature_idx) {
            if (InFamily(creature, base)) {
                pick = creature;
                break;
            }
        }
    }
    // A full board ends here, before any count, flag or record has been touched.
    int newTile = -1;
    if (!rules->AddMergeItem(pick, newTile, -1)) {
        return Result::NoSpace;
    }
    if (missionIdx == kKnifeMission && pick == kTutorialItem && spawnerIdx == kTutorialSpawner &&
        Record(RecordKeys::Tutorial_MergeItem_knife) <= 0) {
        root.UserData().SetRecordValue(RecordKeys::Tutorial_MergeItem_knife, 1);
    }
    MergeTileData* self = rules->GetTileData(tileIdx, false);
    if (self == nullptr) {
        return Result::Invalid;
    }
    if (spawnerIdx == kTutorialSpawner && InFamily(pick, kTutorialItem)) {
        self->Fixitem = true;
    }
    // Feeds the tap block at the top: counting from 0, the first spawn gives 1 and the second
    // gives 2, so a third tap is refused until a feed item has been dragged. Automatic spawns
    // count as well.
    ++IsTutorial_SpawnerItemCreatedCount;
    if (IsTutorial_SpawnerItemCreatedCount > 1) {
        IsTutorial_SpawnerItemCreated = true;
    }
    if (!free) {
        self->Createcount -= 1;
    }
    const int leftCount = self->Createcount;
    // The item already exists in the rules data, so a missing view costs only the animation. The
    // old tween is killed before the new one starts, or both would move the same transform.
    if (MergeItem* view = GetCreateMergeItem()) {
        view->SetData(newTile);
        view->transform()->SetPosition(item->transform()->Position());
        eng::DOKill(view->transform());
        eng::DOMove(view->transform(), TilePosition(newTile), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
    }
    const Merge_Item_InfoData* made = ItemRow(pick);
    if (made != nullptr && MergeSystem::IsMergeItemFeed(pick)) {
        root.TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::MERGE_FEED_LEVEL_CREATE,
                                                     made->_level, eng::BigInteger(1));
    }
    PlaySound("merge_whoosh");
    Vibrate();
    if (!free) {
        // Runs for the first spawner that sells out while the record is unset; later ones skip
        // both the record and the facility redraw.
        if (Record(RecordKeys::Tutorial_MergeSpawner_SoldOut) <= 0 && leftCount <= 0) {
            root.UserData().SetRecordValue(RecordKeys::Tutorial_MergeSpawner_SoldOut, 1);
            InGameBaseStage* stage = ingameStage.Get();
            if (Facility_Base* facility = stage != nullptr ? stage->GetFacility(kSoldOutFacility) : nullptr) {
                facility->Redraw_FacilityUI();
            }
        }
        // A used-up SPAWN_ONCE leaves the board. The tile index and leftCount were copied earlier,
        // so nothing here reads the tile data after RemoveTileItem, and the early return keeps
        // RedrawInfo from running on an emptied view.
        if (row->_type == static_cast<int>(ItemType::SPAWN_ONCE) && leftCount <= 0) {
            eng::DOKill(item->transform());
            item->InitData();
            rules->RemoveTileItem(tileIdx);
            ClearPressState();
            // The frame stays on the tile the bundle left.
            if (eng::Transform* frame = tr_SelectImg.Get(); frame != nullptr && selectMergeItem.Get() == item) {
                selectMergeItem = nullptr;
                frame->gameObject()->SetActive(false);
            }
            RedrawSelectImg(true);
            return Result::Success;
        }
    }
    item->RedrawInfo();
    return Result::Success;
}

// Returns false with nothing spent when the item has no spawner row, no mode is running or the
// meat falls short; holding exactly the needed amount is enough.
bool MergeManager::TryChargeSpawnerWithMeat(MergeItem* item) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    const Spawner_InfoData* spawner = item != nullptr ? SpawnerRow(item->GetItemIdx()) : nullptr;
    if (rules == nullptr || spawner == nullptr || root.UserData().CurMode == nullptr) {
        return false;
    }
    const eng::BigInteger need(spawner->_recharge_meat_need_value);
    if (root.UserData().CurMode->StageData.GetCurrency(CurrencyID::Meat) < need) {
        return false;
    }
    // The price is paid as a negative reward: a need of 50 is passed as 0 - 50 = -50.
    root.UserData().SetReward(CurrencyID::Meat, eng::BigInteger(0) - need, true);
    root.ShopPackageSystem().OnMeatConsumed();
    if (MergeTileData* data = item->GetTileData()) {
        // The count is replaced, not topped up: with 3 left and a reward of 10 the spawner ends at
        // 10. Clearing Fixitem re-arms the last-charge guarantee in TrySpawnFromSpawner.
        data->Fixitem = false;
        data->Createcount = spawner->_recharge_meat_reward;
    }
    item->RedrawInfo();
    root.UserData().AddRecordCount(ConfigEnums::RecordCountKeys::MergeSpawnerChargeCount, 1);
    ProjectUtility::LogMergeRecharge(item->GetItemIdx(), "can");
    return true;
}

// ---- views for placed items ----

MergeItem* MergeManager::CreateMergeItem(int tileIdx) {
    // Builds only the view, so the item must already be in the rules data; an empty tile gives
    // null. The tween is killed before the position is set, otherwise a running one could pull the
    // view off its tile again.
    MergeSystem* rules = Rules();
    if (rules == nullptr || !rules->IsTileItem(tileIdx)) {
        return nullptr;
    }
    MergeItem* view = GetCreateMergeItem();
    if (view == nullptr) {
        return nullptr;
    }
    view->SetData(tileIdx);
    eng::DOKill(view->transform());
    view->transform()->SetPosition(TilePosition(tileIdx));
    if (IsBubbleItem(view)) {
        view->SetBubbbleItem();
    }
    return view;
}

MergeItem* MergeManager::CreateMergeItem(int tileIdx, int startTileIdx) {
    // A start tile that is negative or does not exist falls back to showing the item in place,
    // with no slide.
    if (startTileIdx < 0 || GetTile(startTileIdx) == nullptr) {
        return CreateMergeItem(tileIdx);
    }
    MergeItem* view = CreateMergeItem(tileIdx);
    // The other overload has already put the view on its own tile; it is moved back to the start
    // tile here and slides home in 0.2 seconds.
    if (view != nullptr && view->GetTileIdx() == tileIdx) {
        view->transform()->SetPosition(TilePosition(startTileIdx));
        eng::DOMove(view->transform(), TilePosition(tileIdx), 0.2f);
    }
    return view;
}

// ---- reward boxes ----

void MergeManager::OnClick_Rewards() {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    if (rules == nullptr || !IsMergeMode()) {
        return;
    }
    // -1 means no reward is waiting.
    const int reward = rules->GetRewardIdx();
    if (reward == -1) {
        return;
    }
    int tileIdx = -1;
    // On a full board the reward stays queued, since RemoveRewardIdx runs only after a successful
    // placement, and the player can claim it later. The toast text is captured by value so the
    // callback does not depend on this function's locals.
    if (!rules->AddMergeItem(reward, tileIdx, -1)) {
        const std::string text = ProjectUtility::GetLocal("str_toast_no_merge_space");
        root.UISystem().OpenUI<PopupToastmessage>([text](PopupToastmessage* t) { t->Show("", text, 0, 300.f); });
        return;
    }
    IsTutorial_RewardClicked = true;
    if (MergeItem* view = GetCreateMergeItem()) {
        view->SetData(tileIdx);
        const eng::Vector3 at = TilePosition(tileIdx);
        view->transform()->SetPosition(GetRewardSpawnWorldPos(at.z));
        eng::DOKill(view->transform());
        eng::DOMove(view->transform(), at, 0.3f);
    }
    rules->RemoveRewardIdx();
    const Merge_Item_InfoData* row = ItemRow(reward);
    // Uses the reward index copied before the queue was advanced. Only a SPAWN_ONCE claimed at
    // exactly merge level 3 sets the record.
    if (rules->GetMergeLevel() == 3 && row != nullptr && row->_type == static_cast<int>(ItemType::SPAWN_ONCE)) {
        root.UserData().SetRecordValue(RecordKeys::Tutorial_MergeLv3_BundleRewardClaimed, 1);
    }
    PlaySound("merge_reward_touch");
    rules->RedrawRewardUI();
    SaveBoard();
}

void MergeManager::OnClick_ItemRewards() {
    // Same sequence as OnClick_Rewards, run on the separate item reward queue. It leaves the
    // tutorial flag and the bundle record alone, so claims made here do not advance either.
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    if (rules == nullptr || !IsMergeMode()) {
        return;
    }
    const int reward = rules->GetRewardItemIdx();
    if (reward == -1) {
        return;
    }
    int tileIdx = -1;
    if (!rules->AddMergeItem(reward, tileIdx, -1)) {
        const std::string text = ProjectUtility::GetLocal("str_toast_no_merge_space");
        root.UISystem().OpenUI<PopupToastmessage>([text](PopupToastmessage* t) { t->Show("", text, 0, 300.f); });
        return;
    }
    if (MergeItem* view = GetCreateMergeItem()) {
        view->SetData(tileIdx);
        const eng::Vector3 at = TilePosition(tileIdx);
        view->transform()->SetPosition(GetRewardSpawnWorldPos(at.z));
        eng::DOKill(view->transform());
        eng::DOMove(view->transform(), at, 0.3f);
    }
    rules->RemoveRewardItemIdx();
    PlaySound("merge_reward_touch");
    rules->RedrawRewardUI();
    SaveBoard();
}

// ---- bubbles ----

void MergeManager::CheckMergeItemBubble(int itemIdx, int centerTileIdx) {
    // Offers a bubble only for a feed item that is one merge short of the current mission item,
    // and only while the player lacks a second copy. The cooldown and both appearance thresholds
    // are tested first, which keeps the table search for calls that could succeed.
    MergeSystem* rules = Rules();
    const Merge_Item_InfoData* row = ItemRow(itemIdx);
    if (rules == nullptr || bubbleCoolTimer > 0.f || rules->GetMergeLevel() < rules->bubble_appearance_condition_1 ||
        row == nullptr || row->_type != static_cast<int>(ItemType::FEED) ||
        row->_level < rules->bubble_appearance_condition_2) {
        return;
    }
    const int missionItem = rules->GetMergeMissionItemIdx(-1, MissionType::NORMAL);
    if (missionItem <= 0) {
        return;
    }
    const Table<Merge_Item_InfoData>* items = TableOf<Merge_Item_InfoData>();
    const Merge_Item_InfoData* predecessor = nullptr;
    if (items != nullptr) {
        // Searches backwards through the merge chain: if the mission wants 205 and row 204 names
        // 205 as its next item, only a call with 204 goes on. The first matching row decides, even
        // if another row leads to the same item.
        for (const Merge_Item_InfoData& candidate : items->mDataList) {
            if (candidate._merge_next_idx == missionItem) {
                predecessor = &candidate;
                break;
            }
        }
    }
    if (predecessor == nullptr || predecessor->_index != itemIdx) {
        return;
    }
    int copies = 0;
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        const MergeItem* view = ref.Get();
        if (IsActiveView(view) && !IsBubbleItem(view) && view->GetItemIdx() == itemIdx) {
            ++copies;
        }
    }
    // Two plain copies can already be merged, so no bubble is needed. Bubbles themselves are not
    // counted.
    if (copies > 1) {
        return;
    }
    int tileIdx = -1;
    if (!rules->AddMergeBubbleItem(itemIdx, centerTileIdx, tileIdx)) {
        return;
    }
    if (MergeItem* view = GetCreateMergeItem()) {
        view->SetData(tileIdx);
        view->transform()->SetPosition(TilePosition(tileIdx));
        eng::DOKill(view->transform());
        view->SetBubbbleItem();
    }
    // Set only once a bubble has been placed; a failed placement leaves the timer at rest, so the
    // next call may try again.
    bubbleCoolTimer = static_cast<float>(rules->bubble_cool_time);
}

MergeItem* MergeManager::PopBubbleItem(MergeItem* bubbleItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || bubbleItem == nullptr) {
        return nullptr;
    }
    // Index and tile are read before the bubble is cancelled and removed. Removal must come before
    // AddMergeItem, so that the old tile is free to be taken again. The new view goes to the tile
    // AddMergeItem reports, which the code does not assume to be the old one.
    const int itemIdx = bubbleItem->GetItemIdx();
    const int tileIdx = bubbleItem->GetTileIdx();
    CancelMergeItem(bubbleItem);
    RemoveMergeItemTile(bubbleItem, tileIdx);
    int placed = -1;
    if (!rules->AddMergeItem(itemIdx, placed, tileIdx)) {
        return nullptr;
    }
    return CreateMergeItem(placed);
}

bool MergeManager::ReleaseBubbleItem(MergeItem* bubbleItem) {
    if (!IsBubbleItem(bubbleItem)) {
        return false;
    }
    MergeItem* freed = PopBubbleItem(bubbleItem);
    // Selection moves from the bubble to the freed item, or to nothing if none was placed. Callers
    // should not go on using the bubble's view after this.
    selectMergeItem = freed;
    RedrawSelectImg(false);
    if (freed != nullptr) {
        freed->PlayUseEffect();
    }
    PlaySound("merge_whoosh");
    Vibrate();
    SaveBoard();
    return true;
}

bool MergeManager::UseNeedleItemForBubble(MergeItem* bubbleItem) {
    // Looks for a needle on the board first and in the inventory second. The needle is spent only
    // after the bubble has been released, so a refused release costs nothing.
    MergeSystem* rules = Rules();
    if (rules == nullptr || !IsBubbleItem(bubbleItem)) {
        return false;
    }
    MergeItem* needle = FindBoardKindItem(ItemKind::NEEDLE);
    int slot = -1;
    int needleIdx = -1;
    int remain = 0;
    if (needle != nullptr) {
        needleIdx = needle->GetItemIdx();
        remain = GetUseRemainCount(needle);
    } else {
        slot = rules->GetMergeInventoryKindSlot(ItemKind::NEEDLE);
        const MergeTileData* stored = slot >= 0 ? rules->GetMergeInventoryItem(slot) : nullptr;
        if (stored == nullptr) {
            return false;
        }
        needleIdx = stored->Itemidx;
        // The count as it will be after this use, for the log only: 3 stored gives 2, and the
        // clamp keeps 0 from becoming -1.
        remain = std::max(0, stored->Itemcount - 1);
    }
    // Read now because ReleaseBubbleItem removes the bubble, and both log calls still need its
    // index.
    const int bubbleIdx = bubbleItem->GetItemIdx();
    if (!ReleaseBubbleItem(bubbleItem)) {
        return false;
    }
    ProjectUtility::LogMergeItemUse(needleIdx, bubbleIdx, remain);
    if (needle != nullptr) {
        ConsumeCountItem(needle);
    } else {
        rules->UseMergeInventoryCountItem(slot);
    }
    ProjectUtility::LogMergeBubble(bubbleIdx, "needle");
    // ReleaseBubbleItem has saved already, but before the needle was spent; without this second
    // save the stored board would still hold the full needle count.
    SaveBoard();
    return true;
}

// ---- what the first tutorial asks of the board ----

MergeItem* MergeManager::GetTutorialSpawnerItem() const {
    // Finds the first spawner in list order that could produce something now. The tests mirror
    // those in TrySpawnFromSpawner: a spawner type, not a timer, and either free or with count
    // left. A change to one needs the same change in the other, or the tutorial may point at a
    // spawner that refuses.
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return nullptr;
    }
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        const MergeTileData* data = IsActiveView(view) && !IsBubbleItem(view) ? view->GetTileData() : nullptr;
        const Merge_Item_InfoData* row = data != nullptr && data->Itemidx > 0 ? ItemRow(data->Itemidx) : nullptr;
        if (row == nullptr || !IsSpawnerType(row->_type) || IsTimerSpawner(row->_index)) {
            continue;
        }
        const bool free = row->_type == static_cast<int>(ItemType::SPAWN) &&
                          rules->IsTileItemUseActive(view->GetTileIdx(), ItemKind::SPAWNER_FREE);
        if (free || data->Createcount > 0) {
            return view;
        }
    }
    return nullptr;
}

bool MergeManager::CanTutorialSpawn() const {
    MergeSystem* rules = Rules();
    // The empty tile matters even for a SPAWN_ONCE on its last count, because the new item is
    // placed before the spawner's own tile is cleared.
    return rules != nullptr && rules->HasEmptyTile() && GetTutorialSpawnerItem() != nullptr;
}

int MergeManager::TutorialTwinPick(const std::vector<int>& creatures, int pick) const {
    MergeItem* item = nullptr;
    MergeItem* equal = nullptr;
    // With a mergeable pair already on the board the draw is left alone. The two pointers exist
    // only to receive the pair and are not used afterwards.
    if (FindAutoFeedMergePair(item, equal)) {
        return pick;
    }
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        const MergeItem* view = ref.Get();
        // Only creatures this spawner lists can be twinned. With creatures 200 and 300, a lone 300
        // on the board and a draw of 200, the result is 300; if no view matches, the draw of 200
        // stands.
        if (IsActiveView(view) && !IsBubbleItem(view) && view->GetItemType() == static_cast<int>(ItemType::FEED) &&
            std::ranges::find(creatures, view->GetItemIdx()) != creatures.end()) {
            return view->GetItemIdx();
        }
    }
    return pick;
}
