#pragma once

#include "engine/reactive/ReactiveProperty.h"

#include <string>
#include <vector>

// The merge board's rules. Not built yet: the board never opens; the reward boxes the reward entry reaches
// are recorded in Calls.
class MergeSystem {
public:
    void Init() {}
    // Cooldowns and timed spawners.
    void UpdateOneSeconds() {}
    // Daily resets, and the weekly item-shop reset when its saved time has passed.
    void ResetMergeRewardAdCount() {}
    void ResetItemShopDaily() {}
    void CheckItemShopWeekly() {}

    // Shows or leaves the merge board.
    void SetMergeMode(bool isMerge, bool /*isShowAds*/ = true, bool /*isTrialBattle*/ = false) {
        IsMergeMode.SetValue(isMerge);
    }
    int GetMergeLevel() const { return 0; }
    int GetMergeExp() const { return 0; }
    int GetMergeQuestIdx() const { return mergeQuestIdxStandIn; }
    bool IsMergeQuestRewardable() const { return mergeQuestRewardableStandIn; }
    int GetMissionIdx(int /*type*/) const { return 0; }
    // The first item waiting in the reward box, -1 when empty.
    int GetRewardIdx() const { return -1; }
    bool IsMergeCountItem(int /*itemIdx*/) const { return false; }
    bool ShouldShowMergeTutorialLv3Speech5_1() const { return false; }
    bool ShouldShowMergeTutorialLv3Speech5_2() const { return false; }
    bool ShouldShowMergeTutorialLv3Speech5_3() const { return false; }
    bool ShouldShowMergeTutorialStep5Speech() const { return false; }

    // True while the merge board is shown.
    eng::ReactiveProperty<bool> IsMergeMode{false};
    // Unlocked board tiles.
    int CurTileCount = 0;

    // An action item (table type 500) goes to the item reward box; without the item table nothing is one.
    bool IsRewardMergeItem(int itemIdx) {
        Calls.push_back("IsRewardMergeItem(" + std::to_string(itemIdx) + ")");
        return rewardMergeItemStandIn;
    }
    void AddRewardIdx(int rewardIdx) { Calls.push_back("AddRewardIdx(" + std::to_string(rewardIdx) + ")"); }
    void AddRewardItemIdx(int rewardIdx) { Calls.push_back("AddRewardItemIdx(" + std::to_string(rewardIdx) + ")"); }
    void RedrawRewardUI() { Calls.push_back("RedrawRewardUI()"); }

    std::vector<std::string> Calls;
    // Stand-in answer of IsRewardMergeItem until the item table is read (tests set it).
    bool rewardMergeItemStandIn = false;
    // Stand-ins of the merge quest until the quest rules land (tests set them).
    int mergeQuestIdxStandIn = 0;
    bool mergeQuestRewardableStandIn = false;
};
