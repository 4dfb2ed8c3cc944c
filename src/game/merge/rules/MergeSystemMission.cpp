/*
 * Runs merge missions and staged merge quests on the current merge record. A creature passed to
 * AddMissionValue fills a mission slot; when the slots are full, the mission advances, random
 * needs are drawn for the next one, and the reward is either paid at once or recorded as owed and
 * left to a reward screen. Const queries read the record as it stands, while GetMissionData first
 * migrates a normal mission that was not set up. Quests mix stored counters with values read live
 * from the record, and the stage moves on once its quests are claimed.
 */
#include "game/merge/rules/MergeSystem.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

using namespace merge_rules;

namespace {

// Table value of a slot whose creature and count are drawn at run time and kept in the mission
// record.
constexpr int kRandomNeed = -1;
// Rewards below this are paid directly, without the multiply screen.
constexpr int64_t kMultiplyScreenMinimum = 100;

// Slot orders count from 1, list positions from 0. An order below 1 or past the end of a short
// list reads as 0, so lists that EnsureMissionSlot has not grown yet can still be queried.
int At(const std::vector<int>& list, int order) {
    const std::size_t i = static_cast<std::size_t>(order - 1);
    return order >= 1 && i < list.size() ? list[i] : 0;
}

} // namespace

// ---- mission queries ----

MergeMissionData* MergeSystem::GetMissionData(MissionType type) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return nullptr;
    }
    if (type == MissionType::NORMAL) {
        // A negative index marks a record that was not set up. Migration gives it an index of at
        // least 1, so this branch is not taken again for that record.
        if (merge->Mergemissiondata.Missionidx.Value() < 0) {
            MigrateMergeMissionData();
        }
        return &merge->Mergemissiondata;
    }
    return &merge->Mergeeventmissiondata;
}

int MergeSystem::GetMissionIdx(int type) const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return 0;
    }
    // Event missions have no fallback like the one below; their stored index is answered as it is.
    if (type == static_cast<int>(MissionType::EVENT)) {
        return merge->Mergeeventmissiondata.Missionidx.Value();
    }
    // A record never set up answers the mission its migration starts at.
    const int idx = merge->Mergemissiondata.Missionidx.Value();
    return idx >= 0 ? idx : std::max(1, merge->Missionidx.Value());
}

namespace {

// Read-only counterpart of GetMissionData for the const queries: it does not migrate, so a normal
// record can still show its negative index here.
const MergeMissionData* MissionOf(MergeSystem::MissionType type) {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return nullptr;
    }
    return type == MergeSystem::MissionType::EVENT ? &merge->Mergeeventmissiondata : &merge->Mergemissiondata;
}

} // namespace

int MergeSystem::GetMissionValue(int order, MissionType type) const {
    const MergeMissionData* data = MissionOf(type);
    return data != nullptr ? At(data->Missionvalue, order) : 0;
}

void MergeSystem::SetMissionValue(int order, int value, MissionType type) {
    MergeMissionData* data = GetMissionData(type);
    if (data == nullptr || order < 1 || order > MISSION_NEED_SLOT_MAX) {
        return;
    }
    // Grows the lists first, because the write below indexes them directly.
    EnsureMissionSlot(*data);
    data->Missionvalue[static_cast<std::size_t>(order - 1)] = value;
}

// The type is ignored: normal and event missions look their index up in the same table.
const Merge_MissionData* MergeSystem::GetMissionTableData(int missionIdx, MissionType /*type*/) const {
    return Row<Merge_MissionData>(missionIdx);
}

// Maps a slot order to its table column. 0 means the slot is unused, which is also the answer for
// a missing row or another order.
int MergeSystem::GetMissionTableNeedIdx(const Merge_MissionData* missionInfo, int order) {
    if (missionInfo == nullptr) {
        return 0;
    }
    return order == 1   ? missionInfo->_mission_need_creature_idx
           : order == 2 ? missionInfo->_mission_need_creature_2_idx
                        : 0;
}

