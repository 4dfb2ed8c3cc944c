/*
 * Turns merge experience into levels and rewards and keeps those rewards until they are taken.
 * AddMergeExp drives it: it walks the level table, fills the two reward queues of the current
 * merge record, raises the level through AddMergeLevel and queues popup entries, which
 * PlayNextLevelRewardPopup then shows one after another. The queue methods work on that same
 * record, oldest entry first, and the getters fall back to defaults while no record is current. A
 * separate counter limits ad rewards while ad-free is active.
 */
#include "game/merge/rules/MergeSystem.h"

#include "engine/core/BindToLife.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <limits>

using namespace merge_rules;

// Answers 1 while no merge record is current, so a caller's level test has a number to work with
// instead of a null record.
int MergeSystem::GetMergeLevel() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Level.Value() : 1;
}

int MergeSystem::GetMergeExp() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Exp.Value() : 0;
}

// A reward belongs to the level-up when its gauge equals the row's last gauge, and several entries
// may share that gauge. With gauges 30, 60, 100, 100, indexes 2 and 3 qualify. The range test must
// come first: it also keeps back() from being called on an empty list.
bool MergeSystem::IsLevelUpReward(const Merge_LevelData& levelInfo, int index) {
    const auto& gauge = levelInfo._reward_gauge_value;
    return index >= 0 && index < static_cast<int>(gauge.size()) &&
           gauge[static_cast<std::size_t>(index)] == gauge.back();
}

