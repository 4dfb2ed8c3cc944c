/*
 * Draws the item of one board tile and runs its clocks. SetData binds the view to a tile index,
 * caches the item's table row, clears the old marks and has RedrawInfo set the new ones; InitData
 * unbinds it again. Saved values are read through GetTileData, so an unbound view (index -1) finds
 * no record and draws nothing. Update counts the clocks down by frame time and goes back to the
 * rules for the exact state, while mission, mode and inventory callbacks trigger redraws in
 * between.
 */
#include "game/merge/board/MergeItem.h"

#include "engine/base/Mathf.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/Root.h"

#include <algorithm>
#include <string>

using namespace merge_rules;

namespace {

using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
using ItemKind = ConfigEnums::E_MERGE_ITEM_KIND;
using MissionType = ConfigEnums::E_MERGE_MISSION_TYPE;

// Goes through Root(), so it suits calls made while the game runs. ReleaseInventoryCallback can
// run at shutdown and asks GameRoot::Instance() instead.
MergeSystem* Rules() {
    return &Root().MergeSystem();
}

// Calls SetActive only on a real change, so frequent redraws don't switch objects needlessly. An
// unset reference is ignored.
void SetShown(const eng::Ref<eng::GameObject>& object, bool value) {
    if (eng::GameObject* o = object.Get(); o != nullptr && o->activeSelf() != value) {
        o->SetActive(value);
    }
}

// Gives null when there is no atlas manager, and the icon is then set to no sprite.
eng::Sprite* MergeSprite(const std::string& name) {
    AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
    return atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_UI_Merge, name) : nullptr;
}

bool IsTimerSpawnerRow(int itemIdx) {
    const Spawner_InfoData* spawner = SpawnerRow(itemIdx);
    return spawner != nullptr && spawner->_spawner_type == kTimerSpawner;
}

} // namespace

// Copies the template references only. Binding, clocks, subscriptions and materials start at their
// defaults, so a copy is unbound and makes its own materials in Awake.
MergeItem::MergeItem(const MergeItem& other)
    : eng::Behaviour(other), sprite_Icon(other.sprite_Icon), obj_CountBG(other.obj_CountBG),
      text_Count(other.text_Count), obj_Check(other.obj_Check), obj_Guide(other.obj_Guide),
      obj_Charge(other.obj_Charge), sortingGroup(other.sortingGroup), sp_SpawnerTimer(other.sp_SpawnerTimer),
      obj_ItemBG(other.obj_ItemBG), obj_Time(other.obj_Time), obj_TimeBgActive(other.obj_TimeBgActive),
      obj_TimeBgDisable(other.obj_TimeBgDisable), obj_Bubble(other.obj_Bubble), sp_BubbleTimer(other.sp_BubbleTimer),
      obj_InvenFull(other.obj_InvenFull), obj_ItemEffect(other.obj_ItemEffect),
      obj_ItemUseEffect(other.obj_ItemUseEffect) {}

// Constructor and destructor are defined here because the header only forward-declares
// eng::Material, and a unique_ptr needs the complete type to delete it.
MergeItem::MergeItem() = default;
MergeItem::~MergeItem() = default;

void MergeItem::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("sprite_Icon", sprite_Icon);
    f.Field("obj_CountBG", obj_CountBG);
    f.Field("text_Count", text_Count);
    f.Field("obj_Check", obj_Check);
    f.Field("obj_Guide", obj_Guide);
    f.Field("obj_Charge", obj_Charge);
    f.Field("sortingGroup", sortingGroup);
    f.Field("sp_SpawnerTimer", sp_SpawnerTimer);
    f.Field("obj_ItemBG", obj_ItemBG);
    f.Field("obj_Time", obj_Time);
    f.Field("obj_TimeBgActive", obj_TimeBgActive);
    f.Field("obj_TimeBgDisable", obj_TimeBgDisable);
    f.Field("obj_Bubble", obj_Bubble);
    f.Field("sp_BubbleTimer", sp_BubbleTimer);
    f.Field("obj_InvenFull", obj_InvenFull);
    f.Field("obj_ItemEffect", obj_ItemEffect);
    f.Field("obj_ItemUseEffect", obj_ItemUseEffect);
}