int MergeSystem::GetMissionTableNeedValue(const Merge_MissionData* missionInfo, int order) {
    if (missionInfo == nullptr) {
        return 0;
    }
    return order == 1   ? missionInfo->_mission_need_creature_value
           : order == 2 ? missionInfo->_mission_need_creature_2_value
                        : 0;
}

// A negative missionIdx stands for the current mission of that type. The answer is a creature
// index, or -1 when the slot is unused, out of range or not drawn yet.
int MergeSystem::GetMissionNeedItemIdx(int missionIdx, int order, MissionType type) const {
    const int key = missionIdx < 0 ? GetMissionIdx(static_cast<int>(type)) : missionIdx;
    const Merge_MissionData* row = key > 0 ? GetMissionTableData(key, type) : nullptr;
    if (row == nullptr || order < 1 || order > MISSION_NEED_SLOT_MAX) {
        return -1;
    }
    const int need = GetMissionTableNeedIdx(row, order);
    if (need == 0) {
        return -1;
    }
    if (need != kRandomNeed) {
        return need;
    }
    const MergeMissionData* data = MissionOf(type);
    // Draws are stored for the current mission alone, so a random slot of another mission has no
    // known creature.
    if (data == nullptr || key != data->Missionidx.Value()) {
        return -1;
    }
    const int drawn = At(data->Needrandomitemidx, order);
    return drawn > 0 ? drawn : -1;
}

// Follows the same path as GetMissionNeedItemIdx but answers 0 where that one answers -1. The two
// must agree on which slots exist, since callers use them as a pair.
int MergeSystem::GetMissionNeedItemCount(int missionIdx, int order, MissionType type) const {
    const int key = missionIdx < 0 ? GetMissionIdx(static_cast<int>(type)) : missionIdx;
    const Merge_MissionData* row = key > 0 ? GetMissionTableData(key, type) : nullptr;
    if (row == nullptr || order < 1 || order > MISSION_NEED_SLOT_MAX) {
        return 0;
    }
    const int need = GetMissionTableNeedIdx(row, order);
    if (need == 0) {
        return 0;
    }
    if (need != kRandomNeed) {
        return GetMissionTableNeedValue(row, order);
    }
    const MergeMissionData* data = MissionOf(type);
    return data != nullptr && key == data->Missionidx.Value() ? At(data->Needrandomitemcount, order) : 0;
}

// Counts slots from the table, so a random slot counts even before its creature is drawn. A
// missing row gives 0.
int MergeSystem::GetMissionNeedSlotCount(int missionIdx, MissionType type) const {
    const int key = missionIdx < 0 ? GetMissionIdx(static_cast<int>(type)) : missionIdx;
    const Merge_MissionData* row = GetMissionTableData(key, type);
    int count = 0;
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        count += GetMissionTableNeedIdx(row, order) != 0 ? 1 : 0;
    }
    return count;
}

bool MergeSystem::IsMissionNeedItem2(int missionIdx, MissionType type) const {
    return GetMissionNeedSlotCount(missionIdx, type) > 1;
}

// Progress is stored for the current mission alone, so missionIdx should name that one. A slot
// without a need has a count of 0 and passes as complete, which is why callers check the creature
// first.
bool MergeSystem::IsMissionSlotComplete(int order, int missionIdx, MissionType type) const {
    return GetMissionValue(order, type) >= GetMissionNeedItemCount(missionIdx, order, type);
}

bool MergeSystem::IsMissionSlotAllComplete(int missionIdx, MissionType type) const {
    bool any = false;
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        // A random slot counts by the creature drawn for it, not by the table's -1.
        if (GetMissionNeedItemIdx(missionIdx, order, type) <= 0) {
            continue;
        }
        any = true;
        if (!IsMissionSlotComplete(order, missionIdx, type)) {
            return false;
        }
    }
    // Stays false when no slot has a known creature, so a mission without needs, or with an
    // undrawn one, is not taken as finished.
    return any;
}

