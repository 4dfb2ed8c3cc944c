/*
 * Builds the board's tile and item views from the state held by MergeSystem, and keeps the
 * selection frame, the airship animator and the position look-ups in step with them. Init
 * subscribes to the rules, picks the grid's left edge, then places tiles before items, because
 * items take their positions from tiles. Later changes arrive as MergeBoardRequest messages that
 * redraw one tile, rebuild the views or add an item. Item views form a pool in list_MergeItems
 * where an inactive view is free. A rebuild clears the pool and binds it again, so press and
 * selection are carried across it by tile index.
 */
#include "game/merge/board/MergeManager.h"

#include "engine/anim/Animator.h"
#include "engine/base/Mathf.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManagerInternal.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/screens/HUDMergeBottom.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/platform/rules/VostrandNative.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"

#include <algorithm>

using namespace merge_board;
using namespace merge_rules;

namespace {
// Names this board's subscription with the contents-open system in
// SubscribeMergeTile5xContentsOpen.
constexpr const char* kTile5xKey = "MergeManager_Tile5x";
constexpr float kTileStartX5x = -1.41f;
constexpr float kTileStartX4 = -1.14f;

// The strings have to match the state names in the animator exactly. None falls to the default and
// gives null, which PlaySharkAnim takes as nothing to play.
const char* SharkStateName(MergeManager::E_SHARK_ANIM anim) {
    switch (anim) {
    case MergeManager::E_SHARK_ANIM::MergeShark_Idle:
        return "MergeShark_Idle";
    case MergeManager::E_SHARK_ANIM::MergeShark_Wait:
        return "MergeShark_Wait";
    case MergeManager::E_SHARK_ANIM::MergeShark_Eat:
        return "MergeShark_Eat";
    default:
        return nullptr;
    }
}

const char* AirshipStateName(MergeManager::E_AIRSHIP_ANIM anim) {
    switch (anim) {
    case MergeManager::E_AIRSHIP_ANIM::Airship_Open:
        return "Airship_Open";
    case MergeManager::E_AIRSHIP_ANIM::Airship_Close:
        return "Airship_Close";
    default:
        return nullptr;
    }
}
} // namespace

// Copies the same fields that Serialize lists and leaves the rest at their defaults, so a copy
// starts with an empty item pool, no press, no selection and no subscription of its own. A new
// scene field has to be added both here and in Serialize, or copies will lose it.
MergeManager::MergeManager(const MergeManager& other)
    : eng::Behaviour(other), obj_Board(other.obj_Board), parent_Tile(other.parent_Tile),
      parent_MergeItem(other.parent_MergeItem), pf_MergeItem(other.pf_MergeItem), tr_RewardPos(other.tr_RewardPos),
      tr_SelectImg(other.tr_SelectImg), anim_Airship(other.anim_Airship), obj_FeedEffect(other.obj_FeedEffect),
      list_Tiles(other.list_Tiles), tileStartPos(other.tileStartPos), tilePadding(other.tilePadding),
      missionDeliveryFingerLerpDuration(other.missionDeliveryFingerLerpDuration),
      AutoFeedMergeDelay(other.AutoFeedMergeDelay), AutoFeedMergeMoveDuration(other.AutoFeedMergeMoveDuration),
      itemMoveTweenSpeed(other.itemMoveTweenSpeed), dragStartSlopPixels(other.dragStartSlopPixels),
      spawnerDragStartSlopPixels(other.spawnerDragStartSlopPixels) {}

void MergeManager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_Board", obj_Board);
    f.Field("parent_Tile", parent_Tile);
    f.Field("parent_MergeItem", parent_MergeItem);
    f.Field("pf_MergeItem", pf_MergeItem);
    f.Field("tr_RewardPos", tr_RewardPos);
    f.Field("tr_SelectImg", tr_SelectImg);
    f.Field("anim_Airship", anim_Airship);
    f.Field("obj_FeedEffect", obj_FeedEffect);
    f.Field("list_Tiles", list_Tiles);
    // Only y of the stored value lasts: Init overwrites x with one of the two kTileStartX
    // constants.
    f.Field("tileStartPos", tileStartPos);
    f.Field("tilePadding", tilePadding);
    f.Field("missionDeliveryFingerLerpDuration", missionDeliveryFingerLerpDuration);
    f.Field("AutoFeedMergeDelay", AutoFeedMergeDelay);
    f.Field("AutoFeedMergeMoveDuration", AutoFeedMergeMoveDuration);
    f.Field("itemMoveTweenSpeed", itemMoveTweenSpeed);
    f.Field("dragStartSlopPixels", dragStartSlopPixels);
    f.Field("spawnerDragStartSlopPixels", spawnerDragStartSlopPixels);
}