void MergeItem::Awake() {
    // Each view draws its own timers: the materials are its own, made when the view is.
    auto own = [](const eng::Ref<eng::SpriteRenderer>& renderer, std::unique_ptr<eng::Material>& material,
                  const char* name) {
        eng::SpriteRenderer* r = renderer.Get();
        if (r == nullptr) {
            return;
        }
        // Only the shader name is taken from the material in place; the new one starts with a full
        // fill of 1.
        const eng::Material* shared = r->material();
        material = std::make_unique<eng::Material>(name, shared != nullptr ? shared->shader() : "Sprites/Default");
        material->SetFloat("_FillAmount", 1.f);
        // The renderer gets a bare pointer while the view keeps ownership, so OnDestroy has to
        // detach it.
        r->SetMaterial(material.get());
    };
    own(sp_BubbleTimer, _bubbleTimerMaterial, "MergeBubbleTimer");
    own(sp_SpawnerTimer, _spawnerTimerMaterial, "MergeSpawnerTimer");
}

// SetData switches the object on with binding set, and this guard keeps the bubble from being read
// again in the middle of that. An expired bubble would otherwise run RemoveBubble and null
// _mergeInfo while SetData still needs it.
void MergeItem::OnEnable() {
    // The board was hidden while the player was away: a bubble's time is read again from its record.
    if (!binding && _tileIdx >= 0 && _bubbleTimer > 0.f) {
        SetBubbbleItem();
    }
}

void MergeItem::OnDestroy() {
    ReleaseInventoryCallback();
    disposable.Dispose();
    // The renderers go with the view; keep them from pointing at the materials once those are gone.
    if (eng::SpriteRenderer* r = sp_BubbleTimer.Get()) {
        r->SetMaterial(nullptr);
    }
    if (eng::SpriteRenderer* r = sp_SpawnerTimer.Get()) {
        r->SetMaterial(nullptr);
    }
}

// ---- read-outs ----

MergeTileData* MergeItem::GetTileData() const {
    MergeSystem* rules = Rules();
    return rules != nullptr && _tileIdx >= 0 ? rules->GetTileData(_tileIdx, false) : nullptr;
}

// Also gives -1 when the view has an index but the rules no longer hold a record for it.
int MergeItem::GetTileIdx() const {
    return GetTileData() != nullptr ? _tileIdx : -1;
}

int MergeItem::GetItemIdx() const {
    const MergeTileData* data = GetTileData();
    return data != nullptr ? data->Itemidx : -1;
}

// Comes from the row cached by SetData, so it stays the bound item's type until the view is bound
// again, unlike GetItemIdx, which reads the record.
int MergeItem::GetItemType() const {
    return _mergeInfo != nullptr ? _mergeInfo->_type : -1;
}

bool MergeItem::IsSpawner() const {
    return IsSpawnerType(GetItemType());
}

int MergeItem::GetSpawnerCount() const {
    const MergeTileData* data = GetTileData();
    return data != nullptr ? data->Createcount : 0;
}

int MergeItem::GetItemFeedValue() const {
    return _mergeInfo != nullptr ? _mergeInfo->_value : 0;
}

int MergeItem::SortingOrder() const {
    const eng::SortingGroup* group = sortingGroup.Get();
    return group != nullptr ? group->sortingOrder : 1;
}

// Read back from the material itself, so it is 0 until Awake has made one.
float MergeItem::BubbleTimerFill() const {
    return _bubbleTimerMaterial != nullptr ? _bubbleTimerMaterial->GetFloat("_FillAmount") : 0.f;
}

float MergeItem::SpawnerTimerFill() const {
    return _spawnerTimerMaterial != nullptr ? _spawnerTimerMaterial->GetFloat("_FillAmount") : 0.f;
}

eng::Sprite* MergeItem::GetIconSprite() const {
    const eng::SpriteRenderer* icon = sprite_Icon.Get();
    return icon != nullptr ? icon->sprite() : nullptr;
}

// ---- binding ----

