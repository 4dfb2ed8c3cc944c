#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"

// The merge board's rules. Not built yet: the board never opens and its reward boxes stay empty.
class MergeSystem : public GameSystem {
public:
    void Init() override {}
    // Cooldowns and timed spawners.
    void UpdateOneSeconds() override {}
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
    virtual bool IsRewardMergeItem(int /*itemIdx*/) { return false; }
    // The reward box and the item reward box.
    virtual void AddRewardIdx(int /*rewardIdx*/) {}
    virtual void AddRewardItemIdx(int /*rewardIdx*/) {}
    virtual void RedrawRewardUI() {}
    // Stand-ins of the merge quest until the quest rules land (tests set them).
    int mergeQuestIdxStandIn = 0;
    bool mergeQuestRewardableStandIn = false;
};
