/*
 * Plays a looping demo of how a merge action item is used. SetInfo accepts the item, fills the
 * texts and chain icons, works out the demo's target and result, and starts the DemoLoop routine.
 * Each round resets the little board, moves the item onto its target or taps it, then shows the
 * effect. The item's kind steers every stage, so it is set before the rest. Board cells come from
 * a fixed list handed out in order, and hiding the popup stops both the routine and its tweens.
 */
#include "game/merge/screens/PopupMergeItemGuide.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_MergeItemGuide.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

namespace {
using ItemKind = ConfigEnums::E_MERGE_ITEM_KIND;
using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;

constexpr const char* kFingerState = "Double_Click";
constexpr const char* kFingerTapEvent = "OnFingerTap";
constexpr float kFingerPunch = -0.15f;
constexpr float kFingerPunchTime = 0.2f;

// Tests only the two ends, so it relies on the handled kinds lying between NEEDLE and COPY in the
// enum.
bool IsKnownKind(int kind) {
    return kind >= static_cast<int>(ItemKind::NEEDLE) && kind <= static_cast<int>(ItemKind::COPY);
}

// Gives null for an unset image or a transform that is not a RectTransform; callers then skip the
// move or fall back to a zero position.
eng::RectTransform* RectOf(const eng::Ref<eng::Image>& image) {
    return image.Get() != nullptr ? dynamic_cast<eng::RectTransform*>(image->transform()) : nullptr;
}
} // namespace

void PopupMergeItemGuide::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("text_Level", text_Level);
    f.Field("text_Desc", text_Desc);
    f.Field("img_Icon", img_Icon);
    f.Field("img_Icon_2", img_Icon_2);
    f.Field("img_Icon_3", img_Icon_3);
    f.Field("obj_SelectIcon", obj_SelectIcon);
    f.Field("img_UseItem", img_UseItem);
    f.Field("ani_UseItem_Finger", ani_UseItem_Finger);
    f.Field("list_ItemSub", list_ItemSub);
}

void PopupMergeItemGuide::OnCreate() {
    UIBase::OnCreate();
    eng::Animator* finger = ani_UseItem_Finger.Get();
    if (finger == nullptr) {
        return;
    }
    // The clip's taps press the finger in; the punch dies with the finger's object.
    finger->RegisterEvent(
        kFingerTapEvent,
        [t = eng::Ref<eng::Transform>(finger->transform())](const eng::AnimationEvent&) {
            if (eng::Transform* target = t.Get()) {
                // A tap may land while the last punch still runs. Killing that tween leaves the
                // scale where it stood, so it is put back to 1 first; otherwise successive punches
                // would start from a drifted size. The punch takes x and y from 1 towards 0.85 and
                // back.
                eng::DOKill(target);
                target->SetLocalScale({1.f, 1.f, 1.f});
                eng::DOPunchScale(target, {kFingerPunch, kFingerPunch, 0.f}, kFingerPunchTime)
                    .SetLink(target->gameObject());
            }
        },
        this);
}

// A stored handle alone is not proof of a running demo, so the engine's routine list is asked as
// well.
bool PopupMergeItemGuide::IsDemoRunning() const {
    eng::Engine* engine = eng::Engine::Current();
    return _demoCoroutine && engine != nullptr && engine->Routines().IsRunning(_demoCoroutine);
}

void PopupMergeItemGuide::OnShowBefore() {
    UIBase::OnShowBefore();
    SetFinger();
}

void PopupMergeItemGuide::OnHideBefore() {
    UIBase::OnHideBefore();
    StopDemo();
}

