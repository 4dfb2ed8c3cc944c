#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "game/root/GameSystem.h"

#include <string>

class MergeTileData;

// The merge board's rules. Not built yet: the board shows empty, its level and experience are the save's and
// its reward boxes stay empty.
class MergeSystem : public GameSystem {
public:
    // The unlocked tiles are the save's.
    void Init() override;
    // Cooldowns and timed spawners.
    void UpdateOneSeconds() override {}
    // Daily resets, and the weekly item-shop reset when its saved time has passed.
    void ResetMergeRewardAdCount() {}
    void ResetItemShopDaily() {}
    void CheckItemShopWeekly() {}

    // Shows or leaves the merge board: the flag first, then the Creatures facility turns the world onto the
    // board or back, the Dungeon hides while the board is up, and the main HUD steps out of the way.
    void SetMergeMode(bool isMerge, bool isShowAds = true, bool isTrialBattle = false);
    // The board's level and experience in the current mode's save (1 and 0 without one).
    int GetMergeLevel() const;
    int GetMergeExp() const;
    // True once the merge inventory offer was bought.
    bool IsMergeInventoryBuy() const { return false; }
    // The saved record of a board tile; a missing one is made only with create.
    MergeTileData* GetTileData(int tileIdx, bool create);
    int GetMergeQuestIdx() const { return mergeQuestIdxStandIn; }
    bool IsMergeQuestRewardable() const { return mergeQuestRewardableStandIn; }
    int GetMissionIdx(int /*type*/) const { return 0; }
    // The highest level of each spawner family on the board, joined by ","; empty without a board.
    std::string GetMergeSpawnerLevel_Log() const { return {}; }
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