void MergeItem::SetData(int tileIdx) {
    MergeSystem* rules = Rules();
    // Kept so that the tile the view leaves can be refreshed at the end too.
    const int prevTileIdx = _tileIdx;
    _tileIdx = tileIdx;
    binding = true;
    const MergeTileData* data = rules != nullptr ? rules->GetTileData(tileIdx, false) : nullptr;
    // No record, an item index of 0 or less, or an index without a table row all count as an empty
    // tile and unbind the view.
    _mergeInfo = data != nullptr && data->Itemidx > 0 ? ItemRow(data->Itemidx) : nullptr;
    MergeManager* board = rules != nullptr ? rules->GetMergeManager() : nullptr;
    if (_mergeInfo == nullptr) {
        _tileIdx = -1;
        ReleaseInventoryCallback();
        gameObject()->SetActive(false);
    } else {
        // A pooled view may still show its last item's marks. obj_ItemBG is not in the list
        // because RedrawInfo sets it either way.
        for (const auto* o : {&obj_Check, &obj_CountBG, &obj_Guide, &obj_Charge, &obj_Time, &obj_Bubble, &obj_InvenFull,
                              &obj_ItemEffect, &obj_ItemUseEffect}) {
            SetShown(*o, false);
        }
        SetIconDim(false);
        ClearSpawnerFreeTimer();
        if (eng::SpriteRenderer* icon = sprite_Icon.Get()) {
            icon->SetSprite(MergeSprite(_mergeInfo->_icon));
        }
        gameObject()->SetActive(true);
        // Must be known before RedrawInfo, which picks the timer spawner's look by it.
        isTimer = IsSpawnerType(_mergeInfo->_type) && IsTimerSpawnerRow(_mergeInfo->_index);
        if (isTimer) {
            RedrawTimer();
        }
        RedrawInfo();
        SubscribeMission();
        // The rules hold a single change callback, and the view showing the inventory item takes
        // it. It captures a Ref and checks it on each call, so a view that is gone is not touched.
        if (_mergeInfo->_index == rules->IDX_mergeInventoryItem) {
            eng::Ref<MergeItem> self(this);
            rules->OnMergeInventoryChange = [self] {
                if (MergeItem* view = self.Get()) {
                    view->CheckInven();
                }
            };
            ownsInventoryCallback = true;
            CheckInven();
        } else {
            ReleaseInventoryCallback();
        }
    }
    binding = false;
    if (board != nullptr) {
        // Moving from tile 3 to 7 refreshes 3, then 7; binding 7 again refreshes it once;
        // SetData(-1) from 7 refreshes only 7. The parameter is used rather than _tileIdx, which
        // is already -1 if the new tile proved empty.
        if (prevTileIdx >= 0 && prevTileIdx != tileIdx) {
            board->RefreshTileVisual(prevTileIdx);
        }
        if (tileIdx >= 0) {
            board->RefreshTileVisual(tileIdx);
        }
    }
}

void MergeItem::ReleaseInventoryCallback() {
    // Only a view that registered the callback clears it, so releasing an ordinary item leaves it
    // in place.
    if (!ownsInventoryCallback) {
        return;
    }
    ownsInventoryCallback = false;
    // Also runs from OnDestroy, when the root may be gone first at shutdown.
    if (GameRoot* root = GameRoot::Instance()) {
        root->MergeSystem().OnMergeInventoryChange = nullptr;
    }
}

// Returns the view to its unbound state. Unlike SetData it leaves the board unrefreshed, and the
// saved record is untouched, so a caller that wants the item gone must remove it through the
// rules.
void MergeItem::InitData() {
    ReleaseInventoryCallback();
    _tileIdx = -1;
    _mergeInfo = nullptr;
    disposable.Clear();
    isTimer = false;
    ClearSpawnerFreeTimer();
    _bubbleTime = 0.f;
    _bubbleTimer = 0.f;
    IsBubbleTimerPause = false;
    if (eng::SpriteRenderer* r = sp_SpawnerTimer.Get()) {
        r->gameObject()->SetActive(false);
    }
    SetShown(obj_InvenFull, false);
    SetShown(obj_ItemEffect, false);
    SetShown(obj_ItemUseEffect, false);
    SetIconDim(false);
    gameObject()->SetActive(false);
    SetSortingOrder(1);
}

// ---- looks ----