// The order matters: SetDemoData reads the kind stored here, and the tile positions must be taken
// from the item's icon before the demo first moves it. StartDemo comes last because the loop uses
// all of these.
void PopupMergeItemGuide::SetInfo(int mergeItemIdx) {
    GameRoot& root = Root();
    const Merge_Item_InfoData* row = MergeViews::Row<Merge_Item_InfoData>(mergeItemIdx);
    const int kind = row != nullptr ? root.MergeSystem().GetMergeItemKind(mergeItemIdx) : -1;
    // Only the action items have a demo; a kind the board does not know has nothing to show.
    if (row == nullptr || row->_type != static_cast<int>(ItemType::ITEM) || !IsKnownKind(kind)) {
        _kind = -1;
        Hide();
        return;
    }
    _kind = kind;
    ShopViews::SetText(text_Title, MergeViews::Loc(row->_name));
    ShopViews::SetSprite(img_UseItem, MergeViews::MergeSprite(row->_icon));
    SetChainIcons(mergeItemIdx);
    ShopViews::SetText(text_Desc, MergeViews::Loc(row->_desc));
    SetDemoData(mergeItemIdx);
    CacheTilePositions();
    StartDemo();
}

void PopupMergeItemGuide::SetChainIcons(int mergeItemIdx) {
    const Merge_Item_InfoData* row = MergeViews::Row<Merge_Item_InfoData>(mergeItemIdx);
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    if (root.MergeSystem().IsMergeCountItem(mergeItemIdx)) {
        // A counted item has no levels: only its own icon.
        ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(row->_icon));
        ShopViews::SetActive(img_Icon, true);
        ShopViews::SetActive(img_Icon_2, false);
        ShopViews::SetActive(img_Icon_3, false);
        ShopViews::SetActive(obj_SelectIcon.Get(), false);
        return;
    }
    const eng::Ref<eng::Image>* icons[] = {&img_Icon, &img_Icon_2, &img_Icon_3};
    // Steps back to the chain's first level, which assumes that levels sit on consecutive indices:
    // index 1203 at level 3 gives 1203 - 3 + 1 = 1201. From there the next indices lead to the
    // second and third icons.
    int idx = row->_index - row->_level + 1;
    for (const eng::Ref<eng::Image>* icon : icons) {
        const Merge_Item_InfoData* level = idx > 0 ? MergeViews::Row<Merge_Item_InfoData>(idx) : nullptr;
        ShopViews::SetActive(*icon, level != nullptr);
        if (level != nullptr) {
            ShopViews::SetSprite(*icon, MergeViews::MergeSprite(level->_icon));
        }
        // Once a level is missing or has no successor, the index stays -1 and the remaining icons
        // are hidden.
        idx = level != nullptr && level->_merge_next_idx != -1 ? level->_merge_next_idx : -1;
    }
    // Levels 1 and 2 mark their own icon and every other level marks the third. Only the marker's
    // x is taken from the icon; its y stays as laid out.
    const eng::Ref<eng::Image>& own = row->_level == 1 ? img_Icon : row->_level == 2 ? img_Icon_2 : img_Icon_3;
    eng::GameObject* marker = obj_SelectIcon.Get();
    auto* markerRect = marker != nullptr ? dynamic_cast<eng::RectTransform*>(marker->transform()) : nullptr;
    if (eng::RectTransform* ownRect = RectOf(own); markerRect != nullptr && ownRect != nullptr) {
        markerRect->SetAnchoredPosition({ownRect->anchoredPosition().x, markerRect->anchoredPosition().y});
    }
    ShopViews::SetActive(marker, true);
}

