/*
 * Turns touches and mouse input on the merge board into taps, drags and drops. Update reads the
 * pointer once per frame, and a press, drag and release share the pressed item, its tile and the
 * isDrag flag. While dragging, the item follows the pointer and guides show what it could do; on
 * release, HandlePointerUp tries the possible outcomes in a fixed order, ending in a swap. Merges
 * that would cost the player something go through a popup, whose callbacks check the board again
 * before acting.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManagerInternal.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/PopupMergeSpawnerAlert.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/ui_common/PopupSimple.h"

#include <cmath>
#include <limits>

using namespace merge_board;
using namespace merge_rules;

namespace {
// Colliders with the first tag belong to board tiles, while the second marks the area where a
// dropped item is used.
constexpr const char* kTileTag = "MergeTile";
constexpr const char* kUseTag = "MergeUse";
} // namespace

// ---- the frame ----

void MergeManager::Update() {
    if (!IsMergeMode()) {
        return;
    }
    MaybeStartStopMissionDeliveryFingerGuide();
    CheckAutoFeedMerge();
    const float dt = eng::Time::DeltaTime();
    bubbleCoolTimer = std::max(0.f, bubbleCoolTimer - dt);
    inventoryPackageCoolTimer = std::max(0.f, inventoryPackageCoolTimer - dt);
    ReadPointer();
}

// Follows the first touch, or the left mouse button when there is no touch. Whether a gesture
// belongs to the UI is decided at its start and kept until release, so sliding off a button does
// not begin a drag on the board.
void MergeManager::ReadPointer() {
    if (eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        switch (touch.phase) {
        case eng::TouchPhase::Began:
            isPointerConsumedByUI = IsPointerOverUI(touch.position, touch.fingerId);
            if (!isPointerConsumedByUI) {
                HandlePointerDown(touch.position);
            }
            break;
        case eng::TouchPhase::Moved:
        case eng::TouchPhase::Stationary:
            if (!isPointerConsumedByUI) {
                HandlePointerDrag(touch.position);
            }
            break;
        // Whatever phase is left is handled as a release, so an interrupted touch also ends its
        // drag and does not leave the item hanging.
        default:
            if (!isPointerConsumedByUI) {
                HandlePointerUp(touch.position);
            } else {
                isPointerConsumedByUI = false;
            }
            break;
        }
        // Leaving here keeps one gesture from being handled a second time through the mouse state.
        return;
    }
    const eng::Vector3 mouse = eng::Input::mousePosition();
    const eng::Vector2 at{mouse.x, mouse.y};
    if (eng::Input::GetMouseButtonDown(0)) {
        isPointerConsumedByUI = IsPointerOverUI(at, -1);
        if (!isPointerConsumedByUI) {
            HandlePointerDown(at);
        }
    } else if (eng::Input::GetMouseButton(0)) {
        if (!isPointerConsumedByUI) {
            HandlePointerDrag(at);
        }
    } else if (eng::Input::GetMouseButtonUp(0)) {
        if (!isPointerConsumedByUI) {
            HandlePointerUp(at);
        } else {
            isPointerConsumedByUI = false;
        }
    }
}

// Without an event system nothing can cover the board, so the press goes through.
bool MergeManager::IsPointerOverUI(eng::Vector2 screenPos, int /*pointerId*/) const {
    eng::EventSystem* events = eng::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    std::vector<eng::RaycastResult> hits;
    events->RaycastAll(screenPos, hits);
    return !hits.empty();
}

// ---- hit tests ----

namespace {
// Returns the colliders under a screen point, or an empty list when there is no merge camera,
// which callers then treat as hitting nothing.
std::vector<eng::Collider2D*> HitsAt(const MergeManager& board, eng::Vector2 screenPos) {
    eng::Camera* camera = nullptr;
    if (!board.TryGetMergeCamera(camera)) {
        return {};
    }
    const eng::Vector3 world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0.f});
    return eng::Physics2D::OverlapPointAll({world.x, world.y});
}
} // namespace