void MergeItem::RedrawInfo() {
    MergeSystem* rules = Rules();
    const MergeTileData* data = GetTileData();
    if (rules == nullptr || data == nullptr || _mergeInfo == nullptr) {
        return;
    }
    const int type = _mergeInfo->_type;
    eng::Text* label = text_Count.Get();
    auto setLabel = [label](const std::string& value) {
        if (label != nullptr) {
            label->SetText(value);
        }
    };
    // Three looks follow: plain items, timer spawners, and spawners with a stored count. Each
    // branch sets or clears the free-use timer, so none is left over from an earlier look.
    if (!IsSpawnerType(type)) {
        if (rules->IsMergeCountItem(data->Itemidx)) {
            setLabel(std::to_string(data->Itemcount));
            // A stack of 1 shows no number; from 2 up the count appears.
            SetShown(obj_CountBG, data->Itemcount > 1);
        } else {
            SetShown(obj_CountBG, false);
        }
        ClearSpawnerFreeTimer();
    } else if (isTimer) {
        SetShown(obj_CountBG, false);
        SetShown(obj_Charge, false);
        SetShown(obj_Time, true);
        ClearSpawnerFreeTimer();
    } else {
        // While free use is active the stored count doesn't matter: a fixed symbol replaces it and
        // the charge mark stays hidden.
        isSpawnerFree = rules->IsTileItemUseActive(_tileIdx, ItemKind::SPAWNER_FREE);
        if (isSpawnerFree) {
            setLabel("\xE2\x88\x9E");
            SetShown(obj_CountBG, true);
            SetShown(obj_Charge, false);
            SetSpawnerFreeTimer();
        } else {
            setLabel(std::to_string(data->Createcount));
            SetShown(obj_CountBG, data->Createcount > 0);
            const eng::GameObject* timeMark = obj_Time.Get();
            // With Createcount 3 the label shows 3 and no charge mark. At 0 the label hides and
            // the charge mark appears, unless the time mark is already showing.
            SetShown(obj_Charge, data->Createcount <= 0 && (timeMark == nullptr || !timeMark->activeSelf()));
            ClearSpawnerFreeTimer();
        }
    }
    SetShown(obj_ItemBG, type == static_cast<int>(ItemType::ITEM));
    RedrawMissionCheck();
    // Any kind of item can sit in a bubble. This shows the bubble but doesn't start its clock;
    // SetBubbbleItem does that.
    const bool bubble = IsSet(data->Bubbletime);
    SetShown(obj_Bubble, bubble);
    if (bubble) {
        RedrawBubbleTimer();
    }
}

void MergeItem::RedrawMissionCheck() {
    MergeSystem* rules = Rules();
    const int itemIdx = GetItemIdx();
    if (rules == nullptr || itemIdx <= 0) {
        return;
    }
    // The check mark needs merge level 2 or higher and a normal mission that still wants this
    // item.
    SetShown(obj_Check,
             rules->GetMergeLevel() >= 2 && rules->IsMissionNeedItemRemain(itemIdx, -1, MissionType::NORMAL));
    // For the inventory item CheckInven then decides the check mark anew, by what the slots need
    // rather than by the item itself, so it must come last.
    if (itemIdx == rules->IDX_mergeInventoryItem) {
        CheckInven();
    }
}

void MergeItem::CheckInven() {
    MergeSystem* rules = Rules();
    if (rules == nullptr || gameObject() == nullptr) {
        return;
    }
    // A redraw may reach a view that shows another item; it only has its full mark hidden.
    if (GetItemIdx() != rules->IDX_mergeInventoryItem) {
        SetShown(obj_InvenFull, false);
        return;
    }
    SetShown(obj_InvenFull, rules->IsMergeInventorySlotMax());
    SetInvenDragOpen(false);
    bool check = false;
    // Slots count from 1 up to and including the maximum. One unfinished slot whose needed item
    // passes the inventory test is enough for the mark; a need of 0 or less is skipped.
    for (int slot = 1; slot <= MergeSystem::MISSION_NEED_SLOT_MAX; ++slot) {
        const int need = rules->GetMissionNeedItemIdx(-1, slot, MissionType::NORMAL);
        if (need > 0 && !rules->IsMissionSlotComplete(slot, -1, MissionType::NORMAL) &&
            rules->IsMergeInventoryTargetItem(need)) {
            check = true;
        }
    }
    SetShown(obj_Check, check);
}

void MergeItem::SetInvenDragOpen(bool isOpen) {
    MergeSystem* rules = Rules();
    eng::SpriteRenderer* icon = sprite_Icon.Get();
    if (rules == nullptr || icon == nullptr || _mergeInfo == nullptr ||
        _mergeInfo->_index != rules->IDX_mergeInventoryItem) {
        return;
    }
    // The open picture is the row's icon name with "_2" added. For other items the method has
    // already returned.
    icon->SetSprite(MergeSprite(isOpen ? _mergeInfo->_icon + "_2" : _mergeInfo->_icon));
}

