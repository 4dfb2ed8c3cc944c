/*
 * Resolves where a dragged item lands and carries out merges on both the board data and the views.
 * The pointer code asks it about locked tiles and nearest tiles, and both the pointer code and the
 * automatic routine end their merges in SetMergeItem. A merge changes the rules first and then
 * refreshes the surviving view from them, so that order has to stay. The merge methods do not save
 * the board, which is left to their callers.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManagerInternal.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/TaskMissionSystem.h"

#include <cmath>
#include <limits>

using namespace merge_board;
using namespace merge_rules;

namespace {
constexpr int kTile5xPackage = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_MERGE_TILE5X);

// Depth is ignored, so a difference in z between an item and a tile does not count as distance.
float PlanarDistance(eng::Vector3 a, eng::Vector3 b) {
    return eng::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}
} // namespace

// ---- locked tiles and nearest tiles ----

bool MergeManager::IsTargetingLockedTile(eng::Vector2 screenPos, eng::Vector3 itemWorldPos,
                                         MergeTile*& lockedTile) const {
    lockedTile = nullptr;
    GameRoot& root = Root();
    if (root.ShopSystem().IsPackageMergeTile5x.Value()) {
        return false;
    }
    MergeTile* under = nullptr;
    if (TryGetMergeTileAt(screenPos, under) && under->IsLocked() && under->gameObject()->activeInHierarchy()) {
        lockedTile = under;
        return true;
    }
    MergeTile* nearest = FindNearestTile(itemWorldPos);
    // The nearest tile of either kind is taken, so an item closer to an open tile does not count
    // as aimed at the locked one. The reach is 0.55 of the larger padding, so a padding of 1.0 by
    // 1.2 gives 0.66.
    if (nearest != nullptr && nearest->IsLocked() &&
        PlanarDistance(nearest->transform()->Position(), itemWorldPos) <=
            0.55f * std::max(tilePadding.x, tilePadding.y)) {
        lockedTile = nearest;
        return true;
    }
    return false;
}

// Offers the package and settles the item on the empty tile nearest to the locked one. The drop
// does not wait for the popup, so the item has a valid place whatever the player chooses there.
void MergeManager::HandleLockedTileDrop(MergeItem* item, int fromTileIdx, eng::Vector3 snapBasePos) {
    OpenMergeTile5xPackagePopup(static_cast<int>(InAppPurchaseLocation::merge));
    MergeTile* nearest = FindNearestEmptyTile(snapBasePos, fromTileIdx);
    // The item's own tile takes part in the search. If it is the nearest, nothing has to change in
    // the board data and the view just slides home.
    if (nearest == nullptr || nearest->GetTileIdx() == fromTileIdx) {
        MoveItemBackToTile(item, fromTileIdx);
        return;
    }
    EndDropOnTile(item, fromTileIdx, nearest->GetTileIdx());
}

// Returns whether the popup was requested. It stays closed when the package is already owned or
// its content is not open yet.
bool MergeManager::OpenMergeTile5xPackagePopup(int location) {
    GameRoot& root = Root();
    if (root.ShopSystem().IsPackageMergeTile5x.Value() || ProjectUtility::IsBuyInappCheck(kTile5xPackage) ||
        !root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_MERGE_TILE_5X)) {
        return false;
    }
    root.UISystem().OpenUI<PopupPackage>([location](PopupPackage* popup) {
        popup->SetPackage(kTile5xPackage, static_cast<InAppPurchaseLocation>(location));
    });
    return true;
}

// Returns the closest active, unlocked tile without an item, or null if there is none. The tile in
// ignoreOccupiedTileIdx counts as empty, because during a drag the rules still list the dragged
// item there.
MergeTile* MergeManager::FindNearestEmptyTile(eng::Vector3 basePos, int ignoreOccupiedTileIdx) const {
    MergeSystem* rules = Rules();
    MergeTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const eng::Ref<MergeTile>& ref : list_Tiles) {
        MergeTile* tile = ref.Get();
        if (tile == nullptr || !tile->gameObject()->activeSelf() || tile->IsLocked() || rules == nullptr) {
            continue;
        }
        const int idx = tile->GetTileIdx();
        if (idx != ignoreOccupiedTileIdx && rules->IsTileItem(idx)) {
            continue;
        }
        const float d = PlanarDistance(tile->transform()->Position(), basePos);
        // The strict comparison keeps the earlier tile when two are equally near.
        if (d < bestDistance) {
            bestDistance = d;
            best = tile;
        }
    }
    return best;
}

// Unlike FindNearestEmptyTile, this one includes locked and occupied tiles, which
// IsTargetingLockedTile depends on.
MergeTile* MergeManager::FindNearestTile(eng::Vector3 worldPos) const {
    MergeTile* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const eng::Ref<MergeTile>& ref : list_Tiles) {
        MergeTile* tile = ref.Get();
        if (tile == nullptr || !tile->gameObject()->activeSelf()) {
            continue;
        }
        const float d = PlanarDistance(tile->transform()->Position(), worldPos);
        if (d < bestDistance) {
            bestDistance = d;
            best = tile;
        }
    }
    return best;
}

// Offers the item's tile data to the inventory and reports whether it was taken. Clearing the tile
// and the view is left to the caller, which must do so after a success or the item would exist
// twice. Items in a bubble are refused.
bool MergeManager::TryInventoryTile(MergeItem* dragItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || dragItem == nullptr || IsBubbleItem(dragItem)) {
        return false;
    }
    return rules->AddMergeInventoryItemIdx(dragItem->GetTileData());
}

// ---- merging ----

void MergeManager::SetMergeItem(MergeItem* clickItem, MergeItem* targetItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || clickItem == nullptr || targetItem == nullptr) {
        return;
    }
    // The tiles and the old item index are read before InitData, so nothing further down depends
    // on the state it leaves in the view.
    const int a = clickItem->GetTileIdx();
    const int b = targetItem->GetTileIdx();
    const int fromItemIdx = clickItem->GetItemIdx();
    if (a < 0 || b < 0) {
        return;
    }
    // This takes both tiles and must run while both still hold their items, before the removal and
    // the level-up.
    rules->MergeTileItemUseTime(a, b);
    eng::DOKill(clickItem->transform());
    clickItem->InitData();
    rules->RemoveTileItem(a);
    rules->LevelUpTileItem(b);
    ApplyMergeResult(targetItem, b, fromItemIdx);
}

// Shows the result of a merge and reports it to missions, tutorial, key progress and quests. The
// rules must already hold the levelled-up item, because SetData is given just the tile to load
// from.
void MergeManager::ApplyMergeResult(MergeItem* targetItem, int targetTileIdx, int mergedFromItemIdx) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    if (rules == nullptr || targetItem == nullptr) {
        return;
    }
    targetItem->SetData(targetTileIdx);
    eng::DOKill(targetItem->transform());
    targetItem->transform()->SetPosition(TilePosition(targetTileIdx));
    // Growing from zero scale with OutBack makes the new item pop in and slightly overshoot its
    // final size.
    targetItem->transform()->SetLocalScale({0.f, 0.f, 0.f});
    eng::DOScale(targetItem->transform(), 1.f, 0.15f).SetEase(eng::Ease::OutBack);
    clickMergeItem = targetItem;
    selectMergeItem = targetItem;
    RedrawSelectImg(true);
    // Read after SetData, so it names the merged item, while mergedFromItemIdx still names the
    // kind that went into it.
    const int newIdx = targetItem->GetItemIdx();
    const Merge_Item_InfoData* row = ItemRow(newIdx);
    if (row != nullptr && MergeSystem::IsMergeItemFeed(newIdx)) {
        root.TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::MERGE_FEED_LEVEL_CREATE,
                                                     row->_level, eng::BigInteger(1));
    }
    if (row != nullptr && row->_type == static_cast<int>(ItemType::ITEM)) {
        ProjectUtility::LogMergeItemGet(newIdx, "merge", -1);
    }
    rules->NotifyMergeTutorialLv3Speech5_3OnMergedPair(mergedFromItemIdx);
    PlaySound("merge");
    Vibrate();
    IsTutorial_FeedMerge = true;
    rules->AddMergeCount();
    const bool keyCompleted = rules->AddManagerKeyMergeCount(1);
    ShowManagerKeyEffects(keyCompleted);
    rules->AddMergeQuestValue(ConfigEnums::E_MERGE_QUEST_TYPE::MERGE_COUNT, 1);
    if (newIdx != -1) {
        CheckMergeItemBubble(newIdx, targetTileIdx);
    }
}

// Redraws the key box after a merge, and adds the flying key, the effect and the sound when that
// merge completed a key.
void MergeManager::ShowManagerKeyEffects(bool keyCompleted) {
    HudMerge* hud = GetHudMerge();
    if (hud == nullptr) {
        return;
    }
    hud->RedrawManagerBox();
    hud->ShowManagerKeyGuideEff(false);
    if (keyCompleted) {
        // The effect gets the same point as start and end, so the key appears at the gauge.
        const eng::Vector3 from = hud->GetManagerKeyGaugePos();
        ProjectUtility::ShowCurrencyEffectUIAni(ConfigEnums::CurrencyID::Key, eng::BigInteger(1), from, from, 0.7f,
                                                0.f);
        hud->ShowManagerKeyEff();
        PlaySound("fedoras_get");
    }
}

// Joins two items of the counting kind, where the amounts are combined by the rules and the level
// does not rise. It skips ApplyMergeResult, so this method adds nothing to the merge count, key
// progress or quests.
void MergeManager::SetMergeCountItem(MergeItem* clickItem, MergeItem* targetItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || clickItem == nullptr || targetItem == nullptr) {
        return;
    }
    const int a = clickItem->GetTileIdx();
    const int b = targetItem->GetTileIdx();
    eng::DOKill(clickItem->transform());
    clickItem->InitData();
    rules->MergeCountItem(a, b);
    targetItem->SetData(b);
    eng::DOKill(targetItem->transform());
    targetItem->transform()->SetLocalScale({0.f, 0.f, 0.f});
    eng::DOScale(targetItem->transform(), 1.f, 0.15f).SetEase(eng::Ease::OutBack);
    clickMergeItem = targetItem;
    selectMergeItem = targetItem;
    RedrawSelectImg(true);
    PlaySound("merge");
    Vibrate();
}

// Used when a popup is answered, which may be long after the drop. Both views must still be
// active, on the same tiles and of the same kind, or the answer belongs to a board that no longer
// exists.
bool MergeManager::IsMergePairValid(const MergeItem* itemA, int tileIdxA, const MergeItem* itemB, int tileIdxB,
                                    int itemIdx) const {
    return IsActiveView(itemA) && IsActiveView(itemB) && itemA->GetTileIdx() == tileIdxA &&
           itemB->GetTileIdx() == tileIdxB && itemA->GetItemIdx() == itemIdx && itemB->GetItemIdx() == itemIdx;
}

// Does nothing if the item has since been given another tile, so a late popup answer cannot pull
// it to a place it has left.
void MergeManager::MoveItemBackToTile(MergeItem* item, int tileIdx) {
    if (item == nullptr || GetTile(tileIdx) == nullptr || item->GetTileIdx() != tileIdx) {
        return;
    }
    eng::DOMove(item->transform(), TilePosition(tileIdx), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
}

// Moves the view without asking which tile the item belongs to, and ends running tweens first so
// that two moves do not compete.
void MergeManager::MoveItemToTile(MergeItem* item, int tileIdx) {
    if (item == nullptr || GetTile(tileIdx) == nullptr) {
        return;
    }
    eng::DOKill(item->transform());
    eng::DOMove(item->transform(), TilePosition(tileIdx), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
}

// Tells whether a merge would use up items the current mission still waits for, in which case the
// pointer code asks the player first.
bool MergeManager::ShouldShowMissionRequiredMergeWarning(int mergeItemIdx) const {
    MergeSystem* rules = Rules();
    // The first tutorial's merge step asks for this merge itself: no second question about it.
    if (rules == nullptr || mergeItemIdx <= 0 ||
        rules->FirstMergeTutorial_Step == MergeSystem::TutorialStep::FEED_MERGE) {
        return false;
    }
    const int missionIdx = rules->GetMissionIdx(static_cast<int>(MissionType::NORMAL));
    return missionIdx > 0 && rules->GetMissionTableData(missionIdx, MissionType::NORMAL) != nullptr &&
           rules->IsMissionNeedItemRemain(mergeItemIdx, missionIdx, MissionType::NORMAL);
}