// ---- set-up ----

void MergeManager::Init() {
    WatchRules();
    // Has to come before InitTiles, which reads the tileStartPos.x chosen here. InitTiles in turn
    // has to come before InitMergeItems, which puts item views on tile positions.
    SubscribeMergeTile5xContentsOpen();
    InitTiles();
    InitMergeItems();
    if (MergeSystem* rules = Rules()) {
        rules->RedrawRewardUI();
    }
    // May still be null at this point; TryGetMergeCamera then asks for the stage again.
    ingameStage = ProjectUtility::GetIngameStage();
    PlaySharkAnim(E_SHARK_ANIM::MergeShark_Idle, false);
    // OnEnable shows the board's picture, so a board that is set up while disabled has to hide it
    // here.
    if (eng::GameObject* board = obj_Board.Get(); board != nullptr && !enabled()) {
        board->SetActive(false);
    }
}

void MergeManager::WatchRules() {
    MergeSystem* rules = Rules();
    // With no rules yet the flag stays false and a later Init can still subscribe. Once it is set,
    // a repeated Init does not subscribe again, which would handle each request twice.
    if (rules == nullptr || rulesWatched_) {
        return;
    }
    rulesWatched_ = true;
    // Only the board the rules hold answers; another live one (a world being replaced) stays as it is.
    rulesWatch_.Add(rules->BoardRequested.Subscribe(eng::BindToLife(*this, [this](const MergeBoardRequest& request) {
        // The rules are fetched again for each request rather than captured, because the board
        // they hold can change after the subscription was made.
        MergeSystem* r = Rules();
        if (r == nullptr || r->GetMergeManager() != this) {
            return;
        }
        using Kind = MergeBoardRequest::Kind;
        switch (request.kind) {
        case Kind::RefreshTile:
            RefreshTileVisual(request.tileIdx);
            break;
        case Kind::CreateItem:
            // A negative fromTileIdx puts the new view straight on its tile; otherwise it starts
            // out from that other tile.
            CreateMergeItem(request.tileIdx, request.fromTileIdx);
            break;
        case Kind::RedrawTiles:
            RedrawTile();
            break;
        case Kind::MissionCheck:
            RedrawMissionCheck();
            break;
        case Kind::ItemRewards:
            OnClick_ItemRewards();
            break;
        case Kind::FeedUnblocked:
            // While this flag is set, PlaySharkAnim and PlayAirshipAnim return without playing
            // anything.
            IsTutorial_FeedUsed_Block = false;
            break;
        }
    })));
    // The question is answered through the pointer it carries. A board that the rules do not hold
    // writes nothing, so the asker's own starting value stands.
    rulesWatch_.Add(rules->BoardDragQueried.Subscribe(eng::BindToLife(*this, [this](bool* const& dragging) {
        MergeSystem* r = Rules();
        if (r != nullptr && r->GetMergeManager() == this && dragging != nullptr) {
            *dragging = IsDragging();
        }
    })));
}

void MergeManager::OnDestroy() {
    rulesWatch_.Dispose();
}

