/*
 * Picks and carries out the next automatic step on the merge board, and runs the hint finger that
 * shows how to serve the current mission. CheckAutoFeedMerge starts one routine, which asks
 * FindAutoFeedAction for a step, performs it, waits and asks again until nothing is left to do.
 * The finger uses the same mission item and board searches, so changing those searches affects
 * both features. Item views are held as eng::Ref across waits and checked again afterwards,
 * because the board can change in the meantime.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/merge/board/MergeManagerInternal.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"

#include <algorithm>
#include <map>

using namespace merge_board;
using namespace merge_rules;

namespace {
// Item indices are grouped in blocks of this size, so 300 to 399 form one family.
constexpr int kFamilySize = 100;
constexpr int kMergeTutorial = 2;

// Tests the half-open range of the needed item's block. With a need of 305 the base is 300, so 300
// and 399 match while 400 does not.
bool InFamilyOf(int itemIdx, int needItemIdx) {
    const int base = MergeManager::GetMergeFeedFamilyBase(needItemIdx);
    return itemIdx >= base && itemIdx < base + kFamilySize;
}

// The IsActiveView test has to stay first, since it is what keeps a null view from reaching the
// calls after it.
bool IsFeedView(const MergeItem* view) {
    return IsActiveView(view) && view->GetItemIdx() > 0 && view->GetItemType() == static_cast<int>(ItemType::FEED);
}
} // namespace

// ---- the switch ----

bool MergeManager::ToggleAutoFeedMerge() {
    if (!kHasAutoFeedMergeSwitch) {
        return false;
    }
    IsAutoFeedMerge = !IsAutoFeedMerge;
    if (!IsAutoFeedMerge) {
        CancelAutoFeedMerge();
    }
    return IsAutoFeedMerge;
}

// Update calls this on each merge-mode frame. It looks for an action before starting the routine,
// so an idle board does not start a coroutine that would find nothing to do. The action found here
// is dropped, because the routine waits first and then searches afresh.
void MergeManager::CheckAutoFeedMerge() {
    if (!IsAutoFeedMerge || isAutoFeedMergeRunning || isDrag) {
        return;
    }
    E_AutoFeedAction action = E_AutoFeedAction::None;
    MergeItem* a = nullptr;
    MergeItem* b = nullptr;
    if (FindAutoFeedAction(action, a, b)) {
        // The flag goes up before the coroutine starts, so a second check cannot start another one
        // beside it.
        isAutoFeedMergeRunning = true;
        autoFeedMergeCoroutine = StartCoroutine(AutoFeedMergeRoutine());
    }
}

// Stops the routine and undoes the visible half of a step. A merge or a feed changes the board
// data after its move has ended, so during the move the item still belongs to its old tile and
// putting the view back there is enough.
void MergeManager::CancelAutoFeedMerge() {
    if (!isAutoFeedMergeRunning) {
        return;
    }
    StopCoroutine(autoFeedMergeCoroutine);
    autoFeedMergeCoroutine = {};
    if (MergeItem* source = autoMergeSource.Get(); IsActiveView(source) && source->GetTileIdx() >= 0) {
        // The tween must die before the position is set, or it would go on pulling the item
        // towards its old destination.
        eng::DOKill(source->transform());
        source->SetSortingOrder(1);
        source->transform()->SetPosition(TilePosition(source->GetTileIdx()));
    }
    autoMergeSource = nullptr;
    autoMergeTarget = nullptr;
    isAutoFeedMergeRunning = false;
}

// ---- what to do next ----

int MergeManager::GetMergeFeedFamilyBase(int itemIdx) {
    return itemIdx / kFamilySize * kFamilySize;
}

bool MergeManager::IsSameMergeFeedFamily(int itemIdx, int needItemIdx) {
    return MergeSystem::IsMergeItemFeed(itemIdx) && MergeSystem::IsMergeItemFeed(needItemIdx) &&
           GetMergeFeedFamilyBase(itemIdx) == GetMergeFeedFamilyBase(needItemIdx);
}

// Yields the item the current normal mission asks for, if it is a feed item. It fails below merge
// level 2, without a mission row, or when the item has no row or is of another type. On failure
// needItemIdx is 0, so a stale value from the caller cannot be taken for a need.
bool MergeManager::TryGetAutoMissionNeedItemIdx(int& needItemIdx) const {
    needItemIdx = 0;
    MergeSystem* rules = Rules();
    if (rules == nullptr || rules->GetMergeLevel() < 2) {
        return false;
    }
    const int missionIdx = rules->GetMissionIdx(static_cast<int>(MissionType::NORMAL));
    if (rules->GetMissionTableData(missionIdx, MissionType::NORMAL) == nullptr) {
        return false;
    }
    const int need = rules->GetMissionNeedItemIdx(missionIdx, 1, MissionType::NORMAL);
    const Merge_Item_InfoData* row = need > 0 ? ItemRow(need) : nullptr;
    if (row == nullptr || row->_type != static_cast<int>(ItemType::FEED)) {
        return false;
    }
    needItemIdx = need;
    return true;
}

// Finds the first feed view on the board that is exactly the needed item. Items in a bubble are
// passed over.
bool MergeManager::TryGetMissionRequiredCreatureOnBoard(int needItemIdx, MergeItem*& item) const {
    item = nullptr;
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        if (IsFeedView(view) && view->GetItemIdx() == needItemIdx && !IsBubbleItem(view)) {
            item = view;
            return true;
        }
    }
    return false;
}

// Finds two equal feed items whose merge leads towards the needed one. The views are grouped by
// item index, and the first group that fits supplies its first two views.
bool MergeManager::TryGetMissionProgressMergePairForFingerGuide(int needItemIdx, MergeItem*& itemA,
                                                                MergeItem*& itemB) const {
    itemA = nullptr;
    itemB = nullptr;
    // The map sorts by item index, so this list keeps the order in which the kinds first appear on
    // the board, and that order decides which pair wins.
    std::vector<int> order;
    std::map<int, std::vector<MergeItem*>> groups;
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        if (!IsFeedView(view)) {
            continue;
        }
        auto& group = groups[view->GetItemIdx()];
        if (group.empty()) {
            order.push_back(view->GetItemIdx());
        }
        group.push_back(view);
    }
    for (int itemIdx : order) {
        const auto& group = groups[itemIdx];
        const Merge_Item_InfoData* row = ItemRow(itemIdx);
        // The merged result must not go past the need. With a need of 105, two of 103 that turn
        // into 104 qualify, while two of 105 that turn into 106 do not. A next index of -1 marks
        // an item that cannot merge further, and it has to be ruled out separately because -1
        // would pass the upper limit.
        if (group.size() > 1 && row != nullptr && row->_merge_next_idx != -1 && InFamilyOf(itemIdx, needItemIdx) &&
            row->_merge_next_idx <= needItemIdx) {
            itemA = group[0];
            itemB = group[1];
            return true;
        }
    }
    return false;
}

// Finds a mergeable feed pair with no regard to the mission. The second item needs no feed or
// next-item check of its own, because an equal index means it is the same kind as the first.
bool MergeManager::FindAutoFeedMergePair(MergeItem*& source, MergeItem*& target) const {
    source = nullptr;
    target = nullptr;
    for (std::size_t i = 0; i < list_MergeItems.size(); ++i) {
        MergeItem* a = list_MergeItems[i].Get();
        const Merge_Item_InfoData* row = a != nullptr ? a->GetMergeInfo() : nullptr;
        if (!IsFeedView(a) || IsBubbleItem(a) || row == nullptr || row->_merge_next_idx == -1) {
            continue;
        }
        // Starting after i keeps an item from pairing with itself and avoids testing a pair twice.
        for (std::size_t j = i + 1; j < list_MergeItems.size(); ++j) {
            MergeItem* b = list_MergeItems[j].Get();
            if (IsActiveView(b) && !IsBubbleItem(b) && b->GetItemIdx() == a->GetItemIdx()) {
                source = a;
                target = b;
                return true;
            }
        }
    }
    return false;
}

bool MergeManager::HasMissionFamilyFeedOnBoard(int needItemIdx) const {
    return std::any_of(list_MergeItems.begin(), list_MergeItems.end(), [needItemIdx](const eng::Ref<MergeItem>& r) {
        const MergeItem* view = r.Get();
        return IsFeedView(view) && InFamilyOf(view->GetItemIdx(), needItemIdx);
    });
}

// Locked or otherwise unusable tiles do not count as room, and without rules the board is treated
// as full.
bool MergeManager::HasEmptyMergeTile() const {
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return false;
    }
    for (int tile = 0; tile < rules->CurTileCount; ++tile) {
        if (rules->IsTileUsable(tile) && !rules->IsTileItem(tile)) {
            return true;
        }
    }
    return false;
}

// Spawning makes sense when it is possible and no merge towards the need is waiting. If family
// items are on the board but do not form a useful pair, one more item may complete one.
bool MergeManager::ShouldAutoSpawnForMission(int needItemIdx) const {
    if (!CanAutoSpawnForMissionFamily(needItemIdx)) {
        return false;
    }
    if (HasMissionFamilyFeedOnBoard(needItemIdx)) {
        MergeItem* a = nullptr;
        MergeItem* b = nullptr;
        return !TryGetMissionProgressMergePairForFingerGuide(needItemIdx, a, b);
    }
    return true;
}

// Chooses the next step in a fixed order: deliver the needed item, merge towards it, spawn for it,
// and last merge another feed pair. For FeedMission itemA is the item to deliver, for Merge both
// are set, and for Spawn both are null. It changes nothing on the board, which lets
// CheckAutoFeedMerge use it as a plain question.
bool MergeManager::FindAutoFeedAction(E_AutoFeedAction& action, MergeItem*& itemA, MergeItem*& itemB) const {
    action = E_AutoFeedAction::None;
    itemA = nullptr;
    itemB = nullptr;
    int need = 0;
    if (TryGetAutoMissionNeedItemIdx(need)) {
        // While the tutorial blocks feeding, a finished item stays where it is and the search goes
        // on with the merge and spawn steps.
        if (!IsTutorial_FeedUsed_Block && TryGetMissionRequiredCreatureOnBoard(need, itemA)) {
            action = E_AutoFeedAction::FeedMission;
            return true;
        }
        if (TryGetMissionProgressMergePairForFingerGuide(need, itemA, itemB)) {
            action = E_AutoFeedAction::Merge;
            return true;
        }
        if (ShouldAutoSpawnForMission(need)) {
            action = E_AutoFeedAction::Spawn;
            return true;
        }
    }
    // Reached without a usable mission, or when the mission offers no step, for example because
    // the board is full. A merge here empties a tile, which can make spawning possible on the next
    // round.
    if (FindAutoFeedMergePair(itemA, itemB)) {
        action = E_AutoFeedAction::Merge;
        return true;
    }
    itemA = nullptr;
    itemB = nullptr;
    return false;
}

// ---- spawners for a family ----

bool MergeManager::IsAutoUsableSpawner(const MergeItem* spawner) const {
    if (!IsActiveView(spawner) || !spawner->IsSpawner()) {
        return false;
    }
    const Spawner_InfoData* row = SpawnerRow(spawner->GetItemIdx());
    return row != nullptr && row->_spawner_type != kTimerSpawner;
}

// Rates how much of a spawner's output belongs to the needed family. Zero means it cannot help,
// and the larger of two values is the better spawner.
int MergeManager::GetSpawnerInfoMissionFamilySpawnWeight(const Spawner_InfoData* row, int needItemIdx) {
    if (row == nullptr || row->_spawner_tap_creature_idx.empty()) {
        return 0;
    }
    const auto& creatures = row->_spawner_tap_creature_idx;
    const auto& weights = row->_spawner_tap_creature_percent;
    // An empty weight list or a leading -1 means that no separate weights are given, so the
    // creatures count equally and the result is their share in thousandths. Two matching creatures
    // out of three give 2 * 1000 / 3 = 666.
    if (weights.empty() || weights.front() == -1) {
        const auto k = std::count_if(creatures.begin(), creatures.end(),
                                     [needItemIdx](int c) { return InFamilyOf(c, needItemIdx); });
        return k == 0 ? 0 : static_cast<int>(k * 1000 / static_cast<int64_t>(creatures.size()));
    }
    int sum = 0;
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        // The weight list may be shorter than the creature list, and creatures beyond its end add
        // nothing. For creatures 101, 102 and 201 with weights 500, 300 and 200, a need of 105
        // gives 800.
        if (InFamilyOf(creatures[i], needItemIdx) && i < weights.size()) {
            sum += weights[i];
        }
    }
    return sum;
}

int MergeManager::GetSpawnerMissionFamilySpawnWeight(const MergeItem* spawner, int needItemIdx) const {
    return spawner != nullptr ? GetSpawnerInfoMissionFamilySpawnWeight(SpawnerRow(spawner->GetItemIdx()), needItemIdx)
                              : 0;
}

bool MergeManager::SpawnerInfoCanProduceFeedFamily(const Spawner_InfoData* row, int needItemIdx) {
    return GetSpawnerInfoMissionFamilySpawnWeight(row, needItemIdx) > 0;
}

// Puts the spawner with the greatest family weight first and lets the higher spawner level break a
// tie. The sort is stable, so spawners equal in both keep their board order and the choice does
// not jump between calls.
void MergeManager::SortMissionFamilySpawnersByPriority(std::vector<eng::Ref<MergeItem>>& spawners,
                                                       int needItemIdx) const {
    auto level = [](const MergeItem* s) {
        const Spawner_InfoData* row = s != nullptr ? SpawnerRow(s->GetItemIdx()) : nullptr;
        return row != nullptr ? row->_spawner_level : 0;
    };
    std::stable_sort(spawners.begin(), spawners.end(),
                     [this, needItemIdx, &level](const eng::Ref<MergeItem>& a, const eng::Ref<MergeItem>& b) {
                         const int wa = GetSpawnerMissionFamilySpawnWeight(a.Get(), needItemIdx);
                         const int wb = GetSpawnerMissionFamilySpawnWeight(b.Get(), needItemIdx);
                         if (wa != wb) {
                             return wa > wb;
                         }
                         return level(a.Get()) > level(b.Get());
                     });
}

// Splits the usable spawners for this family into those with spawns left and those that must be
// recharged first, each list sorted by priority. Both output lists are emptied before they are
// filled.
void MergeManager::CollectMissionFamilySpawners(int needItemIdx, std::vector<eng::Ref<MergeItem>>& withCount,
                                                std::vector<eng::Ref<MergeItem>>& withoutCount) const {
    withCount.clear();
    withoutCount.clear();
    for (const eng::Ref<MergeItem>& ref : list_MergeItems) {
        MergeItem* view = ref.Get();
        if (!IsAutoUsableSpawner(view) || GetSpawnerMissionFamilySpawnWeight(view, needItemIdx) <= 0) {
            continue;
        }
        (view->GetSpawnerCount() > 0 ? withCount : withoutCount).emplace_back(view);
    }
    SortMissionFamilySpawnersByPriority(withCount, needItemIdx);
    SortMissionFamilySpawnersByPriority(withoutCount, needItemIdx);
}

// Answers whether a spawn could work now, without spending or spawning. It needs an empty tile and
// either a spawner with spawns left or enough meat to recharge one of the empty ones.
bool MergeManager::CanAutoSpawnForMissionFamily(int needItemIdx) const {
    GameRoot& root = Root();
    if (!HasEmptyMergeTile() || root.UserData().CurMode == nullptr) {
        return false;
    }
    // Local lists are used because this method is const and must leave the member lists of
    // TryAutoSpawnForMissionFamily alone.
    std::vector<eng::Ref<MergeItem>> withCount;
    std::vector<eng::Ref<MergeItem>> withoutCount;
    CollectMissionFamilySpawners(needItemIdx, withCount, withoutCount);
    if (!withCount.empty()) {
        return true;
    }
    const eng::BigInteger meat = root.UserData().CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Meat);
    return std::any_of(withoutCount.begin(), withoutCount.end(), [&meat](const eng::Ref<MergeItem>& s) {
        const Spawner_InfoData* row = s.Get() != nullptr ? SpawnerRow(s->GetItemIdx()) : nullptr;
        return row != nullptr && meat >= eng::BigInteger(row->_recharge_meat_need_value);
    });
}

// Tries the spawners in priority order and stops at the first success, after saving the board.
// Spawners with spawns left go first, so no meat is spent while one of them still works.
bool MergeManager::TryAutoSpawnForMissionFamily(int needItemIdx) {
    CollectMissionFamilySpawners(needItemIdx, autoSpawnerWithCount, autoSpawnerWithoutCount);
    // The loops walk copies, so refilling the member lists during a spawn would not disturb the
    // iteration.
    const std::vector<eng::Ref<MergeItem>> withCount = autoSpawnerWithCount;
    const std::vector<eng::Ref<MergeItem>> withoutCount = autoSpawnerWithoutCount;
    for (const eng::Ref<MergeItem>& s : withCount) {
        if (MergeItem* spawner = s.Get();
            spawner != nullptr && TrySpawnFromSpawner(spawner, true) == E_SpawnFromSpawnerResult::Success) {
            SaveBoard();
            return true;
        }
    }
    for (const eng::Ref<MergeItem>& s : withoutCount) {
        MergeItem* spawner = s.Get();
        // The charge has to come before the spawn, since these spawners have no spawns left to
        // give.
        if (spawner != nullptr && TryChargeSpawnerWithMeat(spawner) &&
            TrySpawnFromSpawner(spawner, true) == E_SpawnFromSpawnerResult::Success) {
            SaveBoard();
            return true;
        }
    }
    return false;
}

// ---- the routines ----

eng::Routine MergeManager::AutoFeedMergeRoutine() {
    isAutoFeedMergeRunning = true;
    co_await eng::WaitForSeconds(AutoFeedMergeDelay);
    while (true) {
        // Resumed after a wait: at shutdown the root may be gone first, and the aids just stop.
        if (GameRoot::Instance() == nullptr || !IsAutoFeedMerge || !IsMergeMode()) {
            break;
        }
        // A press cancels this routine, but it can start again while the finger rests within the
        // drag slop. If that press then becomes a drag, the routine waits here frame by frame
        // instead of moving items under the player's hand.
        if (isDrag) {
            co_await eng::NextFrame();
            continue;
        }
        E_AutoFeedAction action = E_AutoFeedAction::None;
        MergeItem* a = nullptr;
        MergeItem* b = nullptr;
        if (!FindAutoFeedAction(action, a, b)) {
            break;
        }
        if (action == E_AutoFeedAction::Merge) {
            // The raw pointers are wrapped at once, because the step sleeps and the views may be
            // gone when it resumes.
            co_await Co_AutoMergeItems(eng::Ref<MergeItem>(a), eng::Ref<MergeItem>(b));
        } else if (action == E_AutoFeedAction::FeedMission) {
            co_await Co_AutoFeedMissionItem(eng::Ref<MergeItem>(a));
        } else if (action == E_AutoFeedAction::Spawn) {
            int need = 0;
            // The need is read again because FindAutoFeedAction does not hand it out. If the spawn
            // fails, the loop simply tries again after the pause.
            if (TryGetAutoMissionNeedItemIdx(need)) {
                TryAutoSpawnForMissionFamily(need);
            }
        }
        co_await eng::WaitForSeconds(AutoFeedMergeDelay);
    }
    autoFeedMergeCoroutine = {};
    isAutoFeedMergeRunning = false;
}

// Slides the source onto the target and merges them on arrival. The board data is not touched
// before the wait is over, so CancelAutoFeedMerge can stop it midway.
eng::Routine MergeManager::Co_AutoMergeItems(eng::Ref<MergeItem> sourceItem, eng::Ref<MergeItem> targetItem) {
    autoMergeSource = sourceItem;
    autoMergeTarget = targetItem;
    if (MergeItem* source = sourceItem.Get(); source != nullptr && targetItem.Get() != nullptr) {
        // Order 2 draws the moving item above the resting ones, which use 1.
        source->SetSortingOrder(2);
        eng::DOKill(source->transform());
        eng::DOMove(source->transform(), targetItem->transform()->Position(), AutoFeedMergeMoveDuration)
            .SetEase(eng::Ease::OutQuad);
    }
    co_await eng::WaitForSeconds(AutoFeedMergeMoveDuration);
    // Resumed after a wait: at shutdown the root may be gone first, and the move is left as it is.
    if (GameRoot::Instance() == nullptr) {
        autoMergeSource = nullptr;
        autoMergeTarget = nullptr;
        co_return;
    }
    MergeItem* source = sourceItem.Get();
    MergeItem* target = targetItem.Get();
    // During the slide either item may have been removed, changed or replaced, so the whole
    // pairing is tested again. If it no longer holds, the source glides back to its tile.
    if (IsActiveView(source) && IsActiveView(target) && source->GetItemIdx() > 0 &&
        source->GetItemIdx() == target->GetItemIdx() && !IsBubbleItem(source) && !IsBubbleItem(target)) {
        source->SetSortingOrder(1);
        SetMergeItem(source, target);
        ClearPressState();
        SaveBoard();
    } else if (IsActiveView(source) && source->GetTileIdx() >= 0) {
        source->SetSortingOrder(1);
        eng::DOMove(source->transform(), TilePosition(source->GetTileIdx()), itemMoveTweenSpeed)
            .SetEase(eng::Ease::OutQuad);
    }
    autoMergeSource = nullptr;
    autoMergeTarget = nullptr;
}

// Flies the needed item to the feeding point and feeds it if the mission still wants it. The tile
// index is kept from before the flight, because the feed and the way back both refer to the place
// the item came from.
eng::Routine MergeManager::Co_AutoFeedMissionItem(eng::Ref<MergeItem> missionItem) {
    MergeItem* item = missionItem.Get();
    if (item == nullptr) {
        co_return;
    }
    autoMergeSource = missionItem;
    const int tileIdx = item->GetTileIdx();
    item->SetSortingOrder(2);
    eng::DOKill(item->transform());
    PlayAirshipAnim(E_AIRSHIP_ANIM::Airship_Open);
    PlaySound("door_open");
    eng::DOMove(item->transform(), GetFeedTargetPos(), AutoFeedMergeMoveDuration).SetEase(eng::Ease::OutQuad);
    co_await eng::WaitForSeconds(AutoFeedMergeMoveDuration);
    // Resumed after a wait: at shutdown the root may be gone first, and the feed is left as it is.
    if (GameRoot::Instance() == nullptr) {
        autoMergeSource = nullptr;
        co_return;
    }
    item = missionItem.Get();
    if (IsActiveView(item) && item->GetItemIdx() > 0 && tileIdx >= 0) {
        int need = 0;
        // The mission may have moved on during the flight. An item that is no longer needed
        // returns to its tile instead of being used up.
        if (TryGetAutoMissionNeedItemIdx(need) && need == item->GetItemIdx()) {
            FeedItemToShark(item, tileIdx, true);
        } else {
            item->SetSortingOrder(1);
            if (GetTile(tileIdx) != nullptr) {
                eng::DOMove(item->transform(), TilePosition(tileIdx), itemMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
            }
        }
    }
    PlayAirshipAnim(E_AIRSHIP_ANIM::Airship_Close);
    autoMergeSource = nullptr;
}

// ---- the delivery finger ----

bool MergeManager::OwnsHudMergeMissionFingerGuide() const {
    GameRoot& root = Root();
    MergeSystem* rules = Rules();
    if (rules == nullptr) {
        return false;
    }
    const TutorialSystem& tutorials = root.TutorialSystem();
    if (!tutorials.IsClearTuto(kMergeTutorial) || tutorials.IsActive(kMergeTutorial) || !rules->IsMergeMode.Value() ||
        rules->GetMergeLevel() <= 1) {
        return false;
    }
    const int missionIdx = rules->GetMissionIdx(static_cast<int>(MissionType::NORMAL));
    if (missionIdx < 1 || missionIdx > MissionDeliveryFingerGuideLastMissionIdx ||
        rules->GetMissionTableData(missionIdx, MissionType::NORMAL) == nullptr) {
        return false;
    }
    return ItemRow(rules->GetMissionNeedItemIdx(missionIdx, 1, MissionType::NORMAL)) != nullptr;
}

bool MergeManager::ShouldRunMissionDeliveryFingerGuideCoroutine() const {
    return hudMerge.Get() != nullptr && OwnsHudMergeMissionFingerGuide();
}

// Called on each merge-mode frame, it acts when the wanted state and the running state differ, so
// repeated calls neither restart the sweep nor hide the finger again.
void MergeManager::MaybeStartStopMissionDeliveryFingerGuide() {
    const bool should = ShouldRunMissionDeliveryFingerGuideCoroutine();
    if (should && !fingerGuideRunning) {
        fingerGuideRunning = true;
        missionDeliveryFingerGuideCoroutine = StartCoroutine(Co_MissionDeliveryFingerGuide());
    } else if (!should && fingerGuideRunning) {
        StopMissionDeliveryFingerGuide();
    }
}

void MergeManager::StopMissionDeliveryFingerGuide() {
    if (fingerGuideRunning) {
        StopCoroutine(missionDeliveryFingerGuideCoroutine);
    }
    missionDeliveryFingerGuideCoroutine = {};
    fingerGuideRunning = false;
    if (HudMerge* hud = GetHudMerge()) {
        hud->ShowTutorialGuide(false, {});
    }
    missionDeliveryFingerLerpT = 0.f;
}

// Clamps to 0..1 and squares, so the finger starts slowly and speeds up. Halfway through the time,
// 0.5 gives 0.25 of the distance.
float MergeManager::QuadOutNormalized(float u) {
    const float t = eng::Mathf::Clamp01(u);
    return t * t;
}

// Advances the shared sweep timer and returns the eased progress. On reaching the duration the
// timer wraps to 0, so the finger jumps back to its start and the sweep repeats. A duration of
// zero or less is replaced by 1, which avoids a division by zero.
float MergeManager::AdvanceMissionFingerLerp(float deltaTime) {
    const float duration = missionDeliveryFingerLerpDuration > 0.f ? missionDeliveryFingerLerpDuration : 1.f;
    missionDeliveryFingerLerpT += deltaTime;
    if (missionDeliveryFingerLerpT >= duration) {
        missionDeliveryFingerLerpT = 0.f;
    }
    return QuadOutNormalized(missionDeliveryFingerLerpT / duration);
}

// Searches the board anew on each frame, so the hint follows at once when the player moves, merges
// or feeds something. It drags from the needed item to the feeding point, else from one item of a
// useful pair to the other, else it points at a spawner.
eng::Routine MergeManager::Co_MissionDeliveryFingerGuide() {
    missionDeliveryFingerLerpT = 0.f;
    while (true) {
        // Resumed after a frame: at shutdown the root may be gone first, and the guide just ends.
        if (GameRoot::Instance() == nullptr) {
            co_return;
        }
        MergeSystem* rules = Rules();
        HudMerge* hud = hudMerge.Get();
        const int missionIdx = rules != nullptr ? rules->GetMissionIdx(static_cast<int>(MissionType::NORMAL)) : -1;
        // The first test returns false without rules, so the pointer is not null when the mission
        // row is looked up.
        if (!ShouldRunMissionDeliveryFingerGuideCoroutine() || hud == nullptr ||
            rules->GetMissionTableData(missionIdx, MissionType::NORMAL) == nullptr) {
            break;
        }
        const int need = rules->GetMissionNeedItemIdx(missionIdx, 1, MissionType::NORMAL);
        MergeItem* creature = nullptr;
        MergeItem* a = nullptr;
        MergeItem* b = nullptr;
        // Both ends are converted to UI space before blending, since the finger is drawn in the
        // HUD. It carries the icon of the item to be dragged.
        auto sweep = [this, hud](const MergeItem* from, eng::Vector3 toWorld) {
            const float f = AdvanceMissionFingerLerp(eng::Time::DeltaTime());
            const eng::Vector3 start = ProjectUtility::worldToUISpace(from->transform()->Position());
            const eng::Vector3 end = ProjectUtility::worldToUISpace(toWorld);
            hud->ShowTutorialGuideDrag(true, from->GetIconSprite(), start + (end - start) * f);
        };
        if (TryGetMissionRequiredCreatureOnBoard(need, creature)) {
            sweep(creature, GetFeedTargetPos());
        } else if (TryGetMissionProgressMergePairForFingerGuide(need, a, b)) {
            sweep(a, b->transform()->Position());
        } else {
            // Resetting the timer lets the next sweep begin at its start instead of partway along.
            missionDeliveryFingerLerpT = 0.f;
            const eng::Vector3 spawner = GetSpawnerItemPos();
            // A position at the origin is treated as having no spawner to point at, and the finger
            // is hidden.
            if (spawner.SqrMagnitude() < 1e-10f) {
                hud->ShowTutorialGuide(false, {});
            } else {
                hud->ShowTutorialGuide(true, ProjectUtility::worldToUISpace(spawner));
            }
        }
        co_await eng::NextFrame();
    }
    // The same cleanup as in StopMissionDeliveryFingerGuide, but without stopping the coroutine,
    // which is ending by itself here.
    fingerGuideRunning = false;
    missionDeliveryFingerGuideCoroutine = {};
    if (HudMerge* hud = GetHudMerge()) {
        hud->ShowTutorialGuide(false, {});
    }
    missionDeliveryFingerLerpT = 0.f;
}