// Works in two passes: the first switch picks the item the demo acts on, the second what comes out
// of it. Counts and effect texts are cleared first, so nothing from a previously shown item leaks
// into this demo.
void PopupMergeItemGuide::SetDemoData(int mergeItemIdx) {
    const Merge_Item_InfoData* row = MergeViews::Row<Merge_Item_InfoData>(mergeItemIdx);
    const int value = row != nullptr ? row->_value : 0;
    const auto kind = static_cast<ItemKind>(_kind);
    _chargeValue = 0;
    _spawnerCount = 0;
    _effectIcon.clear();
    _effectValue.clear();
    switch (kind) {
    case ItemKind::SPAWNER_CHARGE:
    case ItemKind::SPAWNER_FREE:
    case ItemKind::SPAWNER_CHARGE_ALL:
        _targetItemIdx = IDX_DemoSpawner;
        break;
    case ItemKind::BIG_MEAT:
    case ItemKind::HAT_SEWING:
        // These kinds act on no tile. The -1 is what SetupDemo and ShowDemoResult check to leave
        // out the target cell and play a flying effect instead.
        _targetItemIdx = -1;
        break;
    default:
        _targetItemIdx = IDX_DemoFeed;
        break;
    }
    // Kinds without a case of their own below keep the target as their result. COPY relies on
    // this: its second cell shows the same item. SCISSORS and WILD also fall back to it when the
    // chain has no level below or above.
    _resultItemIdx = _targetItemIdx;
    const Spawner_InfoData* demoSpawner = MergeViews::Row<Spawner_InfoData>(IDX_DemoSpawner);
    switch (kind) {
    case ItemKind::SCISSORS:
        if (const int prev = PopupMergeGuide::GetPrevItemIdx(_targetItemIdx); prev != -1) {
            _resultItemIdx = prev;
        }
        break;
    case ItemKind::WILD:
        if (const Merge_Item_InfoData* target = MergeViews::Row<Merge_Item_InfoData>(_targetItemIdx);
            target != nullptr && target->_merge_next_idx != -1) {
            _resultItemIdx = target->_merge_next_idx;
        }
        break;
    case ItemKind::SPAWNER_CHARGE:
        // The demo starts at the spawner's recharge amount and adds the item's value: with a
        // recharge of 5 and a value of 10, the count goes from 5 to 15.
        _chargeValue = value;
        _spawnerCount = demoSpawner != nullptr ? demoSpawner->_recharge_meat_reward : 0;
        break;
    case ItemKind::SPAWNER_CHARGE_ALL:
        _spawnerCount = demoSpawner != nullptr ? demoSpawner->_recharge_meat_reward : 0;
        break;
    case ItemKind::BIG_MEAT:
        _effectIcon = "Dynamic_Icon_Feed";
        _effectValue = eng::Format("{0}%", value);
        break;
    case ItemKind::HAT_SEWING:
        _effectIcon = "Dynamic_Icon_Currency_16";
        _effectValue = eng::Format("{0}%", value);
        break;
    default:
        break;
    }
}

// Runs once per popup, because the demo later moves the icon that serves as the origin; measuring
// again would shift the whole grid.
void PopupMergeItemGuide::CacheTilePositions() {
    if (_isCachedPos) {
        return;
    }
    const eng::RectTransform* use = RectOf(img_UseItem);
    const eng::Vector2 start = use != nullptr ? use->anchoredPosition() : eng::Vector2{};
    for (int n = 1; n <= TileCount; ++n) {
        const int column = (n - 1) % TileColumn;
        const int row = (n - 1) / TileColumn;
        // Tiles count from 1, left to right and then down. The icon's authored place is the first
        // column of the second row, so row 0 lies one pitch above it, row 1 level with it and row
        // 2 one pitch below.
        _pos_Tiles[static_cast<std::size_t>(n - 1)] = {start.x + static_cast<float>(column) * TilePitch,
                                                       start.y + static_cast<float>(1 - row) * TilePitch};
    }
    _isCachedPos = true;
}

// Takes the 1-based tile number; anything outside the grid gives a zero position.
eng::Vector2 PopupMergeItemGuide::GetTilePos(int tile) const {
    if (tile < 1 || tile > TileCount) {
        return {};
    }
    return _pos_Tiles[static_cast<std::size_t>(tile - 1)];
}

// These kinds are used by tapping the item where it lies, so they show the finger and skip the
// move.
bool PopupMergeItemGuide::IsTapKind() const {
    const auto kind = static_cast<ItemKind>(_kind);
    return kind == ItemKind::SPAWNER_CHARGE_ALL || kind == ItemKind::BIG_MEAT || kind == ItemKind::HAT_SEWING;
}

// Resets the finger before choosing its state, so a punch cut short in the last round does not
// leave it scaled. For kinds that are dragged, the animator is switched off.
void PopupMergeItemGuide::SetFinger() {
    eng::Animator* finger = ani_UseItem_Finger.Get();
    if (finger == nullptr) {
        return;
    }
    finger->Rebind();
    if (eng::Transform* t = finger->transform()) {
        eng::DOKill(t);
        t->SetLocalScale({1.f, 1.f, 1.f});
    }
    if (IsTapKind()) {
        finger->SetEnabled(true);
        finger->Play(kFingerState);
    } else {
        finger->SetEnabled(false);
    }
}