// Finds the tile under the pointer and the active item on it. The result is false for an empty
// tile too, but tile is still set then, and HandlePointerUp relies on this to tell an empty tile
// from no tile at all.
bool MergeManager::TryGetMergeItemAt(eng::Vector2 screenPos, MergeTile*& tile, MergeItem*& item) const {
    tile = nullptr;
    item = nullptr;
    for (eng::Collider2D* hit : HitsAt(*this, screenPos)) {
        eng::GameObject* object = hit != nullptr ? hit->gameObject() : nullptr;
        if (object == nullptr) {
            continue;
        }
        // A collider with another tag that comes first in the list hides the tiles behind it, so
        // the search ends instead of going on.
        if (!object->CompareTag(kTileTag)) {
            return false;
        }
        eng::Transform* parent = object->transform()->Parent();
        MergeTile* found = parent != nullptr ? parent->gameObject()->GetComponent<MergeTile>() : nullptr;
        if (found == nullptr) {
            continue;
        }
        tile = found;
        // The item is looked up by tile index and not by its own collider, so a dragged view is
        // still found at the tile it started from.
        for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
            MergeItem* view = ref.Get();
            if (view != nullptr && view->GetTileIdx() == found->GetTileIdx() && IsActiveView(view)) {
                item = view;
                break;
            }
        }
        return item != nullptr;
    }
    return false;
}

// Climbs from each collider through its parents until a MergeTile turns up. Tags play no part
// here, so a tile is also found through colliders that TryGetMergeItemAt would stop at.
bool MergeManager::TryGetMergeTileAt(eng::Vector2 screenPos, MergeTile*& tile) const {
    tile = nullptr;
    for (eng::Collider2D* hit : HitsAt(*this, screenPos)) {
        for (eng::Transform* at = hit != nullptr ? hit->transform() : nullptr; at != nullptr; at = at->Parent()) {
            if (MergeTile* found = at->gameObject()->GetComponent<MergeTile>()) {
                tile = found;
                return true;
            }
        }
    }
    return false;
}

// Looks at the whole list of hits, so the tag counts even when another collider lies in front.
bool MergeManager::CheckPosTag(eng::Vector2 screenPos, std::string_view tag) const {
    for (eng::Collider2D* hit : HitsAt(*this, screenPos)) {
        if (hit != nullptr && hit->gameObject() != nullptr && hit->gameObject()->CompareTag(tag)) {
            return true;
        }
    }
    return false;
}

// Depends on the item type stored by HandlePointerDown. Spawners have their own threshold, so the
// movement that turns a tap into a drag can be tuned separately for them.
float MergeManager::GetDragStartSlopPixels() const {
    return IsSpawnerType(clickMergeItemType) ? spawnerDragStartSlopPixels : dragStartSlopPixels;
}

// ---- press and drag ----

void MergeManager::HandlePointerDown(eng::Vector2 screenPos) {
    // This comes before the hit test, so an item the automation was moving is back on its tile
    // when the press is resolved.
    CancelAutoFeedMerge();
    ClearPressState();
    isDrag = false;
    pos_Start = {};
    ShowMergeGuide(false);
    MergeTile* tile = nullptr;
    MergeItem* item = nullptr;
    if (TryGetMergeItemAt(screenPos, tile, item)) {
        clickMergeItem = item;
        clickTileIdx = tile->GetTileIdx();
        // Without an item row the type is stored as NONE, so the press uses the ordinary drag
        // threshold and not the spawner one.
        clickMergeItemType = item->GetMergeInfo() != nullptr ? item->GetItemType() : static_cast<int>(ItemType::NONE);
        pos_Start = {screenPos.x, screenPos.y, 0.f};
    }
}