void MergeItem::SubscribeMission() {
    MergeSystem* rules = Rules();
    // Dropped first, so a view bound many times doesn't pile up subscriptions and redraw once for
    // each.
    disposable.Clear();
    if (rules == nullptr) {
        return;
    }
    eng::Ref<MergeItem> self(this);
    // A new mission changes which items are wanted, so the marks are worked out again.
    if (MergeMissionData* mission = rules->GetMissionData(MissionType::NORMAL)) {
        disposable.Add(mission->Missionidx.Subscribe(
            [self](const int&) {
                if (MergeItem* view = self.Get()) {
                    view->RedrawInfo();
                }
            },
            true));
    }
    disposable.Add(rules->IsMergeMode.Subscribe([self](const bool& isMerge) {
        if (MergeItem* view = self.Get()) {
            view->CheckActiveUI(isMerge);
        }
    }));
}

void MergeItem::CheckActiveUI(bool isMergeMode) {
    // Entering the mode recomputes the marks from the record; leaving it just hides the three
    // below and keeps the binding.
    if (isMergeMode) {
        RedrawInfo();
        return;
    }
    SetShown(obj_Check, false);
    SetShown(obj_CountBG, false);
    SetShown(obj_Charge, false);
}

void MergeItem::ShowGuide(bool isShow) {
    eng::GameObject* guide = obj_Guide.Get();
    if (guide == nullptr) {
        return;
    }
    if (!isShow) {
        guide->SetActive(false);
        return;
    }
    guide->SetActive(true);
    // A punch still running would go on changing the scale, so it is stopped before the reset; the
    // new one then starts from exactly 1.
    eng::DOKill(guide->transform());
    guide->transform()->SetLocalScale({1.f, 1.f, 1.f});
    eng::DOPunchScale(guide->transform(), {0.2f, 0.2f, 0.f}, 0.2f, 10, 1.f);
}

void MergeItem::ShowTargetEffect(bool isShow) {
    SetShown(obj_ItemEffect, isShow);
}