// Stops any earlier loop first, so two routines never drive the same cells. While the popup is
// inactive in the hierarchy no loop is started.
void PopupMergeItemGuide::StartDemo() {
    StopDemo();
    if (!gameObject()->activeInHierarchy()) {
        return;
    }
    _demoCoroutine = StartCoroutine(DemoLoop());
}

void PopupMergeItemGuide::StopDemo() {
    if (_demoCoroutine) {
        // The routine goes before its tweens, since a loop still alive could start new ones.
        // Clearing the handle makes a repeated call harmless: it only kills tweens again.
        StopCoroutine(_demoCoroutine);
        _demoCoroutine = eng::RoutineHandle();
    }
    KillDemoTweens();
}

void PopupMergeItemGuide::KillDemoTweens() {
    if (eng::RectTransform* use = RectOf(img_UseItem)) {
        eng::DOKill(use);
    }
    if (eng::Animator* finger = ani_UseItem_Finger.Get()) {
        eng::DOKill(finger->transform());
        finger->transform()->SetLocalScale({1.f, 1.f, 1.f});
    }
    for (const auto& cell : list_ItemSub) {
        if (Item_MergeItemGuide* c = cell.Get()) {
            c->KillTween();
        }
    }
}

// Hands out the next unused cell and puts it on the tile with the item's icon. The counter runs on
// through the round, so pieces pulled for the result never take the target's cell. Null comes back
// when the list is used up or the slot is unset.
Item_MergeItemGuide* PopupMergeItemGuide::PullItem(int tile, int itemIdx) {
    if (_pullCount < 0 || static_cast<std::size_t>(_pullCount) >= list_ItemSub.size()) {
        return nullptr;
    }
    Item_MergeItemGuide* cell = list_ItemSub[static_cast<std::size_t>(_pullCount++)].Get();
    if (cell == nullptr) {
        return nullptr;
    }
    const eng::Vector2 pos = GetTilePos(tile);
    cell->SetPosition(pos.x, pos.y);
    cell->SetFinger(false);
    cell->SetItem(MergeViews::MergeItemIcon(itemIdx));
    return cell;
}

// Undoes everything the last round's result changed: the item is shown again at its start tile,
// all cells are emptied and the pull counter returns to 0.
void PopupMergeItemGuide::SetupDemo() {
    KillDemoTweens();
    const bool noTarget = _targetItemIdx == -1;
    if (eng::RectTransform* use = RectOf(img_UseItem)) {
        use->SetAnchoredPosition(GetTilePos(noTarget ? Tile_UseItem_NoTarget : Tile_UseItem));
    }
    ShopViews::SetActive(img_UseItem, true);
    SetFinger();
    _targetItems.clear();
    _pullCount = 0;
    for (const auto& cell : list_ItemSub) {
        if (Item_MergeItemGuide* c = cell.Get()) {
            c->SetEmpty();
        }
    }
    const auto kind = static_cast<ItemKind>(_kind);
    if (kind == ItemKind::SPAWNER_CHARGE_ALL) {
        int count = 0;
        for (int tile : Tiles_TargetAll) {
            if (Item_MergeItemGuide* cell = PullItem(tile, _targetItemIdx)) {
                cell->SetCount(count);
                _targetItems.emplace_back(cell);
            }
            // The count rises even when no cell was available, so each target's number depends on
            // its place in the tile list: 0, then 1, then 2.
            ++count;
        }
        return;
    }
    if (noTarget) {
        return;
    }
    Item_MergeItemGuide* cell = PullItem(Tile_Target, _targetItemIdx);
    if (cell == nullptr) {
        return;
    }
    if (kind == ItemKind::NEEDLE) {
        cell->SetBubble(true);
    } else if (kind == ItemKind::SPAWNER_FREE) {
        cell->SetCount(0);
    } else if (kind == ItemKind::SPAWNER_CHARGE) {
        cell->SetCount(_spawnerCount);
    }
    _targetItems.emplace_back(cell);
}