void MergeManager::SubscribeMergeTile5xContentsOpen() {
    GameRoot& root = Root();
    using Content = ConfigEnums::E_CONTENTS_OPEN;
    // If the content is open already there is nothing to wait for: the wider grid's left edge
    // applies at once and no subscription is made.
    if (root.ContentsOpenSystem().IsContentsOpen(Content::PACKAGE_MERGE_TILE_5X)) {
        tileStartPos.x = kTileStartX5x;
        return;
    }
    tileStartPos.x = kTileStartX4;
    // The check comes after x has been set, so a second Init still resets the edge but does not
    // subscribe twice.
    if (tile5xSubscribed) {
        return;
    }
    tile5xSubscribed = true;
    // The callback may run long after this call, so it holds a Ref and looks the board up when it
    // fires, doing nothing if the board is gone.
    eng::Ref<MergeManager> self(this);
    root.ContentsOpenSystem().SubscribeContentsOpen(Content::PACKAGE_MERGE_TILE_5X, kTile5xKey, [self] {
        if (MergeManager* board = self.Get()) {
            board->tileStartPos.x = kTileStartX5x;
            // Changing tileStartPos alone moves nothing; the rebuild places the tiles again and
            // then the items on top of them.
            board->RedrawTile();
        }
    });
}

void MergeManager::RedrawTile() {
    // Views are bound by tile: after the rebuild the press and the selection follow their tiles, not the
    // view objects that held them.
    const MergeItem* selected = selectMergeItem.Get();
    // Has to be read before InitMergeItems clears the views. If tile 7 was selected, the selection
    // afterwards is whichever view is now bound to tile 7, even if another view held it before.
    const int selectedTile = selected != nullptr ? selected->GetTileIdx() : -1;
    InitTiles();
    InitMergeItems();
    if (clickTileIdx >= 0) {
        // Gives null when the pressed tile is now empty, while clickTileIdx keeps its value. Code
        // that follows a press has to check the view and not just the index.
        clickMergeItem = GetTileItem(clickTileIdx);
    }
    if (selectedTile >= 0) {
        selectMergeItem = GetTileItem(selectedTile);
    }
}

eng::Vector3 MergeManager::TilePosition(int tileIdx) const {
    const MergeTile* tile = GetTile(tileIdx);
    // A tile that does not exist gives the zero vector, which looks like a real position, so
    // callers should pass an index that has a tile.
    return tile != nullptr ? tile->transform()->Position() : eng::Vector3{};
}

void MergeManager::InitTiles() {
    MergeSystem* rules = Rules();
    // The first tile is the template for the missing ones and also supplies their parent. Without
    // it no tile can be made, so the grid is left as it is.
    if (rules == nullptr || list_Tiles.empty() || list_Tiles[0].Get() == nullptr) {
        return;
    }
    // A migrated board or a changed table may hold more tiles than the table's maximum: every saved tile
    // gets its view, so no item is left without one.
    const int count = std::max(rules->TileMaxCount, rules->CurTileCount);
    if (count <= 0) {
        return;
    }
    MergeTile* first = list_Tiles[0].Get();
    for (int i = 0; i < count; ++i) {
        MergeTile* tile =
            static_cast<std::size_t>(i) < list_Tiles.size() ? list_Tiles[static_cast<std::size_t>(i)].Get() : nullptr;
        // Covers both an index past the end of the list and an entry whose tile is gone. The new
        // tile goes into that same index, because GetTile relies on list position and tile index
        // being equal.
        if (tile == nullptr) {
            eng::GameObject* copy = eng::GameObject::Instantiate(first->gameObject(), first->transform()->Parent());
            tile = copy != nullptr ? copy->GetComponent<MergeTile>() : nullptr;
            if (tile == nullptr) {
                return;
            }
            if (static_cast<std::size_t>(i) < list_Tiles.size()) {
                list_Tiles[static_cast<std::size_t>(i)] = tile;
            } else {
                list_Tiles.emplace_back(tile);
            }
        }
        // Tiles past the current count are kept but hidden, so a grown count only needs them
        // switched on in the next pass.
        tile->gameObject()->SetActive(i < rules->CurTileCount);
        tile->gameObject()->SetName("MergeTile_" + std::to_string(i + 1));
        tile->SetTileIdx(i);
        // TILE_ROW_COUNT is the number of tiles in one row. If it were 4, tile 5 would get column
        // 1 and row 1; with x starting at -1.14, y at 0 and the default padding, that is x = -1.14
        // + 1.1667 = 0.0267 and y = -1.2. Rows run downwards because y is subtracted.
        const int column = i % MergeSystem::TILE_ROW_COUNT;
        const int row = i / MergeSystem::TILE_ROW_COUNT;
        tile->transform()->SetLocalPosition({tileStartPos.x + tilePadding.x * static_cast<float>(column),
                                             tileStartPos.y - tilePadding.y * static_cast<float>(row), 0.f});
    }
}