void MergeItem::PlayUseEffect() {
    if (eng::GameObject* effect = obj_ItemUseEffect.Get()) {
        // Switching off and on restarts an effect that is still active. SetShown would skip the
        // call and nothing would replay.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

void MergeItem::SetIconDim(bool isDim) {
    if (eng::SpriteRenderer* icon = sprite_Icon.Get()) {
        icon->color.a = isDim ? DimIconAlpha : 1.f;
    }
}

void MergeItem::SetSortingOrder(int order) {
    if (eng::SortingGroup* group = sortingGroup.Get()) {
        group->sortingOrder = order;
    }
}

// ---- timers ----

void MergeItem::SetBubbbleItem() {
    MergeSystem* rules = Rules();
    const MergeTileData* data = GetTileData();
    if (rules == nullptr || data == nullptr || !IsSet(data->Bubbletime)) {
        return;
    }
    // Bubbletime is the moment the bubble ends. With 40 seconds left of an appearance time of 60,
    // the fill starts at 40 / 60, about 0.67.
    const int64_t remain = SecondsBetween(Now(), data->Bubbletime);
    // The time may have run out while the board was hidden, so the bubble goes at once.
    if (remain <= 0) {
        RemoveBubble();
        return;
    }
    _bubbleTime = static_cast<float>(rules->bubble_appearance_time);
    _bubbleTimer = static_cast<float>(remain);
    SetShown(obj_Bubble, true);
    RedrawBubbleTimer();
}

void MergeItem::RemoveBubble() {
    MergeSystem* rules = Rules();
    // Read before InitData, which sets the index to -1; without it the rules could not be told
    // which tile to empty.
    const int tileIdx = GetTileIdx();
    _bubbleTime = 0.f;
    _bubbleTimer = 0.f;
    SetShown(obj_Bubble, false);
    // Unbound before the record is removed, so a redraw set off by the removal finds nothing to
    // draw here.
    InitData();
    if (rules != nullptr && tileIdx >= 0) {
        rules->RemoveTileItem(tileIdx);
    }
    if (MergeManager* board = rules != nullptr ? rules->GetMergeManager() : nullptr) {
        board->CancelMergeItem(this);
    }
}

void MergeItem::RedrawBubbleTimer() {
    // _bubbleTime is 0 until SetBubbbleItem has run, so this also avoids dividing by zero.
    if (_bubbleTimerMaterial != nullptr && _bubbleTime > 0.f) {
        _bubbleTimerMaterial->SetFloat("_FillAmount", _bubbleTimer / _bubbleTime);
    }
}

void MergeItem::SetSpawnerFreeTimer() {
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return;
    }
    // Total and remaining time both come from the rules, so a view bound halfway through starts at
    // the right fill.
    _spawnerFreeTime = rules->GetTileItemUseTotalTime(_tileIdx);
    _spawnerFreeTimer = rules->GetTileItemUseRemainTime(_tileIdx);
    spawnerFreeCheckTimer = 0.f;
    if (eng::SpriteRenderer* r = sp_SpawnerTimer.Get()) {
        r->gameObject()->SetActive(true);
    }
    RedrawSpawnerTimer();
}

void MergeItem::ClearSpawnerFreeTimer() {
    isSpawnerFree = false;
    _spawnerFreeTime = 0.f;
    _spawnerFreeTimer = 0.f;
    spawnerFreeCheckTimer = 0.f;
    if (eng::SpriteRenderer* r = sp_SpawnerTimer.Get()) {
        r->gameObject()->SetActive(false);
    }
}

void MergeItem::RedrawSpawnerTimer() {
    if (_spawnerTimerMaterial != nullptr) {
        // 30 seconds left of 120 gives 0.25. The local countdown can dip below 0 before the next
        // check with the rules, hence the clamp; a total of 0 draws as empty.
        const float fill = _spawnerFreeTime > 0.f ? _spawnerFreeTimer / _spawnerFreeTime : 0.f;
        _spawnerTimerMaterial->SetFloat("_FillAmount", eng::Mathf::Clamp01(fill));
    }
}

void MergeItem::RedrawTimer() {
    MergeSystem* rules = Rules();
    const MergeTileData* data = GetTileData();
    if (rules == nullptr || data == nullptr || !IsSet(data->Createtime)) {
        return;
    }
    // Counts up from Createtime. With a wait of 60 seconds, 59 is not ready and 60 is. Without a
    // Createtime the method has returned and both backgrounds stay as they were.
    const bool ready = SecondsBetween(data->Createtime, Now()) >= rules->spawners_to_creature_time_value;
    SetShown(obj_TimeBgActive, ready);
    SetShown(obj_TimeBgDisable, !ready);
}

void MergeItem::Update() {
    MergeSystem* rules = Rules();
    if (rules == nullptr || _mergeInfo == nullptr) {
        return;
    }
    const float dt = eng::Time::DeltaTime();
    if (_bubbleTimer > 0.f) {
        // A pause stops only the countdown; the fill is still drawn.
        if (!IsBubbleTimerPause) {
            _bubbleTimer -= dt;
        }
        RedrawBubbleTimer();
        if (_bubbleTimer <= 0.f) {
            RemoveBubble();
            // RemoveBubble has unbound the view, so the clocks below have no item left to serve.
            return;
        }
    }
    if (isSpawnerFree) {
        _spawnerFreeTimer -= dt;
        RedrawSpawnerTimer();
        spawnerFreeCheckTimer += dt;
        if (spawnerFreeCheckTimer >= 1.f) {
            // Subtracting 1 keeps the remainder: 1.02 becomes 0.02, so the checks don't drift
            // later with each frame's overshoot.
            spawnerFreeCheckTimer -= 1.f;
            if (rules->IsTileItemUseActive(_tileIdx, ItemKind::SPAWNER_FREE)) {
                // Between checks the time is only counted by frames; taking it again from the
                // rules corrects drift and picks up a changed duration.
                _spawnerFreeTime = rules->GetTileItemUseTotalTime(_tileIdx);
                _spawnerFreeTimer = rules->GetTileItemUseRemainTime(_tileIdx);
            } else {
                isSpawnerFree = false;
                // With free use over, RedrawInfo brings back the stored count or the charge mark
                // and hides the radial timer.
                RedrawInfo();
            }
        }
    }
    if (isTimer) {
        timer += dt;
        if (timer >= 1.f) {
            timer -= 1.f;
            // Readiness is compared in whole seconds, so one look a second is enough.
            RedrawTimer();
        }
    }
}