void MergeSystem::GetLevelUpRewards(const Merge_LevelData& levelInfo, std::vector<int>& list_RewardType,
                                    std::vector<int>& list_RewardIdx) {
    // Both lists lose their old content, then grow in step, so entry k of one belongs to entry k
    // of the other.
    list_RewardType.clear();
    list_RewardIdx.clear();
    // The three columns are read in parallel; stopping at the shortest keeps the index valid in
    // all of them when their lengths differ.
    const std::size_t n =
        std::min({levelInfo._reward_gauge_value.size(), levelInfo._reward_type.size(), levelInfo._reward_idx.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const int type = levelInfo._reward_type[i];
        const int idx = levelInfo._reward_idx[i];
        if (type != -1 && idx != -1 && IsLevelUpReward(levelInfo, static_cast<int>(i))) {
            list_RewardType.push_back(type);
            list_RewardIdx.push_back(idx);
        }
    }
}

// Spends exp one level per round. With Exp 80, a need of 100 and a grant of 150, total is 230: the
// row's rewards above gauge 80 are granted, the level rises, and the remaining 130 enter the next
// round with Exp at 0.
void MergeSystem::AddMergeExp(int64_t exp) {
    MergeData* merge = CurMerge();
    if (merge == nullptr || exp <= 0) {
        return;
    }
    // A grant over several levels logs an item event per reward item and a level event per level, all of the
    // same moment: they share one build of the base parameters.
    const VsAnalyticsProp::BaseParamBatch analyticsBatch;
    bool granted = false;
    // Found once for the whole grant: each level would look the table up by its name again.
    const Table<Merge_LevelData>* levels = TableOf<Merge_LevelData>();
    while (exp > 0 && levels != nullptr) {
        const Merge_LevelData* row = levels->GetData(merge->Level.Value());
        // Without a row, or without a positive need, the rest of the grant is dropped. A need of 0
        // would otherwise raise the level while spending nothing, round after round.
        if (row == nullptr || row->_level_up_need_gauge <= 0) {
            break;
        }
        const int64_t old = merge->Exp.Value();
        const int64_t total = old + exp;
        PendingLevelReward levelUp;
        const std::size_t n =
            std::min({row->_reward_gauge_value.size(), row->_reward_type.size(), row->_reward_idx.size()});
        for (std::size_t i = 0; i < n; ++i) {
            const int64_t gauge = row->_reward_gauge_value[i];
            const int type = row->_reward_type[i];
            const int idx = row->_reward_idx[i];
            // A gauge pays when it lies above the old value and at or below the new one. Going
            // from 30 to 60 pays the entry at 60 but not the one at 30, which an earlier grant
            // already covered.
            if (gauge <= old || gauge > total || type == -1 || idx == -1) {
                continue;
            }
            if (type == static_cast<int>(RewardType::MergeUnlock) && idx == static_cast<int>(UnlockType::ADD_BOARD)) {
                AddTileCount(TILE_ROW_COUNT);
            } else if (type == static_cast<int>(RewardType::MergeItem)) {
                if (IsRewardMergeItem(idx)) {
                    AddRewardItemIdx(idx);
                    ProjectUtility::LogMergeItemGet(idx, "reward", -1);
                } else {
                    // Through the row check: an index without an item would block the box for good.
                    AddRewardIdx(idx);
                }
            }
            // Independent of the type branches above: a type they do not handle still reaches the
            // popup if it sits on the last gauge.
            if (IsLevelUpReward(*row, static_cast<int>(i))) {
                levelUp.RewardTypes.push_back(type);
                levelUp.RewardIdxs.push_back(idx);
            }
            granted = true;
        }
        // Queued before AddMergeLevel runs, so the entry carries the level being completed, not
        // the new one.
        if (!levelUp.RewardTypes.empty()) {
            levelUp.MergeLevel = merge->Level.Value();
            list_PendingLevelRewards.push_back(std::move(levelUp));
        }
        // Reaching the need exactly is a level-up: at 100 of 100, Exp returns to 0, nothing is
        // left over and the loop ends.
        if (total < row->_level_up_need_gauge) {
            merge->Exp.SetValue(static_cast<int>(total));
            break;
        }
        merge->Exp.SetValue(0);
        AddMergeLevel();
        exp = total - row->_level_up_need_gauge;
    }
    ClampMaxLevelExp();
    if (granted) {
        RedrawRewardUI();
    }
    // Popups start after the loop, when all levels of this grant are queued. If one is already
    // playing, its callback goes on to the new entries.
    if (!isLevelRewardPopupPlaying) {
        PlayNextLevelRewardPopup();
    }
}

// Needs a current merge record, which AddMergeExp has checked before calling. The level is raised
// first because the content check and the analytics event below both read the new value.
void MergeSystem::AddMergeLevel() {
    MergeData* merge = CurMerge();
    GameRoot& root = Root();
    merge->Level.SetValue(merge->Level.Value() + 1);
    root.ContentsOpenSystem().CheckContentsOpen(ContentsOpenSystem::E_CONTENTS_OPEN_TYPE::MERGE_LEVEL,
                                                merge->Level.Value(), -1);
    VsAnalyticsProp::AllEventWithBase("m_merge_lv", {{"lv", merge->Level.Value()}, {"merge_cnt", merge->Mergecount}});
    // Zeroed after the event above has logged it, so the count starts afresh for the next level.
    merge->Mergecount = 0;
    CheckMergeManagerKeyNeedCount();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("merge_level_up");
    }
    HudChanged.OnNext({.kind = MergeHudEvent::Kind::LevelUp});
    UpdateQuestBadge();
}

// Acts when the level has run past the table. If the last row is level 50, reaching 51 sets Exp to
// the need of row 50, so the gauge stands at full and later grants leave it there.
void MergeSystem::ClampMaxLevelExp() {
    MergeData* merge = CurMerge();
    if (merge == nullptr || Row<Merge_LevelData>(merge->Level.Value()) != nullptr) {
        return;
    }
    if (const Merge_LevelData* previous = Row<Merge_LevelData>(merge->Level.Value() - 1)) {
        merge->Exp.SetValue(previous->_level_up_need_gauge);
    }
}

// ---- reward boxes ----

int MergeSystem::GetRewardIdx() const {
    const MergeData* merge = CurMerge();
    // New entries are appended at the back, so the front is the oldest. -1 means an empty queue or
    // no record.
    return merge != nullptr && !merge->Rewardidxs.empty() ? merge->Rewardidxs.front() : -1;
}