void MergeManager::InitMergeItems() {
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return;
    }
    // First pass: every live view is cleared, so none keeps a tile that has since been emptied or
    // given to another item.
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        if (MergeItem* view = ref.Get()) {
            // A move tween still running would go on shifting the view after it has been placed on
            // its new tile.
            eng::DOKill(view->transform());
            view->InitData();
        }
    }
    // Next pool entry to try. It only moves on after a view has been taken, so one view is not
    // bound to two tiles.
    std::size_t position = 0;
    for (int tileIdx = 0; tileIdx < rules->CurTileCount; ++tileIdx) {
        const MergeTileData* data = rules->GetTileData(tileIdx, true);
        // An Itemidx of 0 or less marks an empty tile, which takes no view from the pool.
        if (data == nullptr || data->Itemidx <= 0) {
            continue;
        }
        MergeItem* view = nullptr;
        while (position < list_MergeItems.size() && view == nullptr) {
            view = list_MergeItems[position].Get();
            if (view == nullptr) {
                // Erasing shifts the next entry into the same position, so the index must not
                // advance here or that entry would be skipped.
                list_MergeItems.erase(list_MergeItems.begin() + static_cast<std::ptrdiff_t>(position));
            }
        }
        // Reached when the pool has run out before the occupied tiles have.
        if (view == nullptr) {
            MergeItem* made = GetCreateMergeItem();
            view = made;
            // GetCreateMergeItem may hand back a cleared view earlier in the pool: keep binding in order.
            position = static_cast<std::size_t>(
                std::find_if(list_MergeItems.begin(), list_MergeItems.end(),
                             [made](const eng::Ref<MergeItem>& r) { return r.Get() == made; }) -
                list_MergeItems.begin());
        }
        // No view could be made, for instance because the template is not set. The remaining tiles
        // are left without views.
        if (view == nullptr) {
            return;
        }
        ++position;
        view->SetData(tileIdx);
        const MergeTileData* bound = view->GetTileData();
        // Read back from the view after SetData, so the bubble look is applied only if the view
        // really got its tile data.
        if (bound != nullptr && IsSet(bound->Bubbletime)) {
            view->SetBubbbleItem();
        }
        // A view that came out of SetData without a tile index is not moved.
        if (view->GetTileIdx() >= 0) {
            view->transform()->SetPosition(TilePosition(tileIdx));
        }
    }
}

MergeItem* MergeManager::GetCreateMergeItem() {
    // Free views are reused before a new one is made. Nothing marks the returned view as taken, so
    // the caller has to bind and activate it before asking again, or the next call hands back the
    // same one.
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        if (MergeItem* view = ref.Get(); view != nullptr && !view->gameObject()->activeSelf()) {
            return view;
        }
    }
    MergeItem* templateItem = pf_MergeItem.Get();
    eng::Transform* parent = parent_MergeItem.Get();
    if (templateItem == nullptr) {
        return nullptr;
    }
    eng::GameObject* copy =
        eng::GameObject::Instantiate(templateItem->gameObject(), parent != nullptr ? parent : transform());
    MergeItem* view = copy != nullptr ? copy->GetComponent<MergeItem>() : nullptr;
    if (view == nullptr) {
        return nullptr;
    }
    // Numbered from the pool size before the view is added, so the first is MergeItem_0, while
    // tile names start at 1.
    copy->SetName("MergeItem_" + std::to_string(list_MergeItems.size()));
    view->InitData();
    list_MergeItems.emplace_back(view);
    return view;
}

MergeTile* MergeManager::GetTile(int tileIdx) const {
    // The negative test has to come first: cast to size_t, -1 becomes a huge number. An index past
    // CurTileCount may still give a tile, though a hidden one.
    if (tileIdx < 0 || static_cast<std::size_t>(tileIdx) >= list_Tiles.size()) {
        return nullptr;
    }
    return list_Tiles[static_cast<std::size_t>(tileIdx)].Get();
}