int MergeSystem::GetMergeMissionItemIdx(int missionIdx, MissionType type) const {
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        const int item = GetMissionNeedItemIdx(missionIdx, order, type);
        if (item > 0 && !IsMissionSlotComplete(order, missionIdx, type)) {
            return item;
        }
    }
    // With nothing left to fill, the creature of slot 1 is answered, so a finished mission still
    // has one to show.
    return GetMissionNeedItemIdx(missionIdx, 1, type);
}

bool MergeSystem::IsMissionNeedItemRemain(int itemIdx, int missionIdx, MissionType type) const {
    if (itemIdx <= 0) {
        return false;
    }
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        if (GetMissionNeedItemIdx(missionIdx, order, type) == itemIdx &&
            !IsMissionSlotComplete(order, missionIdx, type)) {
            return true;
        }
    }
    return false;
}

// isPackage2x asks for the doubling, but it applies only if the package flag is set as well. A
// table reward of 80 then gives 160.
int64_t MergeSystem::GetMissionRewardValue(int missionIdx, bool isPackage2x) const {
    const Merge_MissionData* row = GetMissionTableData(missionIdx);
    if (row == nullptr) {
        return 0;
    }
    int64_t reward = row->_mission_eyes_reward_value;
    GameRoot& root = Root();
    if (isPackage2x && root.ShopSystem().IsPackageMergeMission2x.Value()) {
        reward *= 2;
    }
    return reward;
}

void MergeSystem::RedrawMissionUI() {
    HudChanged.OnNext({.kind = MergeHudEvent::Kind::Mission});
    if (GetMergeManager() != nullptr) {
        BoardRequested.OnNext({.kind = MergeBoardRequest::Kind::MissionCheck});
    }
}

// ---- mission changes ----

bool MergeSystem::AddMissionSlotValue(int itemIdx, MissionType type) {
    MergeMissionData* data = GetMissionData(type);
    if (data == nullptr || ItemRow(itemIdx) == nullptr) {
        return false;
    }
    EnsureMissionSlot(*data);
    const int key = data->Missionidx.Value();
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        if (GetMissionNeedItemIdx(key, order, type) == itemIdx &&
            GetMissionValue(order, type) < GetMissionNeedItemCount(key, order, type)) {
            data->Missionvalue[static_cast<std::size_t>(order - 1)] += 1;
            return true;
        }
    }
    return false;
}