// Moves the pressed item with the pointer and refreshes the guides. Board data is not changed
// here; that waits for the release.
void MergeManager::HandlePointerDrag(eng::Vector2 screenPos) {
    MergeItem* item = clickMergeItem.Get();
    if (item == nullptr) {
        return;
    }
    if (!isDrag) {
        const eng::Vector2 start{pos_Start.x, pos_Start.y};
        // Small movements still count as a tap. Once the threshold is passed, isDrag stays set
        // until release, so moving back to the start does not turn the drag into a tap again.
        if (eng::Vector2::Distance(start, screenPos) <= GetDragStartSlopPixels()) {
            return;
        }
        isDrag = true;
    }
    eng::Camera* camera = nullptr;
    if (!TryGetMergeCamera(camera)) {
        return;
    }
    eng::Transform* view = item->transform();
    const float z = view->Position().z;
    // The screen point is projected at the item's distance from the camera, and the item keeps its
    // own z. With the camera at -10 and the item at 0 the distance is 10.
    const float distance = std::fabs(camera->transform()->Position().z - z);
    const eng::Vector3 world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, distance});
    view->SetPosition({world.x, world.y, z});
    if (eng::Transform* frame = tr_SelectImg.Get()) {
        frame->gameObject()->SetActive(false);
    }
    item->SetSortingOrder(2);
    const bool bubble = IsBubbleItem(item);
    const int type = item->GetItemType();
    // The flag makes this run once per drag, so the board is not marked anew and the animation is
    // not restarted on each frame.
    if (!isShowMergeGuide) {
        ShowMergeGuide(true);
        if (!bubble &&
            (IsExpGaugeGuideItem(item) || type == static_cast<int>(ItemType::FEED) || IsCurrencyType(type))) {
            PlaySharkAnim(E_SHARK_ANIM::MergeShark_Wait, false);
        }
    }
    HudMerge* hud = GetHudMerge();
    MergeReward_Gauge* gauge = hud != nullptr ? hud->MergeReward_Gauge() : nullptr;
    // Items of this kind preview their gain for the whole drag. Other items do so above the use
    // area, and lose the preview when they leave it.
    if (IsExpGaugeGuideItem(item)) {
        if (!isShowGaugeGuide) {
            isShowGaugeGuide = true;
            ShowMergeExpGaugeGuide(GetExpGaugeGuideAddExp(item));
        }
    } else if (!CheckPosTag(screenPos, kUseTag) || IsTutorial_FeedUsed_Block || bubble) {
        if (gauge != nullptr) {
            gauge->ShowGaugeGuide(false, 1.f);
        }
        isShowGaugeGuide = false;
    } else if (!isShowGaugeGuide) {
        if (type == static_cast<int>(ItemType::FEED)) {
            isShowGaugeGuide = true;
            ShowMergeExpGaugeGuide(item->GetItemFeedValue());
        } else if (IsCurrencyType(type)) {
            // Currency has no gauge preview, but the flag is set so that this branch is not taken
            // again on the next frame.
            isShowGaugeGuide = true;
        }
    }
    MergeTile* tile = nullptr;
    MergeItem* under = nullptr;
    TryGetMergeItemAt(screenPos, tile, under);
    MergeSystem* rules = Rules();
    // The inventory box opens as a hint when it could take the item: the box is not the dragged
    // item itself, the item is not in a bubble and a slot is free.
    if (rules != nullptr && under != nullptr && under != item && !bubble && !rules->IsMergeInventorySlotMax() &&
        under->GetItemIdx() == rules->IDX_mergeInventoryItem) {
        SetInvenDragHover(under);
    } else {
        ClearInvenDragHover();
    }
    if (under != nullptr && IsActionItemTarget(item, under)) {
        SetActionDragHover(under);
    } else {
        ClearActionDragHover();
    }
}

// Returns early while the same box stays under the pointer, so its opening is not triggered on
// each frame. Otherwise the previous box is closed first, which leaves at most one open.
void MergeManager::SetInvenDragHover(MergeItem* item) {
    if (dragHoverInvenItem.Get() == item) {
        return;
    }
    ClearInvenDragHover();
    dragHoverInvenItem = item;
    if (item != nullptr) {
        item->SetInvenDragOpen(true);
    }
}

void MergeManager::ClearInvenDragHover() {
    if (MergeItem* previous = dragHoverInvenItem.Get()) {
        previous->SetInvenDragOpen(false);
    }
    dragHoverInvenItem = nullptr;
}