MergeItem* MergeManager::GetTileItem(int tileIdx) const {
    // Views without a tile report a negative index too, so without this test a search for -1 could
    // match one of them.
    if (tileIdx < 0) {
        return nullptr;
    }
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        if (IsActiveView(view) && view->GetTileIdx() == tileIdx) {
            return view;
        }
    }
    return nullptr;
}

void MergeManager::RefreshTileVisual(int tileIdx) {
    // Redraws the tile only; the item view lying on it is not touched.
    if (MergeTile* tile = GetTile(tileIdx)) {
        tile->RedrawTile();
    }
}

void MergeManager::RedrawMissionCheck() {
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        if (MergeItem* view = ref.Get(); IsActiveView(view)) {
            view->RedrawMissionCheck();
        }
    }
}

// ---- selection ----

void MergeManager::InitSelectItem() {
    // Drops the selection and hides the frame directly, without telling the bottom HUD.
    // RedrawSelectImg is the call that updates both.
    selectMergeItem = nullptr;
    if (eng::Transform* frame = tr_SelectImg.Get()) {
        frame->gameObject()->SetActive(false);
    }
}

// Ends the press but keeps selectMergeItem, so the frame is redrawn around whatever is still
// selected. isDrag is left alone.
void MergeManager::InitSelectedTile() {
    clickTileIdx = -1;
    clickMergeItem = nullptr;
    clickMergeItemType = static_cast<int>(ItemType::NONE);
    RedrawSelectImg(false);
}

// Same reset as InitSelectedTile without the redraw, for callers that still have work to do before
// they redraw.
void MergeManager::ClearPressState() {
    clickTileIdx = -1;
    clickMergeItem = nullptr;
    clickMergeItemType = static_cast<int>(ItemType::NONE);
}

void MergeManager::RedrawSelectImg(bool isAni) {
    MergeItem* selected = selectMergeItem.Get();
    HudMerge* hud = GetHudMerge();
    if (HUDMergeBottom* bottom = hud != nullptr ? hud->HudMergeBottom() : nullptr) {
        // Passed on even when nothing is selected, and before the frame is looked up, so the info
        // panel is refreshed in a scene that has no frame.
        bottom->RedrawSelectInfo(selected);
    }
    eng::Transform* frame = tr_SelectImg.Get();
    if (frame == nullptr) {
        return;
    }
    const int tileIdx = selected != nullptr ? selected->GetTileIdx() : -1;
    MergeSystem* rules = Rules();
    // The frame is shown only if the view is active, has a tile, and the rules agree that the tile
    // holds an item. A view that outlived its item therefore loses the frame.
    if (selected == nullptr || tileIdx < 0 || !IsActiveView(selected) || rules == nullptr ||
        !rules->IsTileItem(tileIdx)) {
        frame->gameObject()->SetActive(false);
        return;
    }
    MergeTile* tile = GetTile(tileIdx);
    if (tile == nullptr) {
        frame->gameObject()->SetActive(false);
        return;
    }
    frame->gameObject()->SetActive(true);
    const eng::Vector3 at = tile->transform()->Position();
    // Takes x and y from the tile but keeps the frame's own z, so its depth against tiles and
    // items does not change.
    frame->SetPosition({at.x, at.y, frame->Position().z});
    if (isAni) {
        // A punch returns to the scale it began from. Starting a second one in the middle of the
        // first would leave the frame at a wrong size, so the old tween is ended and the scale put
        // back to 1 first.
        eng::DOKill(frame);
        frame->SetLocalScale({1.f, 1.f, 1.f});
        eng::DOPunchScale(frame, {0.2f, 0.2f, 0.f}, 0.2f, 10, 1.f);
    }
}