int MergeSystem::GetRewardCount() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? static_cast<int>(merge->Rewardidxs.size()) : 0;
}

// Drops the entry that GetRewardIdx answers; unlike AddRewardIdx, it raises no HUD event.
void MergeSystem::RemoveRewardIdx() {
    if (MergeData* merge = CurMerge(); merge != nullptr && !merge->Rewardidxs.empty()) {
        merge->Rewardidxs.erase(merge->Rewardidxs.begin());
    }
}

int MergeSystem::GetRewardItemIdx() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr && !merge->Rewarditemidxs.empty() ? merge->Rewarditemidxs.front() : -1;
}

int MergeSystem::GetRewardItemCount() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? static_cast<int>(merge->Rewarditemidxs.size()) : 0;
}

void MergeSystem::RemoveRewardItemIdx() {
    if (MergeData* merge = CurMerge(); merge != nullptr && !merge->Rewarditemidxs.empty()) {
        merge->Rewarditemidxs.erase(merge->Rewarditemidxs.begin());
    }
}

void MergeSystem::AddRewardIdx(int rewardIdx) {
    MergeData* merge = CurMerge();
    if (merge == nullptr || ItemRow(rewardIdx) == nullptr) {
        return;
    }
    merge->Rewardidxs.push_back(rewardIdx);
    RedrawRewardUI();
}

// Uses the same row check as AddRewardIdx but a separate queue, which AddMergeExp fills with the
// items IsRewardMergeItem accepts.
void MergeSystem::AddRewardItemIdx(int rewardIdx) {
    MergeData* merge = CurMerge();
    if (merge == nullptr || ItemRow(rewardIdx) == nullptr) {
        return;
    }
    merge->Rewarditemidxs.push_back(rewardIdx);
    RedrawRewardUI();
}

void MergeSystem::RedrawRewardUI() {
    HudChanged.OnNext({.kind = MergeHudEvent::Kind::Rewards});
}

void MergeSystem::OnClick_ItemRewards() {
    if (GetMergeManager() != nullptr) {
        BoardRequested.OnNext({.kind = MergeBoardRequest::Kind::ItemRewards});
    }
}

// Runs as a chain: the request carries a callback that calls this method again, until the list is
// empty and the flag is cleared. The flag keeps AddMergeExp from starting a second chain
// meanwhile.
void MergeSystem::PlayNextLevelRewardPopup() {
    if (list_PendingLevelRewards.empty()) {
        isLevelRewardPopupPlaying = false;
        return;
    }
    // The entry leaves the list before the request is raised, so a callback that runs at once
    // finds the next entry and not this one again.
    PendingLevelReward next = std::move(list_PendingLevelRewards.front());
    list_PendingLevelRewards.erase(list_PendingLevelRewards.begin());
    isLevelRewardPopupPlaying = true;
    GameRoot& root = Root();
    root.ScreenRequests().Raise(
        MergeLevelRewardRequest{next.RewardTypes, next.RewardIdxs, next.MergeLevel,
                                eng::BindToLife(*this, [this] { PlayNextLevelRewardPopup(); })});
}

// A limit of 0 or less turns the cap off, and without ad-free it does not apply. With a limit of
// 10, a count of 9 still passes and 10 is blocked.
bool MergeSystem::IsMergeRewardAdLimit() const {
    GameRoot& root = Root();
    return merge_reward_ad_daily_limit > 0 && root.ShopSystem().IsAdFreeActive() &&
           root.UserData().Shopdata.Mergerewardadcount >= merge_reward_ad_daily_limit;
}

// Counts under the same ad-free condition that IsMergeRewardAdLimit tests, so rewards taken
// without ad-free do not use up the limit.
void MergeSystem::AddMergeRewardAdCount() {
    GameRoot& root = Root();
    if (root.ShopSystem().IsAdFreeActive()) {
        root.UserData().Shopdata.Mergerewardadcount += 1;
    }
}

void MergeSystem::ResetMergeRewardAdCount() {
    GameRoot& root = Root();
    root.UserData().Shopdata.Mergerewardadcount = 0;
}