// Entry point for mission progress. It does nothing below merge level 2, without a table row for
// the current mission, or when no slot takes the creature.
void MergeSystem::AddMissionValue(int itemIdx, bool skipMultiplyRewardPopup) {
    MergeData* merge = CurMerge();
    GameRoot& root = Root();
    if (merge == nullptr || GetMergeLevel() < 2) {
        return;
    }
    // Kept from before the mission advances: the reward, the analytics event and the content check
    // further down all concern the finished mission.
    const int key = GetMissionIdx(static_cast<int>(MissionType::NORMAL));
    if (GetMissionTableData(key) == nullptr || !AddMissionSlotValue(itemIdx, MissionType::NORMAL)) {
        return;
    }
    if (IsMissionSlotAllComplete(key)) {
        // Completion has to be tested before this call, which wipes the slot progress. The rewards
        // can be read afterwards because they come from the table by key.
        SetNextMission(MissionType::NORMAL);
        const int64_t reward = GetMissionRewardValue(key, true);
        const int64_t base = GetMissionRewardValue(key, false);
        HudChanged.OnNext({.kind = MergeHudEvent::Kind::MissionComplete});
        std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
        params.emplace_back("lv", GetMergeLevel());
        params.emplace_back("idx", key);
        params.emplace_back("merge_cnt", merge->Mergecountmission);
        VsAnalyticsProp::AllEvent("m_merge_mission", params);
        // Reset after the event above has logged the count, so the next mission starts from 0.
        ResetMergeCountMission();
        root.ContentsOpenSystem().CheckContentsOpen(ContentsOpenSystem::E_CONTENTS_OPEN_TYPE::MERGE_MISSION_CLEAR, key,
                                                    -1);
        // Any one of the three conditions pays at once and skips the screen: a small reward, a
        // caller that asks for no popup, or a running cooldown.
        if (reward < kMultiplyScreenMinimum || skipMultiplyRewardPopup || MergeAdsCoolTime > 0) {
            FinishMissionReward(reward, base);
        } else {
            // Owed until the screen grants it: a game that ends first pays it at the next start.
            root.UserData().SetRecordValue(RecordKeys::Merge_PendingMissionReward, reward);
            auto onClose = eng::BindToLife(*this, [this] {
                HudChanged.OnNext({.kind = MergeHudEvent::Kind::MissionReward, .reward = 5});
                OfferSpawnerPackage();
            });
            root.ScreenRequests().Raise(MergeMissionRewardRequest{key, std::move(onClose)});
            // Counts screens raised. With an apply count of 3, the third one sets the cooldown and
            // restarts the count, and while the cooldown is above 0 missions take the direct
            // branch.
            MergeAdsCount += 1;
            if (MergeAdsCount >= merge_mission_ad_apply_count) {
                MergeAdsCount = 0;
                MergeAdsCoolTime = merge_mission_ad_apply_cooltime;
            }
        }
        UpdateQuestBadge();
        RaiseInventoryChange();
    }
    // Also reached when a slot merely gained a unit, so partial progress is redrawn too.
    RedrawMissionUI();
}

// Pays reward but logs base, leaving the package to its own parameter. A base of 40 with the
// package pays 80 and logs 40 with 2x_merge at 1.
void MergeSystem::FinishMissionReward(int64_t reward, int64_t base) {
    GameRoot& root = Root();
    root.UserData().SetReward(RewardType::Currency, static_cast<int>(CurrencyID::Contract), eng::BigInteger(reward));
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
    params.emplace_back("reward", base);
    params.emplace_back("multiply", 1);
    params.emplace_back("type", "basic");
    params.emplace_back("2x_merge", root.ShopSystem().IsPackageMergeMission2x.Value() ? 1 : 0);
    VsAnalyticsProp::AllEvent("m_merge_reward", params);
    HudChanged.OnNext({.kind = MergeHudEvent::Kind::MissionReward, .reward = reward});
    OfferSpawnerPackage();
}

void MergeSystem::OfferSpawnerPackage() {
    GameRoot& root = Root();
    if (!root.ContentsOpenSystem().IsContentsOpen(ContentsOpenSystem::E_CONTENTS_OPEN::PACKAGE_SPAWNER) ||
        root.UserData().GetRecordValue(RecordKeys::ShopPackage_Exposed, kSpawnerPackageIdx) > 0) {
        return;
    }
    // Marked as exposed before the purchase check, so an owner is recorded too and later calls
    // stop at the test above. The offer is thus raised at most once per stored record.
    root.UserData().SetRecordValue(RecordKeys::ShopPackage_Exposed, 1, kSpawnerPackageIdx);
    if (root.UserData().IsInappBuy(kSpawnerPackageIdx)) {
        return;
    }
    root.ScreenRequests().Raise(PackageOfferRequest{kSpawnerPackageIdx, InAppPurchaseLocation::popup});
}

int64_t MergeSystem::GetPendingMissionReward() const {
    GameRoot& root = Root();
    const int64_t owed = root.UserData().GetRecordValue(RecordKeys::Merge_PendingMissionReward);
    // A negative stored value counts as nothing owed.
    return std::max<int64_t>(0, owed);
}

