/*
 * Carries out the actions of pieces on the merge board: a tap on a selected piece, feeding,
 * collecting currency, and using one piece on another. Tile contents live in the rules object
 * returned by Rules(), while MergeItem views display them, so an action has to change both.
 * SetUseItem tries the tap handlers in a fixed order, and TryUseActionItem sends a dropped piece
 * to the handler for its kind. The handlers' bool says whether the action was dealt with, which
 * includes a refusal shown as a toast, and not whether a piece was spent. Indices, tiles and
 * remaining counts are read before a piece is consumed, because consuming may blank its view.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/board/MergeManagerInternal.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/PopupAdditionalBox.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/merge/screens/PopupMergeBubble.h"
#include "game/merge/screens/PopupMergeSpawnTimeInfo.h"
#include "game/merge/screens/PopupMergeSpawnerCharge.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/HudSystem.h"
#include "game/root/IHud.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/TaskMissionSystem.h"

#include <algorithm>

using namespace merge_board;
using namespace merge_rules;

namespace {
using Result = MergeManager::E_SpawnFromSpawnerResult;
using RecordKeys = ConfigEnums::RecordKeys;
using CurrencyID = ConfigEnums::CurrencyID;
constexpr float kToastY = 200.f;
constexpr const char* kTutorialFeedFirstKey = "str_tutorial_3_3";
constexpr int kMaxFlyingFeedIcons = 5;

// Looks the text up right away and captures it by value, so the popup callback does not depend on
// the caller's key string still being alive.
void Toast(const std::string& localKey, float posY) {
    GameRoot& root = Root();
    const std::string text = ProjectUtility::GetLocal(localKey);
    root.UISystem().OpenUI<PopupToastmessage>(
        [text, posY](PopupToastmessage* toast) { toast->Show("", text, 0, posY); });
}
} // namespace

// Sends feed icons from a board position to the exp gauge. The count is capped at
// kMaxFlyingFeedIcons, so a value of 12 shows 5 icons and a value of 3 shows 3. This is display
// only: the exp itself is added by the callers.
void MergeManager::FlyFeedIcons(eng::Vector3 worldFrom, int count) {
    GameRoot& root = Root();
    HudMerge* hud = GetHudMerge();
    MergeReward_Gauge* gauge = hud != nullptr ? hud->MergeReward_Gauge() : nullptr;
    // Without the merge HUD or its gauge there is no destination, so neither the icons nor the
    // feed effect are started.
    if (gauge == nullptr) {
        return;
    }
    AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
    eng::Sprite* icon = atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Feed") : nullptr;
    // The start point is a world position and has to be converted to UI space, while the gauge
    // position is passed on as it is.
    root.EffectSystem().StartMoveCustomIcon(icon, ProjectUtility::worldToUISpace(worldFrom), gauge->GetGaugeIconPos(),
                                            std::min(count, kMaxFlyingFeedIcons), 0.6f, true);
    RestartFeedEffect();
}

// ---- the second tap ----

void MergeManager::SetUseItem(MergeItem* item) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    if (rules == nullptr || item == nullptr) {
        return;
    }
    // Bubbles are tested first so that the piece inside cannot be used, collected or spawned from
    // while it is still enclosed.
    if (IsBubbleItem(item)) {
        // The view is handed over as a Ref and resolved only inside the callback, while the two
        // indices are copied now and keep the values they had at the tap.
        eng::Ref<MergeItem> view(item);
        const int itemIdx = item->GetItemIdx();
        const int tileIdx = item->GetTileIdx();
        root.UISystem().OpenUI<PopupMergeBubble>(
            [view, itemIdx, tileIdx](PopupMergeBubble* popup) { popup->SetInfo(view.Get(), itemIdx, tileIdx); });
        return;
    }
    if (item->GetItemIdx() == rules->IDX_mergeInventoryItem) {
        root.UISystem().OpenUI<PopupAdditionalBox>();
        return;
    }
    // True also covers a refused use that only showed a toast, so the redraw and save happen in
    // that case too. False means the kind has no tap action or could not act, and the tap goes on
    // to the checks below.
    if (TryUseTapActionItem(item)) {
        RedrawSelectImg(false);
        SaveBoard();
        return;
    }
    if (GetCurrencyItem(item)) {
        SaveBoard();
        return;
    }
    // Only Success changes the quest count and saves here. The other results explain to the player
    // why nothing was spawned.
    switch (TrySpawnFromSpawner(item, false)) {
    case Result::Success:
        rules->AddMergeQuestValue(ConfigEnums::E_MERGE_QUEST_TYPE::SPAWNER_BOX_USE_COUNT, 1);
        SaveBoard();
        break;
    case Result::TimerSpawner: {
        eng::Ref<MergeItem> view(item);
        root.UISystem().OpenUI<PopupMergeSpawnTimeInfo>(
            [view](PopupMergeSpawnTimeInfo* popup) { popup->SetInfo(view.Get()); });
        break;
    }
    case Result::NoCount: {
        eng::Ref<MergeItem> view(item);
        root.UISystem().OpenUI<PopupMergeSpawnerCharge>(
            [view](PopupMergeSpawnerCharge* popup) { popup->SetInfo(view.Get()); });
        break;
    }
    case Result::NoSpace:
        Toast("str_toast_no_merge_space", kToastY);
        // The toast appears on each blocked tap, but the purchase offers are held back until the
        // timer has run down. The timer is restarted only when an offer is really opened, so if
        // neither applies the next blocked tap checks again.
        if (inventoryPackageCoolTimer <= 0.f) {
            if (OpenMergeTile5xPackagePopup(static_cast<int>(InAppPurchaseLocation::popup))) {
                inventoryPackageCoolTimer = kInventoryPackageCoolTime;
            } else if (!ProjectUtility::IsBuyInappCheck(MergeSystem::kExtraBoxShopIdx) &&
                       root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MERGE_INVENTORY)) {
                inventoryPackageCoolTimer = kInventoryPackageCoolTime;
                // The second callback may run long after this method has returned, so it goes
                // through a Ref and checks both the board and the HUD for null before touching the
                // inventory button.
                eng::Ref<MergeManager> self(this);
                root.UISystem().OpenUI<PopupAdditionalBox_Purchase>(
                    [](PopupAdditionalBox_Purchase* popup) { popup->SetLocation(InAppPurchaseLocation::popup); },
                    [self] {
                        GameRoot& r = Root();
                        MergeManager* board = self.Get();
                        HudMerge* hud = board != nullptr ? board->GetHudMerge() : nullptr;
                        if (hud != nullptr) {
                            hud->SetActive_InventoryBtn(
                                r.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MERGE_INVENTORY) &&
                                !r.MergeSystem().IsMergeInventoryBuy());
                        }
                    });
            }
        }
        break;
    case Result::TutorialBlocked:
        // The first tutorial holds the nest until a creature is fed: say so rather than ignore the tap.
        Toast(kTutorialFeedFirstKey, kToastY);
        break;
    default:
        break;
    }
}

// ---- feeding ----

void MergeManager::FeedItemToShark(MergeItem* item, int feedTileIdx, bool isAutoFeed) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    const Merge_Item_InfoData* row = item != nullptr ? item->GetMergeInfo() : nullptr;
    if (rules == nullptr || !IsActiveView(item) || IsBubbleItem(item) || row == nullptr ||
        row->_type != static_cast<int>(ItemType::FEED)) {
        return;
    }
    // Both numbers are copied out up front, because the calls below may rebuild the views and item
    // should not be read again after them.
    const int itemIdx = row->_index;
    const int value = row->_value;
    // Has to be worked out before AddMergeExp, since the exp of this very feed would make the zero
    // test fail.
    const bool firstFeed = rules->GetMergeLevel() == 1 && rules->GetMergeExp() == 0;
    rules->AddMissionValue(itemIdx, isAutoFeed);
    rules->AddMergeExp(value);
    if (firstFeed) {
        rules->NotifyMergeTutorialStep4AfterLv1ExpZeroFeedConsumed();
    }
    // A level reached here may add a board row and rebuild every view: clear the view that now stands on
    // the fed tile, never the one held since the drop, which may be another item's by now.
    MergeItem* onTile = GetTileItem(feedTileIdx);
    rules->RemoveTileItem(feedTileIdx);
    if (onTile != nullptr) {
        eng::DOKill(onTile->transform());
        onTile->InitData();
    }
    // The selection could still point to the view that was just cleared, so it is dropped along
    // with the press state before the frame is redrawn.
    selectMergeItem = nullptr;
    ClearPressState();
    RedrawSelectImg(false);
    rules->RedrawMissionUI();
    Vibrate();
    IsTutorial_FeedItemDragged = true;
    FlyFeedIcons(GetFeedTargetPos(), value);
    PlaySharkAnim(E_SHARK_ANIM::MergeShark_Eat, true);
    PlaySound("merge_item_delivery_b");
    root.TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::MERGE_FEED_GIVE, -1,
                                                 eng::BigInteger(1));
    SaveBoard();
}

// ---- currency pieces ----

bool MergeManager::GetCurrencyItem(MergeItem* item) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    const Merge_Item_InfoData* row = item != nullptr ? item->GetMergeInfo() : nullptr;
    if (IsTutorial_FeedUsed_Block || rules == nullptr || row == nullptr || !IsCurrencyType(row->_type)) {
        return false;
    }
    const int type = row->_type;
    const int value = row->_value;
    const CurrencyID currency = ProjectUtility::GetMergeItemCurrencyID(type);
    root.UserData().SetReward(currency, eng::BigInteger(value), true);
    // The tile is read before InitData resets the view, because RemoveTileItem still needs it
    // afterwards.
    const int tileIdx = item->GetTileIdx();
    // Running tweens are stopped before the view is reset, so that an old move cannot go on
    // driving a cleared view.
    eng::DOKill(item->transform());
    item->InitData();
    rules->RemoveTileItem(tileIdx);
    selectMergeItem = nullptr;
    ClearPressState();
    RedrawSelectImg(false);
    PlaySound("merge_item_delivery_b");
    Vibrate();
    // The tutorial records are written before the guides are refreshed below, so the refresh
    // already sees this pickup.
    if (type == static_cast<int>(ItemType::EMERALD) && rules->ShouldTrackMergeLv3EmeraldFeedForTutorial()) {
        root.UserData().SetRecordValue(RecordKeys::Tutorial_MergeLv3_EmeraldMergedToHud, 1);
    }
    if (type == static_cast<int>(ItemType::RUBY) && rules->ShouldTrackMergeRubyFeedForTutorial()) {
        root.UserData().SetRecordValue(RecordKeys::Tutorial_Merge_RubyMergedToHud, 1);
    }
    HudMerge* hud = GetHudMerge();
    if (hud != nullptr) {
        hud->RefreshAllMergeTutorialGuides();
    }
    const eng::Vector3 from = ProjectUtility::worldToUISpace(GetFeedTargetPos());
    eng::Sprite* icon = ProjectUtility::GetCurrencyIcon(currency);
    // Gems fly to the cash counter of the merge HUD scope and are logged as cash. The other
    // currencies fly to the merge HUD's own goods icon and send an analytics event instead.
    if (type == static_cast<int>(ItemType::GEM)) {
        if (IHud* counter = root.HudSystem().GetHud(CurrencyID::Cash, E_HudGoodsScope::Merge)) {
            root.EffectSystem().StartMoveCustomIcon(icon, from, counter->GetIconPos(), value, 0.6f, true);
        }
        ProjectUtility::LogCash(LogCashPlaceType::Get_Merge_Gem, value);
    } else {
        // A missing HUD skips only the animation; the event below is still sent, as the reward has
        // already been paid.
        if (hud != nullptr) {
            root.EffectSystem().StartMoveCustomIcon(icon, from, hud->GetHudGoodsIconPos(currency), value, 0.6f, true);
            RestartFeedEffect();
        }
        std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
        params.emplace_back("lv", static_cast<int64_t>(rules->GetMergeLevel()));
        params.emplace_back("currency_type", type == static_cast<int>(ItemType::EMERALD) ? "emerald" : "ruby");
        params.emplace_back("currency_value", static_cast<int64_t>(value));
        params.emplace_back("type", "merge_item");
        VsAnalyticsProp::AllEvent(IngameEventType::None, "m_merge_get_currency", params);
    }
    PlaySharkAnim(E_SHARK_ANIM::MergeShark_Eat, true);
    return true;
}

// ---- which items act where ----

bool MergeManager::IsDragActionItem(const MergeItem* item) const {
    if (item == nullptr || IsBubbleItem(item)) {
        return false;
    }
    const int kind = Kind(item);
    return (kind >= static_cast<int>(ItemKind::NEEDLE) && kind <= static_cast<int>(ItemKind::SPAWNER_FREE)) ||
           kind == static_cast<int>(ItemKind::COPY);
}

// A null piece or missing rules also count as ignored, so callers may skip their own null test.
bool MergeManager::IsActionDisplayIgnoreItem(const MergeItem* item) const {
    const MergeSystem* rules = Rules();
    return item == nullptr || rules == nullptr || item->GetItemIdx() == rules->IDX_mergeInventoryItem;
}

// Sets row as a side result, even when the answer is false. Only a true result guarantees that row
// is not null, and the handlers read it without a further check on that basis.
bool MergeManager::IsFeedActionTarget(const MergeItem* targetItem, const Merge_Item_InfoData*& row) const {
    row = targetItem != nullptr ? targetItem->GetMergeInfo() : nullptr;
    return row != nullptr && row->_type == static_cast<int>(ItemType::FEED) && !IsBubbleItem(targetItem);
}

// Answers only whether the two kinds fit together, without looking at space, level or charge.
// IsActionItemTarget adds those checks. A piece is never its own target.
bool MergeManager::IsActionItemTargetCategory(const MergeItem* useItem, const MergeItem* targetItem) const {
    if (useItem == nullptr || targetItem == nullptr || useItem == targetItem || IsBubbleItem(useItem) ||
        IsActionDisplayIgnoreItem(targetItem)) {
        return false;
    }
    const Merge_Item_InfoData* row = nullptr;
    switch (static_cast<ItemKind>(Kind(useItem))) {
    case ItemKind::SCISSORS:
    case ItemKind::WILD:
    case ItemKind::COPY:
        return IsFeedActionTarget(targetItem, row);
    case ItemKind::SPAWNER_CHARGE:
    case ItemKind::SPAWNER_FREE:
        return !IsBubbleItem(targetItem) && targetItem->IsSpawner();
    // The needle is the one kind here that wants a bubble; the other cases reject bubbled targets.
    case ItemKind::NEEDLE:
        return IsBubbleItem(targetItem);
    default:
        return false;
    }
}

// Adds the current state to the category test. A wild piece over a feed piece at the end of its
// chain passes the category but fails here, because there is no next level. The conditions mirror
// those in the Use methods, so a change to one side has to be made on the other as well.
bool MergeManager::IsActionItemTarget(const MergeItem* useItem, const MergeItem* targetItem) const {
    if (!IsActionItemTargetCategory(useItem, targetItem)) {
        return false;
    }
    const Merge_Item_InfoData* row = targetItem->GetMergeInfo();
    switch (static_cast<ItemKind>(Kind(useItem))) {
    case ItemKind::SCISSORS:
        // A null row is acceptable here, since GetScissorsPrevInfo answers null for it.
        return GetScissorsPrevInfo(row) != nullptr && HasSpaceForExtraItem(useItem);
    case ItemKind::WILD:
        return row != nullptr && row->_merge_next_idx != -1;
    case ItemKind::SPAWNER_CHARGE:
        return IsCountChargeableSpawner(targetItem);
    case ItemKind::SPAWNER_FREE:
        return IsCountChargeableSpawner(targetItem) && CanActivateSpawnerFree(targetItem);
    case ItemKind::COPY:
        return HasSpaceForExtraItem(useItem);
    case ItemKind::NEEDLE:
        return true;
    default:
        return false;
    }
}

// Finds the level below by looking at the index just before and confirming that it merges into
// this one. For row 105 it reads 104 and accepts it only if its next index is 105. The first piece
// of a chain therefore yields null, even when the row before it belongs to another chain.
const Merge_Item_InfoData* MergeManager::GetScissorsPrevInfo(const Merge_Item_InfoData* row) {
    if (row == nullptr) {
        return nullptr;
    }
    const Merge_Item_InfoData* prev = ItemRow(row->_index - 1);
    return prev != nullptr && prev->_merge_next_idx == row->_index ? prev : nullptr;
}

// A use that puts one more piece on the board needs a tile. With a count of 1 the used piece
// disappears and its own tile serves, so a full board is fine. With a count of 3 it stays where it
// is, and an empty tile must exist.
bool MergeManager::HasSpaceForExtraItem(const MergeItem* useItem) const {
    const MergeSystem* rules = Rules();
    const MergeTileData* data = useItem != nullptr ? useItem->GetTileData() : nullptr;
    return rules != nullptr && data != nullptr && (data->Itemcount < 2 || rules->GetEmptyTileIdx(-1) != -1);
}

// Timer spawners are left out, so count charges and free use apply only to spawners of another
// type that have a row in the spawner table.
bool MergeManager::IsCountChargeableSpawner(const MergeItem* spawner) const {
    if (spawner == nullptr || spawner->GetItemType() != static_cast<int>(ItemType::SPAWN)) {
        return false;
    }
    const Spawner_InfoData* row = SpawnerRow(spawner->GetItemIdx());
    return row != nullptr && row->_spawner_type != kTimerSpawner;
}

bool MergeManager::CanActivateSpawnerFree(const MergeItem* targetItem) const {
    MergeSystem* rules = Rules();
    if (rules == nullptr || targetItem == nullptr) {
        return false;
    }
    const int useIdx = rules->GetTileItemUseIdx(targetItem->GetTileIdx());
    // Zero or less means that no timed item is running on the tile. If one is, only another of the
    // SPAWNER_FREE kind may be applied, so different timed effects do not mix.
    return useIdx <= 0 || rules->GetMergeItemKind(useIdx) == static_cast<int>(ItemKind::SPAWNER_FREE);
}

// Returns the first match in list order, which need not be the one nearest to anything on the
// board. Bubbled pieces do not count as available.
MergeItem* MergeManager::FindBoardKindItem(ItemKind kind) const {
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        if (IsActiveView(view) && !IsBubbleItem(view) && Kind(view) == static_cast<int>(kind)) {
            return view;
        }
    }
    return nullptr;
}

// ---- small operations ----

void MergeManager::ConsumeCountItem(MergeItem* useItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || useItem == nullptr) {
        return;
    }
    const int tileIdx = useItem->GetTileIdx();
    rules->UseCountItem(tileIdx);
    // The view is reloaded after the count has changed, and the test below then uses the fresh
    // state to tell a remaining stack from a spent one.
    useItem->SetData(tileIdx);
    if (rules->IsTileItem(tileIdx) && useItem->GetTileIdx() == tileIdx) {
        MoveItemToTile(useItem, tileIdx);
    } else {
        eng::DOKill(useItem->transform());
        useItem->InitData();
    }
}

// Clears the view and the tile data together. Either half may be absent: a null item or a negative
// tile is skipped. The tile is a separate argument because InitData resets the view before the
// tile is removed.
void MergeManager::RemoveMergeItemTile(MergeItem* item, int tileIdx) {
    MergeSystem* rules = Rules();
    if (item != nullptr) {
        eng::DOKill(item->transform());
        item->InitData();
    }
    if (rules != nullptr && tileIdx >= 0) {
        rules->RemoveTileItem(tileIdx);
    }
}

void MergeManager::PlayItemUseEffect(MergeItem* targetItem) {
    if (targetItem != nullptr) {
        targetItem->PlayUseEffect();
    }
    PlaySound("merge_whoosh");
    Vibrate();
}

// Gives the count that will be left after the use about to happen, so it must be called before the
// piece is consumed. A stack of 3 gives 2, a single one gives 0, and pieces that are not counted
// give 0.
int MergeManager::GetUseRemainCount(const MergeItem* useItem) const {
    const MergeSystem* rules = Rules();
    const MergeTileData* data = useItem != nullptr ? useItem->GetTileData() : nullptr;
    if (rules == nullptr || data == nullptr || !rules->IsMergeCountItem(data->Itemidx)) {
        return 0;
    }
    return std::max(0, data->Itemcount - 1);
}

// Refuses a use without spending anything: shows the reason and moves the piece back to its own
// tile. Handlers return true after this, since the drop has been answered.
void MergeManager::ShowItemUseFailToast(MergeItem* useItem, const std::string& localKey) {
    Toast(localKey, kToastY);
    if (useItem != nullptr) {
        MoveItemToTile(useItem, useItem->GetTileIdx());
    }
}

// ---- dispatch ----

bool MergeManager::TryUseActionItem(MergeItem* useItem, MergeItem* targetItem) {
    if (!IsDragActionItem(useItem) || targetItem == nullptr) {
        return false;
    }
    switch (static_cast<ItemKind>(Kind(useItem))) {
    case ItemKind::NEEDLE:
        return UseNeedleItem(useItem, targetItem);
    case ItemKind::SCISSORS:
        return UseScissorsItem(useItem, targetItem);
    case ItemKind::WILD:
        return UseWildItem(useItem, targetItem);
    case ItemKind::SPAWNER_CHARGE:
        return UseSpawnerChargeItem(useItem, targetItem);
    case ItemKind::SPAWNER_FREE:
        return UseSpawnerFreeItem(useItem, targetItem);
    case ItemKind::COPY:
        return UseCopyItem(useItem, targetItem);
    default:
        return false;
    }
}

bool MergeManager::TryUseTapActionItem(MergeItem* useItem) {
    if (useItem == nullptr || IsBubbleItem(useItem)) {
        return false;
    }
    switch (static_cast<ItemKind>(Kind(useItem))) {
    case ItemKind::SPAWNER_CHARGE_ALL:
        return UseSpawnerChargeAllItem(useItem);
    case ItemKind::BIG_MEAT:
        return UseBigMeatItem(useItem);
    case ItemKind::HAT_SEWING:
        return UseHatSewingItem(useItem);
    default:
        return false;
    }
}

// Accepts only BIG_MEAT out of the tap kinds, and the result is then that of UseBigMeatItem. The
// kind is tested first, so the other tap kinds are not spent through this path.
bool MergeManager::TryUseMergeUseActionItem(MergeItem* useItem) {
    return useItem != nullptr && !IsBubbleItem(useItem) && Kind(useItem) == static_cast<int>(ItemKind::BIG_MEAT) &&
           UseBigMeatItem(useItem);
}

// ---- the members ----

bool MergeManager::UseNeedleItem(MergeItem* useItem, MergeItem* targetItem) {
    if (!IsBubbleItem(targetItem)) {
        return false;
    }
    // The remaining count and the bubble's index are taken before PopBubbleItem and
    // ConsumeCountItem change the pieces they come from.
    const int remain = GetUseRemainCount(useItem);
    const int bubbleIdx = targetItem->GetItemIdx();
    MergeItem* freed = PopBubbleItem(targetItem);
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), bubbleIdx, remain);
    ConsumeCountItem(useItem);
    ProjectUtility::LogMergeBubble(bubbleIdx, "needle");
    PlayItemUseEffect(freed);
    return true;
}

// Cuts a feed piece into two of the level below. If row 104 merges into 105, cutting a 105 leaves
// two 104s: one on the target's tile and the other on a second tile.
bool MergeManager::UseScissorsItem(MergeItem* useItem, MergeItem* targetItem) {
    MergeSystem* rules = Rules();
    const Merge_Item_InfoData* row = nullptr;
    if (rules == nullptr || !IsFeedActionTarget(targetItem, row)) {
        return false;
    }
    const Merge_Item_InfoData* prev = GetScissorsPrevInfo(row);
    if (prev == nullptr) {
        ShowItemUseFailToast(useItem, "str_toast_no_merge_prev_level");
        return true;
    }
    // Checked before anything is removed, because from here on the target is gone and the cut
    // could not be taken back.
    if (!HasSpaceForExtraItem(useItem)) {
        ShowItemUseFailToast(useItem, "str_toast_no_merge_space");
        return true;
    }
    const int targetTile = targetItem->GetTileIdx();
    const int useTile = useItem->GetTileIdx();
    const int cutIdx = row->_index;
    // Must be read before ConsumeCountItem, which changes the count. It decides whether the tile
    // of the scissors will be free for the second half.
    const bool lastUse = useItem->GetTileData() != nullptr && useItem->GetTileData()->Itemcount < 2;
    const int remain = GetUseRemainCount(useItem);
    RemoveMergeItemTile(targetItem, targetTile);
    int firstTile = -1;
    MergeItem* first = nullptr;
    if (rules->AddMergeItem(prev->_index, firstTile, targetTile)) {
        first = CreateMergeItem(firstTile);
    }
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), cutIdx, remain);
    // Consuming comes before the second half is added, so that a last use has already vacated
    // useTile when that tile is requested.
    ConsumeCountItem(useItem);
    int secondTile = -1;
    // With uses left, the scissors keep their tile and -1 is passed in place of a wanted tile.
    if (rules->AddMergeItem(prev->_index, secondTile, lastUse ? useTile : -1)) {
        if (MergeItem* second = CreateMergeItem(secondTile, targetTile)) {
            second->PlayUseEffect();
        }
    }
    PlayItemUseEffect(first);
    return true;
}

bool MergeManager::UseWildItem(MergeItem* useItem, MergeItem* targetItem) {
    const Merge_Item_InfoData* row = nullptr;
    if (!IsFeedActionTarget(targetItem, row)) {
        return false;
    }
    // A next index of -1 marks the end of a merge chain, so there is nothing to level up to.
    if (row->_merge_next_idx == -1) {
        ShowItemUseFailToast(useItem, "str_toast_no_merge_next_level");
        return true;
    }
    // When the target's index triggers the mission warning, the player must confirm first. Until
    // then nothing is spent, and the method still returns true to mark the drop as handled.
    if (!ShouldShowMissionRequiredMergeWarning(row->_index)) {
        SetWildMergeItem(useItem, targetItem);
        return true;
    }
    GameRoot& root = Root();
    eng::Ref<MergeManager> self(this);
    eng::Ref<MergeItem> wild(useItem);
    eng::Ref<MergeItem> target(targetItem);
    root.UISystem().OpenUI<PopupSimple>([self, wild, target](PopupSimple* popup) {
        popup->SetInfo(
            ProjectUtility::GetLocal("str_merge_mission_guide_desc_1"), ProjectUtility::GetLocal("str_merge"),
            ProjectUtility::GetLocal("str_cancel"),
            [self, wild, target] {
                // The answer may come much later, so the board and both pieces are checked again
                // before the merge. This callback also clears the press state and saves, as the
                // call that opened the popup has long ended.
                if (MergeManager* board = self.Get();
                    board != nullptr && IsActiveView(wild.Get()) && IsActiveView(target.Get())) {
                    board->SetWildMergeItem(wild.Get(), target.Get());
                    board->ClearPressState();
                    board->SaveBoard();
                }
            },
            [self, wild] {
                if (MergeManager* board = self.Get()) {
                    // Cancelling spends nothing; the wild piece only has to go back from where it
                    // was dropped to its own tile.
                    if (MergeItem* w = wild.Get()) {
                        board->MoveItemToTile(w, w->GetTileIdx());
                    }
                    board->ClearPressState();
                }
            });
    });
    return true;
}

// Performs the wild merge without asking. The tile and the wild index are kept in locals because
// ConsumeCountItem may blank the wild view, while ApplyMergeResult still needs its index after the
// level up.
void MergeManager::SetWildMergeItem(MergeItem* wildItem, MergeItem* targetItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || wildItem == nullptr || targetItem == nullptr) {
        return;
    }
    const int targetTile = targetItem->GetTileIdx();
    const int wildIdx = wildItem->GetItemIdx();
    ProjectUtility::LogMergeItemUse(wildIdx, targetItem->GetItemIdx(), GetUseRemainCount(wildItem));
    ConsumeCountItem(wildItem);
    rules->LevelUpTileItem(targetTile);
    ApplyMergeResult(targetItem, targetTile, wildIdx);
    PlayItemUseEffect(targetItem);
}

bool MergeManager::UseSpawnerChargeItem(MergeItem* useItem, MergeItem* targetItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || IsBubbleItem(targetItem) || !targetItem->IsSpawner()) {
        return false;
    }
    // A timer spawner is still a spawner, so the player gets a reason instead of a drop that seems
    // to do nothing.
    if (!IsCountChargeableSpawner(targetItem)) {
        ShowItemUseFailToast(useItem, "str_toast_cant_charge_spawner");
        return true;
    }
    const Merge_Item_InfoData* row = useItem->GetMergeInfo();
    const int targetTile = targetItem->GetTileIdx();
    // The amount comes from the used piece's own row and becomes 0 if that row is missing.
    rules->AddSpawnerCreateCount(targetTile, row != nullptr ? row->_value : 0);
    targetItem->RedrawInfo();
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), targetItem->GetItemIdx(), GetUseRemainCount(useItem));
    // The argument is evaluated before the call, so the tile is known even though the view is
    // reset inside. The log line above needs the piece's index and therefore has to stay ahead of
    // this.
    RemoveMergeItemTile(useItem, useItem->GetTileIdx());
    ProjectUtility::LogMergeRecharge(targetItem->GetItemIdx(), "potion");
    PlayItemUseEffect(targetItem);
    return true;
}

bool MergeManager::UseSpawnerFreeItem(MergeItem* useItem, MergeItem* targetItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || IsBubbleItem(targetItem) || !targetItem->IsSpawner()) {
        return false;
    }
    if (!IsCountChargeableSpawner(targetItem)) {
        ShowItemUseFailToast(useItem, "str_toast_cant_charge_spawner");
        return true;
    }
    // Tested after the chargeable check, so a timer spawner gets the charge message and not the
    // one about another active item.
    if (!CanActivateSpawnerFree(targetItem)) {
        ShowItemUseFailToast(useItem, "str_toast_other_item_time_active");
        return true;
    }
    const Merge_Item_InfoData* row = useItem->GetMergeInfo();
    const int targetTile = targetItem->GetTileIdx();
    rules->AddTileItemUseTime(targetTile, useItem->GetItemIdx(), row != nullptr ? row->_value : 0);
    targetItem->RedrawInfo();
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), targetItem->GetItemIdx(), GetUseRemainCount(useItem));
    RemoveMergeItemTile(useItem, useItem->GetTileIdx());
    ProjectUtility::LogMergeRecharge(targetItem->GetItemIdx(), "unlimited");
    PlayItemUseEffect(targetItem);
    return true;
}

bool MergeManager::UseCopyItem(MergeItem* useItem, MergeItem* targetItem) {
    MergeSystem* rules = Rules();
    const Merge_Item_InfoData* row = nullptr;
    if (rules == nullptr || !IsFeedActionTarget(targetItem, row)) {
        return false;
    }
    if (!HasSpaceForExtraItem(useItem)) {
        ShowItemUseFailToast(useItem, "str_toast_no_merge_space");
        return true;
    }
    const int useTile = useItem->GetTileIdx();
    const int targetTile = targetItem->GetTileIdx();
    // Like the tile above it, this is read before ConsumeCountItem, since a last use frees the
    // tile on which the copy is then placed.
    const bool lastUse = useItem->GetTileData() != nullptr && useItem->GetTileData()->Itemcount < 2;
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), row->_index, GetUseRemainCount(useItem));
    ConsumeCountItem(useItem);
    int copyTile = -1;
    // The target stays untouched; a new piece with the same index is added, on the freed tile
    // after a last use and otherwise with -1 as the wanted tile.
    if (rules->AddMergeItem(row->_index, copyTile, lastUse ? useTile : -1)) {
        if (MergeItem* copy = CreateMergeItem(copyTile, targetTile)) {
            copy->PlayUseEffect();
        }
    }
    PlayItemUseEffect(targetItem);
    return true;
}

// Fills each count spawner that is below its recharge amount, then spends one use for the whole
// board. Spawners at or above the amount are left alone, so a surplus is not cut down.
bool MergeManager::UseSpawnerChargeAllItem(MergeItem* useItem) {
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return true;
    }
    int bestIdx = -1;
    int bestGain = -1;
    bool charged = false;
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        if (!IsActiveView(view) || IsBubbleItem(view) || !IsCountChargeableSpawner(view)) {
            continue;
        }
        const Spawner_InfoData* spawner = SpawnerRow(view->GetItemIdx());
        const int count = view->GetSpawnerCount();
        if (spawner == nullptr || count >= spawner->_recharge_meat_reward) {
            continue;
        }
        // The gain must be computed before the count is set. It serves only to choose which
        // spawner is named in the recharge log.
        const int gain = spawner->_recharge_meat_reward - count;
        rules->SetSpawnerCreateCountMax(view->GetTileIdx(), spawner->_recharge_meat_reward);
        view->RedrawInfo();
        view->PlayUseEffect();
        charged = true;
        // The largest gain wins, and on equal gains the higher item index. Going from 3 to 10
        // gains 7 and beats going from 0 to 5, which gains 5.
        if (gain > bestGain || (gain == bestGain && view->GetItemIdx() > bestIdx)) {
            bestGain = gain;
            bestIdx = view->GetItemIdx();
        }
    }
    // With nothing to charge, the piece is returned unspent.
    if (!charged) {
        ShowItemUseFailToast(useItem, "str_toast_no_charge_spawner");
        return true;
    }
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), 0, GetUseRemainCount(useItem));
    ConsumeCountItem(useItem);
    ProjectUtility::LogMergeRecharge(bestIdx, "battery");
    PlaySound("merge_whoosh");
    Vibrate();
    return true;
}

bool MergeManager::UseHatSewingItem(MergeItem* useItem) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return false;
    }
    // While the manager content is closed the piece is kept and the player is told why.
    if (!root.ManagerSystem().IsManagerContentsOpen()) {
        ShowItemUseFailToast(useItem, "str_toast_manager_not_open");
        return true;
    }
    const Merge_Item_InfoData* row = useItem->GetMergeInfo();
    // The row value is a percentage of the needed key count. The product is widened to 64 bits
    // before the division so it cannot overflow an int.
    const int64_t share =
        static_cast<int64_t>(rules->MergeManagerKeyNeedCount) * (row != nullptr ? row->_value : 0) / 100;
    // Integer division rounds down, so at least 1 is granted: a need of 30 at 10 percent gives 3,
    // while a need of 5 gives 0 and is raised to 1.
    const bool keyCompleted = rules->AddManagerKeyMergeCount(static_cast<int>(std::max<int64_t>(1, share)));
    ShowManagerKeyEffects(keyCompleted);
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), 0, GetUseRemainCount(useItem));
    RemoveMergeItemTile(useItem, useItem->GetTileIdx());
    PlaySound("merge_whoosh");
    Vibrate();
    return true;
}

// Turns the piece into exp. With no exp to give it returns false before anything is changed, so
// the piece stays on the board.
bool MergeManager::UseBigMeatItem(MergeItem* useItem) {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    const int exp = GetExpGaugeGuideAddExp(useItem);
    if (rules == nullptr || exp <= 0) {
        return false;
    }
    ProjectUtility::LogMergeItemUse(useItem->GetItemIdx(), 0, GetUseRemainCount(useItem));
    // The tile is read while the view still has its data, and useItem is not used again after the
    // removal.
    const int tileIdx = useItem->GetTileIdx();
    // The exp may finish a level and rebuild the board: take the meat off first.
    RemoveMergeItemTile(useItem, tileIdx);
    selectMergeItem = nullptr;
    rules->AddMergeExp(exp);
    FlyFeedIcons(GetFeedTargetPos(), exp);
    PlaySharkAnim(E_SHARK_ANIM::MergeShark_Eat, true);
    PlaySound("merge_item_delivery_b");
    Vibrate();
    root.TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::MERGE_FEED_GIVE, -1,
                                                 eng::BigInteger(1));
    return true;
}