// Accepts the null that PullItem returns when no cell is left, so a short list only drops a piece
// from the demo.
void PopupMergeItemGuide::MoveOut(Item_MergeItemGuide* cell, int tile) {
    if (cell == nullptr) {
        return;
    }
    cell->PlayUseFx();
    const eng::Vector2 to = GetTilePos(tile);
    cell->PlayMove(to.x, to.y, DemoSubMoveTime, eng::Ease::OutQuad);
}

// Depends on SetupDemo having run in the same round, because it changes the cells stored there and
// pulls further ones after them.
void PopupMergeItemGuide::ShowDemoResult() {
    ShopViews::SetActive(img_UseItem, false);
    const auto kind = static_cast<ItemKind>(_kind);
    if (kind == ItemKind::SPAWNER_CHARGE_ALL) {
        for (const auto& target : _targetItems) {
            if (Item_MergeItemGuide* cell = target.Get()) {
                cell->SetCount(_spawnerCount);
                cell->PlayCountPunch();
                cell->PlayUseFx();
            }
        }
        return;
    }
    if (_targetItemIdx == -1) {
        AtlasManager* atlases = AtlasManager::Instance();
        eng::Sprite* icon = atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_UI_Dynamic, _effectIcon) : nullptr;
        // The effect starts from the item's icon, whose transform still gives its position
        // although the icon was just hidden.
        const eng::Vector3 from = img_UseItem.Get() != nullptr ? img_UseItem->transform()->Position() : eng::Vector3{};
        ProjectUtility::ShowCurrencyEffectUIAni(icon, _effectValue, from, eng::Vector3{}, 1.f);
        return;
    }
    Item_MergeItemGuide* target = _targetItems.empty() ? nullptr : _targetItems.front().Get();
    if (target == nullptr) {
        return;
    }
    switch (kind) {
    case ItemKind::NEEDLE:
        target->SetBubble(false);
        target->PlayIconPunch();
        target->PlayUseFx();
        break;
    case ItemKind::SCISSORS:
        // The target's icon disappears and two cells with the result start from the same tile and
        // slide apart, so the item seems to split. With the target this uses three cells of the
        // list.
        target->SetIcon(false);
        MoveOut(PullItem(Tile_Target, _resultItemIdx), Tiles_TargetAll[0]);
        MoveOut(PullItem(Tile_Target, _resultItemIdx), Tiles_TargetAll[2]);
        break;
    case ItemKind::WILD:
        ShopViews::SetSprite(target->img_Icon, MergeViews::MergeItemIcon(_resultItemIdx));
        target->PlayIconPunch();
        target->PlayUseFx();
        break;
    case ItemKind::SPAWNER_CHARGE:
        target->SetCount(_spawnerCount + _chargeValue);
        target->PlayCountPunch();
        target->PlayUseFx();
        break;
    case ItemKind::SPAWNER_FREE:
        target->SetCountText("\u221E");
        target->PlayCountPunch();
        target->PlayUseFx();
        break;
    case ItemKind::COPY:
        target->PlayUseFx();
        MoveOut(PullItem(Tile_Target, _resultItemIdx), Tiles_TargetAll[0]);
        break;
    default:
        break;
    }
}

// Has no exit of its own; StopDemo ends it. Each round begins with a full reset, so stopping at
// any wait leaves nothing the next start must repair.
eng::Routine PopupMergeItemGuide::DemoLoop() {
    while (true) {
        SetupDemo();
        co_await eng::WaitForSeconds(DemoStartDelay);
        if (IsTapKind()) {
            co_await eng::WaitForSeconds(DemoTapTime);
        } else {
            if (eng::RectTransform* use = RectOf(img_UseItem)) {
                const eng::Vector2 to = GetTilePos(Tile_Target);
                eng::DOAnchorPos(use, to, DemoMoveTime).SetEase(eng::Ease::InOutQuad).SetLink(gameObject());
            }
            // The tween does not hold up the routine, so the wait has the same length as the move
            // and the result appears as the item arrives.
            co_await eng::WaitForSeconds(DemoMoveTime);
        }
        ShowDemoResult();
        co_await eng::WaitForSeconds(DemoRepeatDelay);
    }
}