// Pays the owed amount times multiply, with a multiply below 1 taken as 1: 150 owed and a multiply
// of 3 pay 450. False means that nothing was owed.
bool MergeSystem::GrantPendingMissionReward(int multiply) {
    const int64_t owed = GetPendingMissionReward();
    GameRoot& root = Root();
    if (owed <= 0) {
        return false;
    }
    // Cleared before paying, so a second call finds nothing owed and cannot pay the same reward
    // again.
    root.UserData().SetRecordValue(RecordKeys::Merge_PendingMissionReward, 0);
    const int64_t times = std::max(1, multiply);
    root.UserData().SetReward(RewardType::Currency, static_cast<int>(CurrencyID::Contract),
                              eng::BigInteger(owed) * eng::BigInteger(times));
    return true;
}

void MergeSystem::GrantPendingMissionRewardAtStart() {
    // Tested here as well so that the log line appears only when something is really paid.
    if (GetPendingMissionReward() <= 0) {
        return;
    }
    eng::Log::Info("merge: a mission reward the multiply screen never granted is paid now");
    GrantPendingMissionReward(1);
}

// Grows the three parallel lists to the slot maximum with zeros and keeps existing values; longer
// lists are not cut. Code that indexes them by order - 1 relies on this having run.
void MergeSystem::EnsureMissionSlot(MergeMissionData& missionData) {
    for (std::vector<int>* list :
         {&missionData.Missionvalue, &missionData.Needrandomitemidx, &missionData.Needrandomitemcount}) {
        if (list->size() < static_cast<std::size_t>(MISSION_NEED_SLOT_MAX)) {
            list->resize(MISSION_NEED_SLOT_MAX, 0);
        }
    }
}

// Clearing first makes the resize fill all slots with 0; EnsureMissionSlot alone would keep the
// old progress.
void MergeSystem::ResetMissionSlot(MergeMissionData& missionData) {
    missionData.Missionvalue.clear();
    missionData.Needrandomitemidx.clear();
    missionData.Needrandomitemcount.clear();
    EnsureMissionSlot(missionData);
}

// The index rises even past the last table row. No needs are drawn there, and AddMissionValue then
// stops at the missing row.
void MergeSystem::SetNextMission(MissionType type) {
    MergeMissionData* data = GetMissionData(type);
    if (data == nullptr) {
        return;
    }
    data->Missionidx.SetValue(data->Missionidx.Value() + 1);
    // Progress must be wiped before the draw, which lowers any progress that already meets the new
    // count.
    ResetMissionSlot(*data);
    SetupRandomMissionNeed(data->Missionidx.Value(), type);
}

// Draws creature and count for the random slots of a mission and zeroes the stored draw of the
// others. The count of random slots is taken first because the reward is split evenly between
// them.
void MergeSystem::SetupRandomMissionNeed(int missionIdx, MissionType type) {
    const Merge_MissionData* row = GetMissionTableData(missionIdx, type);
    MergeMissionData* data = GetMissionData(type);
    if (row == nullptr || data == nullptr) {
        return;
    }
    EnsureMissionSlot(*data);
    int randomSlots = 0;
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        randomSlots += GetMissionTableNeedIdx(row, order) == kRandomNeed ? 1 : 0;
    }
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        const std::size_t i = static_cast<std::size_t>(order - 1);
        data->Needrandomitemidx[i] = 0;
        data->Needrandomitemcount[i] = 0;
        if (randomSlots == 0 || GetMissionTableNeedIdx(row, order) != kRandomNeed) {
            continue;
        }
        int item = 0;
        int count = 0;
        // Integer division drops the remainder: a reward of 101 over two random slots gives each a
        // target of 50. The test above rules out a division by 0.
        PickRandomMissionNeed(row->_mission_eyes_reward_value / randomSlots, item, count);
        data->Needrandomitemidx[i] = item;
        data->Needrandomitemcount[i] = count;
        // Old progress may remain when a running mission is drawn again. With 5 units held and a
        // new count of 3, it becomes 2, so one more unit is needed. A slot already full would take
        // no unit, and AddMissionValue checks completion only after a unit is taken.
        if (count > 0 && data->Missionvalue[i] >= count) {
            data->Missionvalue[i] = count - 1;
        }
    }
}