// Works like SetInvenDragHover, but for the target effect of action items.
void MergeManager::SetActionDragHover(MergeItem* item) {
    if (dragHoverActionItem.Get() == item) {
        return;
    }
    ClearActionDragHover();
    dragHoverActionItem = item;
    if (item != nullptr) {
        item->ShowTargetEffect(true);
    }
}

void MergeManager::ClearActionDragHover() {
    if (MergeItem* previous = dragHoverActionItem.Get()) {
        previous->ShowTargetEffect(false);
    }
    dragHoverActionItem = nullptr;
}

// Marks the items that the pressed one can merge with and, for an action item, dims those it
// cannot be used on. Hiding clears both marks on the active views, including the pressed one.
void MergeManager::ShowMergeGuide(bool isShow) {
    isShowMergeGuide = isShow;
    MergeItem* pressed = clickMergeItem.Get();
    MergeSystem* rules = Rules();
    if (!isShow) {
        for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
            if (MergeItem* view = ref.Get(); IsActiveView(view)) {
                view->ShowGuide(false);
                view->SetIconDim(false);
            }
        }
        return;
    }
    const Merge_Item_InfoData* row = pressed != nullptr ? pressed->GetMergeInfo() : nullptr;
    const bool hasNext = row != nullptr && !IsBubbleItem(pressed) && row->_merge_next_idx != -1;
    const bool action = IsDragActionItem(pressed);
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        if (!IsActiveView(view) || view == pressed) {
            continue;
        }
        // hasNext can be true only with a pressed item that has a row, so reading pressed in the
        // last part cannot hit a null pointer.
        view->ShowGuide(hasNext && !IsBubbleItem(view) && view->GetItemIdx() == pressed->GetItemIdx());
        // The inventory box is kept bright, because an action item can be dropped into it as well.
        const bool box = rules != nullptr && view->GetItemIdx() == rules->IDX_mergeInventoryItem;
        view->SetIconDim(action && !box && !IsActionItemTargetCategory(pressed, view));
    }
}

// Previews the gauge as it would stand after adding addExp. With 50 points held, 30 to add and a
// need of 200, the fill is 0.4. The value is not limited here and exceeds 1 when the gain is more
// than enough for the level.
void MergeManager::ShowMergeExpGaugeGuide(int addExp) {
    MergeSystem* rules = Rules();
    const Merge_LevelData* level = rules != nullptr ? Row<Merge_LevelData>(rules->GetMergeLevel()) : nullptr;
    HudMerge* hud = GetHudMerge();
    MergeReward_Gauge* gauge = hud != nullptr ? hud->MergeReward_Gauge() : nullptr;
    // A level without a need (the last level, a broken row) has nothing to preview.
    if (level == nullptr || gauge == nullptr || level->_level_up_need_gauge <= 0) {
        return;
    }
    const double fill = (static_cast<double>(addExp) + static_cast<double>(rules->GetMergeExp())) /
                        static_cast<double>(level->_level_up_need_gauge);
    gauge->ShowGaugeGuide(true, static_cast<float>(fill));
}

// The item's value is a percentage of what the current level needs. A need of 500 and a value of
// 10 give 50.
int MergeManager::GetExpGaugeGuideAddExp(const MergeItem* item) const {
    MergeSystem* rules = Rules();
    const Merge_Item_InfoData* row = item != nullptr ? item->GetMergeInfo() : nullptr;
    const Merge_LevelData* level = rules != nullptr ? Row<Merge_LevelData>(rules->GetMergeLevel()) : nullptr;
    if (row == nullptr || level == nullptr) {
        return 0;
    }
    // 64 bits: a large need times a large share must not wrap.
    const int64_t exp = static_cast<int64_t>(level->_level_up_need_gauge) * row->_value / 100;
    // Results of 0 and below also become 1, so a small share still shows some gain: a need of 30
    // at 5 percent comes to 1.
    if (exp < 2) {
        return 1;
    }
    return static_cast<int>(std::min<int64_t>(exp, std::numeric_limits<int>::max()));
}