void MergeManager::CancelMergeItem(MergeItem* item) {
    // The null test matters: with no press running, clickMergeItem is null as well, and a null
    // item would otherwise count as the pressed one.
    if (item != nullptr && item == clickMergeItem.Get()) {
        clickMergeItem = nullptr;
        clickTileIdx = -1;
        isDrag = false;
        ShowMergeGuide(false);
        if (HudMerge* hud = GetHudMerge()) {
            if (MergeReward_Gauge* gauge = hud->MergeReward_Gauge()) {
                gauge->ShowGaugeGuide(false, 1.f);
            }
        }
        isShowGaugeGuide = false;
        ClearInvenDragHover();
        ClearActionDragHover();
    }
    // Checked separately, since the same view can be both pressed and selected. The redraw below
    // runs whichever of the two matched.
    if (item != nullptr && item == selectMergeItem.Get()) {
        selectMergeItem = nullptr;
    }
    RedrawSelectImg(false);
}

void MergeManager::CleanupInteractionWhenLeavingMergeMode() {
    // Stands before the early return, so the finger guide stops even when nothing is pressed.
    StopMissionDeliveryFingerGuide();
    MergeItem* pressed = clickMergeItem.Get();
    if (!isDrag && pressed == nullptr && !isPointerConsumedByUI) {
        return;
    }
    ShowMergeGuide(false);
    if (HudMerge* hud = GetHudMerge()) {
        if (MergeReward_Gauge* gauge = hud->MergeReward_Gauge()) {
            gauge->ShowGaugeGuide(false, 1.f);
        }
    }
    isShowGaugeGuide = false;
    ClearInvenDragHover();
    ClearActionDragHover();
    if (pressed != nullptr) {
        pressed->SetSortingOrder(1);
        const int tileIdx = pressed->GetTileIdx();
        // Only a dragged view has left its tile. It glides back to where it came from, and no
        // board data changes, so leaving in mid-drag never counts as a drop.
        if (isDrag && tileIdx >= 0) {
            eng::DOKill(pressed->transform());
            eng::DOMove(pressed->transform(), TilePosition(tileIdx), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
        }
    }
    PlaySharkAnim(E_SHARK_ANIM::MergeShark_Idle, false);
    isDrag = false;
    isPointerConsumedByUI = false;
    // Comes after the last use of the pressed view. The selection is not cleared; the redraw
    // decides whether its frame still shows.
    ClearPressState();
    RedrawSelectImg(false);
}

void MergeManager::OnEnable() {
    if (eng::GameObject* board = obj_Board.Get()) {
        board->SetActive(true);
    }
}

void MergeManager::OnDisable() {
    if (eng::GameObject* board = obj_Board.Get()) {
        board->SetActive(false);
    }
    // Leaving merge mode stops the aids.
    StopCoroutine(autoFeedMergeCoroutine);
    StopCoroutine(missionDeliveryFingerGuideCoroutine);
    // A stopped routine does not run on to its end, so the flags and handles it would have left
    // behind are reset by hand. IsAutoFeedMerge itself is not changed here.
    isAutoFeedMergeRunning = false;
    autoFeedMergeCoroutine = {};
    fingerGuideRunning = false;
    missionDeliveryFingerGuideCoroutine = {};
}

// ---- animations ----

void MergeManager::PlaySharkAnim(E_SHARK_ANIM anim, bool isForce) {
    eng::Animator* animator = anim_Airship.Get();
    const char* state = SharkStateName(anim);
    if (IsTutorial_FeedUsed_Block || animator == nullptr || state == nullptr) {
        return;
    }
    // Holds for isForce as well: a state that is already playing is not restarted. isForce only
    // makes a newly entered state begin at time 0.
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(state)) {
        return;
    }
    if (isForce) {
        animator->Play(state, 0, 0.f);
    } else {
        animator->Play(state);
    }
}

void MergeManager::PlayAirshipAnim(E_AIRSHIP_ANIM anim) {
    eng::Animator* animator = anim_Airship.Get();
    const char* state = AirshipStateName(anim);
    if (IsTutorial_FeedUsed_Block || animator == nullptr || state == nullptr) {
        return;
    }
    const eng::AnimatorStateInfo current = animator->GetCurrentAnimatorStateInfo(0);
    if (current.IsName(state)) {
        return;
    }
    // Used when neither airship state is playing: Open starts from its beginning, and Close goes
    // straight to its end.
    float start = anim == E_AIRSHIP_ANIM::Airship_Open ? 0.f : 1.f;
    if (current.IsName("Airship_Open") || current.IsName("Airship_Close")) {
        // Turns round in mid-movement: with Open at 0.3, Close starts at 0.7, which carries on
        // from the same pose as long as the two clips mirror each other. normalizedTime passes 1
        // once a clip has run out, so 2.4 is clamped to 1 and the other clip starts at 0.
        start = 1.f - eng::Mathf::Clamp01(current.normalizedTime);
    }
    animator->Play(state, 0, start);
}