// Looks for a creature and a count whose combined value matches rewardValue. Exact matches are
// preferred and one of them is drawn; otherwise the creature valued closest to the reward is used
// with the best count. Both outputs stay 0 when no creature qualifies.
void MergeSystem::PickRandomMissionNeed(int rewardValue, int& pickItemIdx, int& pickCount) const {
    pickItemIdx = 0;
    pickCount = 0;
    const Table<Merge_Item_InfoData>* items = TableOf<Merge_Item_InfoData>();
    if (items == nullptr) {
        return;
    }
    const int stage = GetMergeQuestIdx();
    const int level = GetMergeLevel();
    const int maxCount = std::max(1, merge_creature_max_value);
    std::vector<const Merge_Item_InfoData*> exact;
    std::vector<int> exactCounts;
    const Merge_Item_InfoData* nearest = nullptr;
    int64_t nearestGap = std::numeric_limits<int64_t>::max();
    for (const Merge_Item_InfoData& row : items->mDataList) {
        const int eyes = row._eyes_reward_value;
        // Both appearance limits are strict: a creature with appearance level 5 becomes a
        // candidate at merge level 6. Dropping values of 0 or less here also protects the division
        // below.
        if (row._type != static_cast<int>(ItemType::FEED) || eyes <= 0 || row._appearance_quest >= stage ||
            row._appearance_level >= level) {
            continue;
        }
        // With a reward of 60 and a maximum of 5, a value of 20 fits three times and 12 five
        // times, but 10 would need six and is left out.
        if (rewardValue % eyes == 0 && rewardValue / eyes >= 1 && rewardValue / eyes <= maxCount) {
            exact.push_back(&row);
            exactCounts.push_back(rewardValue / eyes);
        }
        const int64_t gap = std::llabs(static_cast<int64_t>(rewardValue) - eyes);
        // Compares the value of a single unit with the reward; on a tie the earlier row stays.
        if (gap < nearestGap) {
            nearestGap = gap;
            nearest = &row;
        }
    }
    if (!exact.empty()) {
        const int pick = eng::Random::Range(0, static_cast<int>(exact.size()));
        pickItemIdx = exact[static_cast<std::size_t>(pick)]->_index;
        pickCount = exactCounts[static_cast<std::size_t>(pick)];
        return;
    }
    if (nearest == nullptr) {
        return;
    }
    int bestCount = 1;
    int64_t bestGap = std::numeric_limits<int64_t>::max();
    // Tries each allowed count and keeps the closest total. For a reward of 50 and a value of 30,
    // one unit misses by 20, two by 10 and three by 40, so two is chosen. A tie keeps the smaller
    // count.
    for (int c = 1; c <= maxCount; ++c) {
        const int64_t gap = std::llabs(static_cast<int64_t>(c) * nearest->_eyes_reward_value - rewardValue);
        if (gap < bestGap) {
            bestGap = gap;
            bestCount = c;
        }
    }
    pickItemIdx = nearest->_index;
    pickCount = bestCount;
}

// Repairs a current mission whose random slot has no valid draw, for instance after a draw that
// found no candidate.
void MergeSystem::CheckMergeMissionNeed(MissionType type) {
    MergeMissionData* data = GetMissionData(type);
    const Merge_MissionData* row = data != nullptr ? GetMissionTableData(data->Missionidx.Value(), type) : nullptr;
    if (row == nullptr) {
        return;
    }
    EnsureMissionSlot(*data);
    for (int order = 1; order <= MISSION_NEED_SLOT_MAX; ++order) {
        const std::size_t i = static_cast<std::size_t>(order - 1);
        if (GetMissionTableNeedIdx(row, order) == kRandomNeed &&
            (data->Needrandomitemidx[i] <= 0 || data->Needrandomitemcount[i] <= 0)) {
            // One call redraws all random slots of the mission, including those with a valid draw,
            // so there is no need to look at further slots.
            SetupRandomMissionNeed(data->Missionidx.Value(), type);
            return;
        }
    }
}