bool MergeManager::IsExpGaugeGuideItem(const MergeItem* item) const {
    return item != nullptr && !IsBubbleItem(item) && Kind(item) == static_cast<int>(ItemKind::BIG_MEAT);
}

// An item counts as being in a bubble while its tile data has a bubble time set. Without an item
// or tile data the answer is false.
bool MergeManager::IsBubbleItem(const MergeItem* item) const {
    const MergeTileData* data = item != nullptr ? item->GetTileData() : nullptr;
    return data != nullptr && IsSet(data->Bubbletime);
}

// ---- release ----

void MergeManager::HandlePointerUp(eng::Vector2 screenPos) {
    // The guides, hover marks and drawing order are reset before the rules are checked, so they
    // disappear even if the method has to stop early.
    ShowMergeGuide(false);
    if (HudMerge* hud = GetHudMerge()) {
        if (MergeReward_Gauge* gauge = hud->MergeReward_Gauge()) {
            gauge->ShowGaugeGuide(false, 1.f);
        }
    }
    isShowGaugeGuide = false;
    ClearInvenDragHover();
    ClearActionDragHover();
    MergeItem* item = clickMergeItem.Get();
    if (item != nullptr) {
        item->SetSortingOrder(1);
    }
    PlaySharkAnim(E_SHARK_ANIM::MergeShark_Idle, false);
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return;
    }
    // 1. Nothing pressed.
    if (item == nullptr || item->GetItemIdx() <= 0) {
        MergeTile* tile = nullptr;
        // A tap on a locked tile offers the package. A drag that began on nothing is ignored.
        if (!isDrag && TryGetMergeTileAt(screenPos, tile) && tile->IsLocked()) {
            OpenMergeTile5xPackagePopup(static_cast<int>(InAppPurchaseLocation::merge));
        }
        isDrag = false;
        selectMergeItem = nullptr;
        RedrawSelectImg(false);
        return;
    }
    // 2. A tap.
    if (!isDrag) {
        // The first tap selects an item, and a tap on the item already selected uses it.
        if (selectMergeItem.Get() != item) {
            selectMergeItem = item;
            RedrawSelectImg(true);
        } else {
            SetUseItem(item);
        }
        return;
    }
    // 3. A drop.
    isDrag = false;
    // Copied now, because ClearPressState runs on most paths and the start tile is still needed
    // for moves and swaps.
    const int fromTile = clickTileIdx;
    if (selectMergeItem.Get() != item) {
        selectMergeItem = item;
        RedrawSelectImg(true);
    }
    const bool bubble = IsBubbleItem(item);
    const int type = item->GetItemType();
    // If the item is neither feed, currency nor a usable action item, the drop is not finished
    // here and goes on as an ordinary drop on the board.
    if (CheckPosTag(screenPos, kUseTag) && !IsTutorial_FeedUsed_Block) {
        if (bubble || item->GetMergeInfo() == nullptr) {
            MoveItemBackToTile(item, fromTile);
            ClearPressState();
            RedrawSelectImg(false);
            return;
        }
        if (type == static_cast<int>(ItemType::FEED)) {
            FeedItemToShark(item, fromTile, false);
            RedrawSelectImg(false);
            return;
        }
        if (GetCurrencyItem(item)) {
            RedrawSelectImg(false);
            return;
        }
        if (TryUseMergeUseActionItem(item)) {
            ClearPressState();
            RedrawSelectImg(false);
            return;
        }
    }
    MergeTile* lockedTile = nullptr;
    // This comes before the empty-tile handling, so a drop near a locked tile is caught even when
    // the pointer itself is not on it.
    if (IsTargetingLockedTile(screenPos, item->transform()->Position(), lockedTile)) {
        HandleLockedTileDrop(item, fromTile, lockedTile->transform()->Position());
        ClearPressState();
        RedrawSelectImg(false);
        return;
    }
    MergeTile* tile = nullptr;
    MergeItem* target = nullptr;
    // The result is ignored on purpose, since an empty tile also returns false. What counts below
    // is whether tile and target were set.
    TryGetMergeItemAt(screenPos, tile, target);
    if (tile == nullptr) {
        // A drop beside the board goes to the nearest empty tile, measured from the item and not
        // from the pointer.
        MergeTile* nearest = FindNearestEmptyTile(item->transform()->Position(), fromTile);
        if (nearest == nullptr || nearest->GetTileIdx() == fromTile) {
            MoveItemBackToTile(item, fromTile);
        } else {
            EndDropOnTile(item, fromTile, nearest->GetTileIdx());
        }
        ClearPressState();
        RedrawSelectImg(false);
        return;
    }
    const int toTile = tile->GetTileIdx();
    // This must come before the target checks. The dragged item is still registered on its start
    // tile, so target would be the item itself and would match its own index.
    if (toTile == fromTile) {
        MoveItemBackToTile(item, fromTile);
        ClearPressState();
        RedrawSelectImg(false);
        return;
    }
    if (target != nullptr && target->GetItemIdx() == rules->IDX_mergeInventoryItem) {
        // The inventory is given the tile data first, and the tile is cleared after it has
        // accepted. A refused item goes back to its tile.
        if (TryInventoryTile(item)) {
            rules->RemoveTileItem(fromTile);
            item->InitData();
            selectMergeItem = nullptr;
            target->CheckInven();
            SaveBoard();
        } else {
            MoveItemBackToTile(item, fromTile);
        }
        ClearPressState();
        RedrawSelectImg(false);
        return;
    }
    if (target == nullptr) {
        // An empty tile can still be locked or switched off, and such a tile must not receive an
        // item.
        if (tile->IsLocked() || !tile->gameObject()->activeSelf()) {
            MoveItemBackToTile(item, fromTile);
        } else {
            EndDropOnTile(item, fromTile, toTile);
        }
        ClearPressState();
        RedrawSelectImg(false);
        return;
    }
    const int itemIdx = item->GetItemIdx();
    const bool targetBubble = IsBubbleItem(target);
    // Counting items are caught before the normal merge, because two of them combine their amounts
    // and do not level up.
    if (itemIdx == target->GetItemIdx() && !bubble && !targetBubble && rules->IsMergeCountItem(itemIdx)) {
        SetMergeCountItem(item, target);
        ClearPressState();
        RedrawSelectImg(false);
        SaveBoard();
        return;
    }
    if (itemIdx != target->GetItemIdx() && TryUseActionItem(item, target)) {
        ClearPressState();
        RedrawSelectImg(false);
        SaveBoard();
        return;
    }
    const Merge_Item_InfoData* row = item->GetMergeInfo();
    if (itemIdx == target->GetItemIdx() && !bubble && !targetBubble && row != nullptr && row->_merge_next_idx != -1) {
        if (IsSpawnerType(row->_type)) {
            // One remaining spawn on either side is enough to ask the player first. Timer spawners
            // are merged without the question.
            const bool spawnsLeft = item->GetSpawnerCount() > 0 || target->GetSpawnerCount() > 0;
            if (spawnsLeft && !IsTimerSpawner(itemIdx)) {
                // The press state stays as it is here and is cleared by the alert's callback.
                OpenSpawnerAlert(item, fromTile, target, toTile);
                RedrawSelectImg(false);
                return;
            }
        } else if (ShouldShowMissionRequiredMergeWarning(itemIdx)) {
            OpenMissionWarning(item, fromTile, target, toTile);
            ClearPressState();
            RedrawSelectImg(false);
            return;
        }
        SetMergeItem(item, target);
        ClearPressState();
        RedrawSelectImg(false);
        SaveBoard();
        return;
    }
    // A swap.
    eng::DOKill(item->transform());
    eng::DOMove(item->transform(), TilePosition(toTile), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
    // The rules swap the two tiles first, and the views then load their new tiles through SetData.
    // This branch also receives equal items that cannot merge, such as those at their last level
    // or in a bubble.
    rules->SwapTileItem(fromTile, toTile);
    item->SetData(toTile);
    target->SetData(fromTile);
    eng::DOKill(target->transform());
    eng::DOMove(target->transform(), TilePosition(fromTile), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
    RedrawSelectImg(true);
    ClearPressState();
    RedrawSelectImg(false);
    SaveBoard();
}

// Moves an item to a tile that callers have found to be empty. Swapping with an empty tile empties
// the old one in the same step. The board is saved here, so callers do not have to.
void MergeManager::EndDropOnTile(MergeItem* item, int fromTileIdx, int toTileIdx) {
    MergeSystem* rules = Rules();
    if (rules == nullptr || item == nullptr) {
        return;
    }
    eng::DOKill(item->transform());
    eng::DOMove(item->transform(), TilePosition(toTileIdx), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
    rules->SwapTileItem(fromTileIdx, toTileIdx);
    item->SetData(toTileIdx);
    RedrawSelectImg(true);
    SaveBoard();
}

// Asks before merging spawners that still have spawns left. The alert shows the larger of the two
// counts, so 3 and 5 show 5.
void MergeManager::OpenSpawnerAlert(MergeItem* item, int fromTile, MergeItem* target, int targetTile) {
    GameRoot& root = Root();
    const int itemIdx = item->GetItemIdx();
    const int count = std::max(item->GetSpawnerCount(), target->GetSpawnerCount());
    // The callback may run after the board or the items are gone, so it holds references that can
    // be tested and not raw pointers.
    eng::Ref<MergeManager> self(this);
    eng::Ref<MergeItem> a(item);
    eng::Ref<MergeItem> b(target);
    root.UISystem().OpenUI<PopupMergeSpawnerAlert>(
        [self, a, b, fromTile, targetTile, itemIdx, count](PopupMergeSpawnerAlert* alert) {
            alert->SetInfo(itemIdx, count, [self, a, b, fromTile, targetTile, itemIdx](bool isYes) {
                MergeManager* board = self.Get();
                if (board == nullptr) {
                    return;
                }
                // The board may have changed while the alert was open, so a yes counts only if the
                // same pair is still in place. Otherwise the dragged item returns to its start
                // tile.
                if (isYes && board->IsMergePairValid(a.Get(), fromTile, b.Get(), targetTile, itemIdx)) {
                    board->SetMergeItem(a.Get(), b.Get());
                    board->SaveBoard();
                } else {
                    board->MoveItemBackToTile(a.Get(), fromTile);
                }
                board->ClearPressState();
                board->RedrawSelectImg(false);
            });
        });
}

// Asks before a merge that would use up items the current mission needs. The first callback
// confirms and checks the pair again as in OpenSpawnerAlert, and the second cancels and sends the
// item back.
void MergeManager::OpenMissionWarning(MergeItem* item, int fromTile, MergeItem* target, int targetTile) {
    GameRoot& root = Root();
    const int itemIdx = item->GetItemIdx();
    eng::Ref<MergeManager> self(this);
    eng::Ref<MergeItem> a(item);
    eng::Ref<MergeItem> b(target);
    root.UISystem().OpenUI<PopupSimple>([self, a, b, fromTile, targetTile, itemIdx](PopupSimple* popup) {
        popup->SetInfo(
            ProjectUtility::GetLocal("str_merge_mission_guide_desc_1"), ProjectUtility::GetLocal("str_merge"),
            ProjectUtility::GetLocal("str_cancel"),
            [self, a, b, fromTile, targetTile, itemIdx] {
                MergeManager* board = self.Get();
                if (board == nullptr) {
                    return;
                }
                if (board->IsMergePairValid(a.Get(), fromTile, b.Get(), targetTile, itemIdx)) {
                    board->SetMergeItem(a.Get(), b.Get());
                    board->SaveBoard();
                } else {
                    board->MoveItemBackToTile(a.Get(), fromTile);
                }
                board->ClearPressState();
            },
            [self, a, fromTile] {
                if (MergeManager* board = self.Get()) {
                    board->MoveItemBackToTile(a.Get(), fromTile);
                    board->ClearPressState();
                }
            });
    });
}