// ---- look-ups ----

HudMerge* MergeManager::GetHudMerge() const {
    // The HUD given through SetHudMerge wins. Otherwise the UI system is asked on each call and
    // the answer is not stored, and it can be null.
    if (HudMerge* hud = hudMerge.Get()) {
        return hud;
    }
    return Root().UISystem().GetUI<HudMerge>();
}

void MergeManager::SetHudMerge(HudMerge* hud) {
    hudMerge = hud;
}

bool MergeManager::TryGetMergeCamera(eng::Camera*& camera) const {
    // Cleared first, so the caller never keeps an old camera when the look-up fails at one of the
    // steps below.
    camera = nullptr;
    InGameBaseStage* stage = ingameStage.Get();
    if (stage == nullptr) {
        stage = ProjectUtility::GetIngameStage();
    }
    InGameBase* world = stage != nullptr ? stage->inGameBase.Get() : nullptr;
    PanAndZoom* controller = world != nullptr ? world->IngameCamera() : nullptr;
    camera = controller != nullptr ? controller->Camera() : nullptr;
    return camera != nullptr;
}

eng::Vector3 MergeManager::GetFeedTargetPos() const {
    const eng::Transform* at = tr_RewardPos.Get();
    return at != nullptr ? at->Position() : transform()->Position();
}

eng::Vector3 MergeManager::GetRewardSpawnWorldPos(float z) const {
    HudMerge* hud = GetHudMerge();
    eng::Camera* camera = nullptr;
    // With the HUD closed or no camera there is no icon position to convert, so the feed target is
    // used and z plays no part.
    if (hud == nullptr || !hud->IsOpen() || !TryGetMergeCamera(camera)) {
        return GetFeedTargetPos();
    }
    return ProjectUtility::uiToWorldSpace(hud->GetRewardIconPos(), camera, z);
}

eng::Vector3 MergeManager::GetSpawnerItemPos() const {
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        const MergeItem* view = ref.Get();
        if (IsActiveView(view) && view->GetItemType() == static_cast<int>(ItemType::SPAWN)) {
            return view->transform()->Position();
        }
    }
    // No active spawner gives the zero vector, which a caller cannot tell from a spawner standing
    // at the origin.
    return {};
}

MergeItem* MergeManager::GetFeedItem(const MergeItem* ignoreItem) const {
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        // A null ignoreItem excludes nothing, since an active view is never null.
        if (IsActiveView(view) && view != ignoreItem && view->GetItemType() == static_cast<int>(ItemType::FEED)) {
            return view;
        }
    }
    return nullptr;
}

MergeItem* MergeManager::GetFeedEqualItem(const MergeItem* item) const {
    if (item == nullptr) {
        return nullptr;
    }
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        // Leaves out the item itself, which would otherwise always be its own match. Only the item
        // index is compared, not the type or a bubble state.
        if (IsActiveView(view) && view != item && view->GetItemIdx() == item->GetItemIdx()) {
            return view;
        }
    }
    return nullptr;
}

bool MergeManager::IsMergeMode() const {
    const MergeSystem* rules = Rules();
    return rules != nullptr && rules->IsMergeMode.Value();
}

// ---- small shared helpers ----

void MergeManager::PlaySound(std::string_view key) const {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

void MergeManager::Vibrate() {
    ProjectUtility::Vibrate(VostrandNative::E_VibrateIntensity::Light, -1);
}

void MergeManager::RestartFeedEffect() {
    if (eng::GameObject* effect = obj_FeedEffect.Get()) {
        // Switching on an object that is already active does nothing, so it is switched off first
        // to make the effect play from the start.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void MergeManager::SaveBoard() const {
    // The board has no save of its own; this saves the user data.
    Root().UserData().Save(false);
}