// Moves the single-slot mission fields of the merge record into slot 1 of the normal mission. It
// works on the record directly, since GetMissionData would call back into this method.
void MergeSystem::MigrateMergeMissionData() {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    MergeMissionData& normal = merge->Mergemissiondata;
    MergeMissionData& event = merge->Mergeeventmissiondata;
    if (normal.Missionidx.Value() < 0) {
        // A stored index below 1 starts at mission 1, matching what GetMissionIdx answers before
        // the migration.
        normal.Missionidx.SetValue(merge->Missionidx.Value() >= 1 ? merge->Missionidx.Value() : 1);
        ResetMissionSlot(normal);
        normal.Missionvalue[0] = merge->Missionvalue;
        normal.Needrandomitemidx[0] = merge->Missionneeditemidx;
        normal.Needrandomitemcount[0] = merge->Missionneeditemcount;
        // Index 0 means no event mission: the need queries look up a row only for keys above 0.
        event.Missionidx.SetValue(0);
        ResetMissionSlot(event);
        return;
    }
    // Already migrated: index and progress of the normal mission stay as they are, and only short
    // lists are grown.
    EnsureMissionSlot(normal);
    if (event.Missionidx.Value() < 0) {
        event.Missionidx.SetValue(0);
    }
    EnsureMissionSlot(event);
}

void MergeSystem::ResetMergeCountMission() {
    if (MergeData* merge = CurMerge()) {
        merge->Mergecountmission = 0;
    }
}

// ---- quests ----

int MergeSystem::GetMergeQuestIdx() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Mergequestidx : 0;
}

int MergeSystem::GetMergeQuestSlotID(QuestType questType) const {
    const Table<Merge_QuestData>* quests = TableOf<Merge_QuestData>();
    if (quests == nullptr) {
        return -1;
    }
    // Searches the current stage alone, so the same quest type can sit in another slot in a later
    // stage. The first matching row wins, and -1 means the stage has no such quest.
    const int stage = GetMergeQuestIdx();
    for (const Merge_QuestData& row : quests->mDataList) {
        if (row._idx == stage && row._quest_type == static_cast<int>(questType)) {
            return row._quest_slot;
        }
    }
    return -1;
}

// Adds to the stored counter of the stage's quest of this type and creates its record on first
// use. Without such a quest the value is dropped, not saved for a later stage.
void MergeSystem::AddMergeQuestValue(QuestType questType, int value) {
    MergeData* merge = CurMerge();
    const int slot = GetMergeQuestSlotID(questType);
    if (merge == nullptr || slot < 0) {
        return;
    }
    if (MergeQuestData* record = merge->Mergequestdata.Find(slot)) {
        // A claimed quest stops counting, though its record remains until the stage ends.
        if (!record->Isclear) {
            record->Value += value;
        }
    } else {
        MergeQuestData& added = merge->Mergequestdata.GetOrAdd(slot);
        added.Idx = slot;
        added.Value = value;
    }
    UpdateQuestBadge();
}

// The quest type decides where progress comes from: the bestiary as 1 or 0, the mission index, the
// merge level or the stored counter. The live sources ignore the record's Value.
int MergeSystem::GetMergeQuestValue(int slotID) const {
    const Merge_QuestData* row = Row<Merge_QuestData>(GetMergeQuestIdx(), slotID);
    const MergeData* merge = CurMerge();
    if (row == nullptr || merge == nullptr) {
        return 0;
    }
    switch (static_cast<QuestType>(row->_quest_type)) {
    case QuestType::SPAWNER_BOX_LEVEL:
    case QuestType::MERGE_ITEM_LEVEL:
        return row->_quest_target > 0 && IsBestiaryData(row->_quest_target) ? 1 : 0;
    case QuestType::MERGE_MISSION_COUNT:
        // The index names the mission in progress, so one less is the number finished: at mission
        // 8 the value is 7.
        return merge->Mergemissiondata.Missionidx.Value() - 1;
    case QuestType::MERGE_LEVEL:
        return merge->Level.Value();
    case QuestType::MERGE_COUNT:
    case QuestType::SPAWNER_BOX_USE_COUNT: {
        const MergeQuestData* record = merge->Mergequestdata.Find(slotID);
        return record != nullptr ? record->Value : 0;
    }
    }
    return 0;
}

bool MergeSystem::IsMergeQuestClear(int slotID) const {
    const MergeData* merge = CurMerge();
    const MergeQuestData* record = merge != nullptr ? merge->Mergequestdata.Find(slotID) : nullptr;
    return record != nullptr && record->Isclear;
}

// Counts the current stage, because SetMergeQuestClear empties the records when a stage ends.
int MergeSystem::GetMergeQuestClearCount() const {
    const MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return 0;
    }
    int count = 0;
    for (const auto& [slot, record] : merge->Mergequestdata) {
        count += record.Isclear ? 1 : 0;
    }
    return count;
}

int MergeSystem::GetMergeQuestMaxCount() const {
    const Table<Merge_QuestData>* quests = TableOf<Merge_QuestData>();
    if (quests == nullptr) {
        return 0;
    }
    const int stage = GetMergeQuestIdx();
    return static_cast<int>(
        std::ranges::count_if(quests->mDataList, [stage](const Merge_QuestData& row) { return row._idx == stage; }));
}

// Marks a slot as claimed and advances the stage once as many slots are claimed as the stage has
// rows. It does not test the quest's progress itself; IsMergeQuestRewardable is where that
// comparison is made.
void MergeSystem::SetMergeQuestClear(int slotID) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return;
    }
    MergeQuestData& record = merge->Mergequestdata.GetOrAdd(slotID);
    record.Idx = slotID;
    record.Isclear = true;
    // Stage and counts are taken before the records are cleared and the index moves, so the event
    // below describes the stage just played. The record reference must not be used after the
    // clear.
    const int stage = merge->Mergequestidx;
    const int rows = GetMergeQuestMaxCount();
    const int claimed = GetMergeQuestClearCount();
    const bool done = claimed >= rows;
    if (done) {
        merge->Mergequestdata.clear();
        merge->Mergequestidx = stage + 1;
    }
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
    params.emplace_back("idx", stage);
    params.emplace_back("quest_slot", slotID);
    // Whole percent, rounded down: 2 of 6 claimed gives 33. A finished stage is logged as 100.
    params.emplace_back("idx_progress", done ? 100 : rows > 0 ? claimed * 100 / rows : 0);
    VsAnalyticsProp::AllEvent("m_merge_quest_clear", params);
    UpdateQuestBadge();
}

// True once the stage has moved past the highest one in the table: with stages up to 12, from 13
// on.
bool MergeSystem::IsAllClear() const {
    const Table<Merge_QuestData>* quests = TableOf<Merge_QuestData>();
    int highest = 0;
    if (quests != nullptr) {
        for (const Merge_QuestData& row : quests->mDataList) {
            highest = std::max(highest, row._idx);
        }
    }
    return highest < GetMergeQuestIdx();
}

bool MergeSystem::IsMergeQuestRewardable() const {
    const int stage = GetMergeQuestIdx();
    const int slots = GetMergeQuestMaxCount();
    // Relies on the slots of a stage being numbered from 1 up to its row count; a slot numbered
    // higher would not be looked at.
    for (int slot = 1; slot <= slots; ++slot) {
        const Merge_QuestData* row = Row<Merge_QuestData>(stage, slot);
        if (row != nullptr && !IsMergeQuestClear(slot) && GetMergeQuestValue(slot) >= row->_quest_value) {
            return true;
        }
    }
    return false;
}

void MergeSystem::UpdateQuestBadge() {
    GameRoot& root = Root();
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::Merge_Quest);
}
