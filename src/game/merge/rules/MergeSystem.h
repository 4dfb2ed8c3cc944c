#pragma once

#include "engine/base/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

class MergeManager;
class MergeTileData;
struct MergeData;
struct MergeMissionData;
struct Merge_Item_InfoData;
struct Merge_LevelData;
struct Merge_MissionData;
struct Merge_QuestData;
struct Merge_Item_ShopData;
struct Spawner_InfoData;
struct Spawner_ShopData;

// What the merge board's HUD redraws or plays after a change of the board's state; it acts while it is open.
struct MergeHudEvent {
    enum class Kind {
        BestiaryBadge,   // the bestiary's red dot
        LevelUp,         // every tutorial guide again
        Rewards,         // the reward and item-reward boxes
        Mission,         // the mission panel
        MissionComplete, // the mission-complete effect, and the guide effect off
        MissionReward,   // the reward flight of `reward` eyes
    };
    Kind kind = Kind::Mission;
    int64_t reward = 0;
};

// What the board the rules hold redraws or does for them; it listens while it lives.
struct MergeBoardRequest {
    enum class Kind {
        RefreshTile,   // the view of `tileIdx` follows its record
        CreateItem,    // a view for the item just placed on `tileIdx`, flying from `fromTileIdx` (-1: none)
        RedrawTiles,   // the tile count changed
        MissionCheck,  // the mission marks over the items
        ItemRewards,   // the item-reward box was tapped
        FeedUnblocked, // the first tutorial's hold on feeding is lifted
    };
    Kind kind = Kind::RedrawTiles;
    int tileIdx = -1;
    int fromTileIdx = -1;
};

// Asked when the rules hold no live board: the loaded world says whether it has a den, and the den's board.
struct MergeDenQuery {
    bool hasDen = false;
    eng::Ref<MergeManager> board;
};

// The switch the loaded world's den makes (its stage hides the dungeon while the board is up).
struct MergeModeSwitch {
    bool isMerge = false;
    bool isTrialBattle = false;
};

// The rules of the merge board: tiles, level and reward boxes, spawners, missions and quests, inventory, item
// shop, bubbles, bestiary, manager keys and the switch into the mode. It keeps no board of its own: every
// saved value is the current mode's merge record, reached through the root on each call. Callers save after
// their changes; only the item-shop operations save at once.
class MergeSystem : public GameSystem {
public:
    using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
    using ItemKind = ConfigEnums::E_MERGE_ITEM_KIND;
    using UnlockType = ConfigEnums::E_MERGE_UNLOCK_TYPE;
    using MissionType = ConfigEnums::E_MERGE_MISSION_TYPE;
    using QuestType = ConfigEnums::E_MERGE_QUEST_TYPE;
    using TutorialStep = ConfigEnums::E_TUTORIAL_MERGE_STEP;
    using RewardType = ConfigEnums::RewardType;
    using RecordKeys = ConfigEnums::RecordKeys;
    using CurrencyID = ConfigEnums::CurrencyID;

    static constexpr int TILE_ROW_COUNT = 5;
    static constexpr int TILE_START_COUNT = 10;
    static constexpr int MERGE_INVENTORY_SLOT_MAX_COUNT = 12;
    static constexpr int MISSION_NEED_SLOT_MAX = 2;
    static constexpr int SpawnerShopTutorialEmeraldTableIdx = 1;
    static constexpr int SpawnerShopTutorialRubyTableIdx = 10;
    // Loaded tile and slot counts beyond these are damage.
    static constexpr int kSavedTileCountMax = 50;
    // The extra-box product of the shop table.
    static constexpr int kExtraBoxShopIdx = 116;
    // The spawner package offered once after a cleared mission.
    static constexpr int kSpawnerPackageIdx = 118;

    struct PendingLevelReward {
        std::vector<int> RewardTypes;
        std::vector<int> RewardIdxs;
        int MergeLevel = 0;
    };

    // ---- start-up and the clock ----
    // Reads the tuning, repairs and migrates the record; also after a cloud reload.
    void Init() override;
    // Mission-screen cooldown, ad cooldowns, then timer spawners.
    void UpdateOneSeconds() override;

    // ---- item kinds ----
    static bool IsMergeItemFeed(int itemIdx) { return itemIdx >= 100 && itemIdx <= 9999; }
    bool IsMergeItemSpawner(int itemIdx) const;
    virtual bool IsRewardMergeItem(int itemIdx);
    bool IsMergeCountItem(int itemIdx) const;
    int GetMergeItemKind(int itemIdx) const;
    bool IsMergeItemKindData(const MergeTileData* tileData, ItemKind kind) const;
    bool HasMergeItemKind(ItemKind kind);
    // The last index of the spawner's merge chain; a chain that loops stops at the first repeat.
    int GetMaxLevelSpawnerMergeItemIdx(int baseSpawnerIdx) const;

    // ---- tiles ----
    bool IsTileLocked(int tileIdx) const;
    bool IsTileUsable(int tileIdx) const { return !IsTileLocked(tileIdx); }
    bool IsTileItem(int tileIdx) const;
    MergeTileData* GetTileData(int tileIdx, bool create);
    int GetEmptyTileCount(const MergeData* mergeData) const;
    int CountTilesWithMergeItemIdx(int itemIdx) const;
    std::vector<int> GetEmptyRandomTileIdxAround8(int centerTileIdx) const;
    int GetEmptyTileIdx(int centerTileIdx) const;

    // ---- board changes (the caller saves) ----
    bool AddMergeItem(int itemIdx, int& tileIdx, int createTileIdx = -1);
    bool AddMergeItem(const MergeTileData& itemData, int& tileIdx);
    bool AddMergeBubbleItem(int itemIdx, int centerTileIdx, int& tileIdx);
    void RemoveTileItem(int tileIdx);
    void LevelUpTileItem(int tileIdx);
    void SwapTileItem(int tileIdx1, int tileIdx2);
    void MergeCountItem(int clickTileIdx, int targetTileIdx);
    void UseCountItem(int tileIdx);
    void AddTileCount(int count);
    void AddMergeCount();
    bool IsBestiaryData(int itemIdx) const;
    void AddBestiaryData(int itemIdx);

    // ---- level, exp and reward boxes ----
    int GetMergeLevel() const;
    int GetMergeExp() const;
    void AddMergeExp(int64_t exp);
    void ClampMaxLevelExp();
    static bool IsLevelUpReward(const Merge_LevelData& levelInfo, int index);
    static void GetLevelUpRewards(const Merge_LevelData& levelInfo, std::vector<int>& list_RewardType,
                                  std::vector<int>& list_RewardIdx);
    int GetRewardIdx() const;
    int GetRewardCount() const;
    void RemoveRewardIdx();
    int GetRewardItemIdx() const;
    int GetRewardItemCount() const;
    void RemoveRewardItemIdx();
    virtual void AddRewardIdx(int rewardIdx);
    virtual void AddRewardItemIdx(int rewardIdx);
    virtual void RedrawRewardUI();
    void OnClick_ItemRewards();
    void PlayNextLevelRewardPopup();
    bool IsLevelRewardPopupPlaying() const { return isLevelRewardPopupPlaying; }
    const std::vector<PendingLevelReward>& PendingLevelRewards() const { return list_PendingLevelRewards; }
    bool IsMergeRewardAdLimit() const;
    void AddMergeRewardAdCount();
    void ResetMergeRewardAdCount();

    // ---- spawners and timed items ----
    int GetSpawnerRandomItemIdxs(int spawnerIdx, int remainCount) const;
    void SetSpawnerCreateCountMax(int tileIdx, int maxCount);
    void AddSpawnerCreateCount(int tileIdx, int addCount);
    int GetSpawnerGemChargeCount(int tileIdx) const;
    void AddSpawnerAdsChargeCount();
    int GetSpawnerAdsChargeCount() const;
    void CheckSpawnerAdsChargeCooltime();
    void ClampTimerSpawnerCreatetimeFromInventory(MergeTileData* itemData) const;
    void AddTileItemUseTime(int tileIdx, int itemIdx, int addSeconds);
    int GetTileItemUseIdx(int tileIdx);
    bool IsTileItemUseActive(int tileIdx, ItemKind kind);
    float GetTileItemUseRemainTime(int tileIdx);
    float GetTileItemUseTotalTime(int tileIdx);
    void MergeTileItemUseTime(int fromTileIdx, int toTileIdx);
    void CheckSpawnerTimeItem();

    // ---- missions (order is the slot, 1 or 2; a negative mission key is the current one) ----
    MergeMissionData* GetMissionData(MissionType type);
    int GetMissionIdx(int type) const;
    int GetMissionValue(int order, MissionType type = MissionType::NORMAL) const;
    void SetMissionValue(int order, int value, MissionType type = MissionType::NORMAL);
    const Merge_MissionData* GetMissionTableData(int missionIdx, MissionType type = MissionType::NORMAL) const;
    static int GetMissionTableNeedIdx(const Merge_MissionData* missionInfo, int order);
    static int GetMissionTableNeedValue(const Merge_MissionData* missionInfo, int order);
    int GetMissionNeedItemIdx(int missionIdx, int order, MissionType type = MissionType::NORMAL) const;
    int GetMissionNeedItemCount(int missionIdx, int order, MissionType type = MissionType::NORMAL) const;
    int GetMissionNeedSlotCount(int missionIdx, MissionType type = MissionType::NORMAL) const;
    bool IsMissionNeedItem2(int missionIdx, MissionType type = MissionType::NORMAL) const;
    bool IsMissionSlotComplete(int order, int missionIdx, MissionType type = MissionType::NORMAL) const;
    bool IsMissionSlotAllComplete(int missionIdx, MissionType type = MissionType::NORMAL) const;
    int GetMergeMissionItemIdx(int missionIdx, MissionType type = MissionType::NORMAL) const;
    bool IsMissionNeedItemRemain(int itemIdx, int missionIdx, MissionType type = MissionType::NORMAL) const;
    int64_t GetMissionRewardValue(int missionIdx, bool isPackage2x) const;
    void RedrawMissionUI();
    void AddMissionValue(int itemIdx, bool skipMultiplyRewardPopup);
    bool AddMissionSlotValue(int itemIdx, MissionType type);
    void SetNextMission(MissionType type);
    static void EnsureMissionSlot(MergeMissionData& missionData);
    static void ResetMissionSlot(MergeMissionData& missionData);
    void SetupRandomMissionNeed(int missionIdx, MissionType type);
    void PickRandomMissionNeed(int rewardValue, int& pickItemIdx, int& pickCount) const;
    void CheckMergeMissionNeed(MissionType type);
    void MigrateMergeMissionData();
    void ResetMergeCountMission();
    // The reward the multiply screen owes, kept in the save until it grants (0 when none).
    int64_t GetPendingMissionReward() const;
    // Grants the owed reward times multiply and forgets it; false when nothing was owed.
    bool GrantPendingMissionReward(int multiply);

    // ---- quests ----
    int GetMergeQuestIdx() const;
    int GetMergeQuestSlotID(QuestType questType) const;
    void AddMergeQuestValue(QuestType questType, int value);
    int GetMergeQuestValue(int slotID) const;
    bool IsMergeQuestClear(int slotID) const;
    int GetMergeQuestClearCount() const;
    int GetMergeQuestMaxCount() const;
    void SetMergeQuestClear(int slotID);
    bool IsAllClear() const;
    bool IsMergeQuestRewardable() const;

    // ---- inventory ----
    int GetMergeInventoryOpenSlotCount() const;
    int64_t GetMergeInventorySlotPrice() const;
    void SetMergeInventorySlotPurchase();
    void SetMergeInventoryBuy(bool isBuy);
    bool IsMergeInventoryBuy() const { return isMergeInventoryBuy; }
    int GetMergeInventoryEmptySlot() const;
    bool IsMergeInventorySlotMax() const { return GetMergeInventoryEmptySlot() < 0; }
    bool AddMergeInventoryItemIdx(const MergeTileData* mergeItem);
    bool RemoveMergeInventorySlotItem(int slotId);
    void CompactMergeInventorySlots();
    MergeTileData* GetMergeInventoryItem(int slotId);
    int GetMergeInventoryItemIdx(int slotId) const;
    std::vector<MergeTileData*> GetMergeInventoryItems();
    bool IsMergeInventoryTargetItem(int targetItemIdx) const;
    int GetMergeInventoryKindSlot(ItemKind kind) const;
    void UseMergeInventoryCountItem(int slotId);

    // ---- item shop ----
    const Merge_Item_ShopData* GetItemShopInfo(int idx) const;
    static bool IsItemShopWeekly(const Merge_Item_ShopData* info);
    bool IsItemShopUnlock(const Merge_Item_ShopData* info) const;
    static int GetItemShopLimit(const Merge_Item_ShopData* info);
    int GetItemShopBuyCount(int idx) const;
    int GetItemShopRemainCount(int idx) const;
    bool IsItemShopSoldOut(int idx) const;
    void AddItemShopBuyCount(int idx);
    void ResetItemShopBuyCount(bool isWeekly);
    void ResetItemShopDaily();
    void CheckItemShopWeekly();
    eng::DateTime GetNextItemShopWeeklyTime(eng::DateTime baseTime) const;
    int GetItemShopWeeklyRemainTime() const;

    // ---- bubbles ----
    int64_t GetBubbleUnlockGemPrice(int itemLevel) const;
    bool IsBubbleAdsLevelOk(int itemLevel) const;
    void AddBubbleAdsCount();
    int GetBubbleAdsCount() const;
    int GetBubbleAdsRemainCount() const;
    bool IsBubbleAdsAvailable() const;
    void CheckBubbleAdsCooltime();
    void ResetBubbleAdsCount();

    // ---- bestiary and manager keys ----
    void SetBestiaryReward(int itemIdx);
    bool IsBestiaryReward(int itemIdx) const;
    bool IsBestiaryReddot() const;
    void RefreshBestiaryReddot();
    int GetManagerKeyMergeCount() const;
    bool AddManagerKeyMergeCount(int count);
    void CheckMergeManagerKeyNeedCount();

    // ---- mode switch ----
    MergeManager* GetMergeManager();
    void SetMergeMode(bool isMerge, bool isShowAds = true, bool isTrialBattle = false);

    // ---- tutorial queries ----
    // The first merge tutorial is over (or was cut short): its step goes back to NONE and the board's feeding,
    // held by the tutorial, is free again.
    void EndFirstMergeTutorial();
    // A free, unlocked tile waits on the board.
    bool HasEmptyTile() const;
    void NotifyMergeTutorialStep4AfterLv1ExpZeroFeedConsumed();
    void NotifyMergeTutorialStep4OnMergeRewardPreviewOpened();
    bool MergeTutorialStep4CompletedThisSession() const { return mergeTutorialStep4CompletedThisSession; }
    bool ShouldShowMergeTutorialMergeUseFinger() const;
    bool ShouldShowMergeTutorialStep5Speech() const;
    bool ShouldShowMergeTutorialLv3Speech5_1() const;
    bool ShouldShowMergeTutorialLv3Speech5_2() const;
    bool HasLv3TutorialOneShopSpawnerOnBoardAndSameItemInReward() const;
    bool ShouldShowMergeTutorialLv3Speech5_3() const;
    void NotifyMergeTutorialLv3Speech5_3OnMergedPair(int mergedItemIdx);
    bool ShouldTrackMergeLv3EmeraldFeedForTutorial() const;
    bool ShouldShowMergeLv3SpawnerShopFinger() const;
    bool ShouldTrackMergeRubyFeedForTutorial() const;
    bool ShouldShowMergeRubySpawnerShopFinger() const;
    bool TryGetSpawnerShopTutorialFingerTargetIdx(int& shopTableIdx) const;
    void SyncSpawnerShopTutorialRecordsFromBoard();
    // The same, but the board is scanned only when an item arrived on it since the last scan: the guides ask
    // every frame.
    void SyncSpawnerShopTutorialRecordsIfBoardChanged();

    // ---- spawner shop ----
    const Spawner_ShopData* GetSpawnerShopDataByTableIdx(int targetIdx) const;
    int GetSpawnerShopMergeItemIdx(int shopTableIdx) const;
    bool IsSpawnerShopUnlockedByTableIdx(int targetIdx) const;
    bool CanAffordSpawnerShopByTableIdx(int targetIdx) const;
    bool CanPurchaseSpawnerShopByTableIdx(int targetIdx) const;
    std::set<int> GetSpawnerShopFamilyMergeItemIdxs(int shopTableIdx) const;
    bool HasSpawnerShopFamilyOnBoard(int shopTableIdx) const;

    // ---- analytics ----
    std::string GetMergeSpawnerLevel_Log() const;

    // ---- state ----
    int CurTileCount = 4;
    int TileMaxCount = 24;
    int MERGE_INVENTORY_SLOT_OPEN_COUNT = 3;
    int IDX_mergeInventoryItem = 1000001;
    eng::ReactiveProperty<bool> IsMergeMode{false};
    eng::Subject<MergeHudEvent> HudChanged;
    eng::Subject<MergeBoardRequest> BoardRequested;
    // Answered at once by the loaded world.
    eng::Subject<MergeDenQuery*> DenQueried;
    eng::Subject<MergeModeSwitch> MergeModeSwitchRequested;
    // Answered at once by the board the rules hold: true while the player drags an item on it.
    eng::Subject<bool*> BoardDragQueried;
    eng::ReactiveProperty<int> AdsChargeRemainTime{0};
    eng::ReactiveProperty<int> BubbleAdsRemainTime{0};
    int MergeAdsCount = 0;
    int MergeAdsCoolTime = 0;
    int MergeBestiaryOpenLevel = 3;
    int MergeManagerKeyNeedCount = 50;
    std::function<void()> OnMergeInventoryChange;
    TutorialStep FirstMergeTutorial_Step = TutorialStep::NONE;
    eng::DayOfWeek ItemShopResetDay = eng::DayOfWeek::Monday;

    // ---- tuning, from the Define table at Init ----
    int spawners_recharge_able_to_ad_max = 0;
    int spawners_recharge_able_to_ad_cooltime = 0;
    int spawners_recharge_need_gem_value = 0;
    int spawners_to_creature_time_value = 0;
    int spawners_to_creature_gem_value = 0;
    int merge_reward_ad_multiple_value = 0;
    int merge_reward_gem_multiple_value = 0;
    int merge_reward_gem_need_value = 0;
    int merge_reward_gem_multiple_value_2 = 0;
    int merge_reward_gem_multiple_2_condition_1 = 0;
    int merge_reward_gem_multiple_2_condition_2 = 0;
    int merge_reward_gem_multiple_2_condition_3 = 0;
    int merge_reward_ad_daily_limit = 0;
    int bubble_appearance_time = 0;
    int bubble_appearance_time_2 = 0;
    int bubble_cool_time = 0;
    int bubble_appearance_condition_1 = 0;
    int bubble_appearance_condition_2 = 0;
    int bubble_unlock_gem_vaule = 0;
    int merge_creature_max_value = 5;
    int merge_box_add_gem_value = 0;
    int merge_box_open_slot = 0;
    int bubble_ad_appearance_condition_1 = 0;
    int bubble_ad_appearance_condition_2 = 0;
    int bubble_ad_appearance_cooltime = 0;
    int spawners_recharge_ad_1_value = 0;
    // No key sets these: the multiply screen opens for every mission that qualifies.
    int merge_mission_ad_apply_count = 0;
    int merge_mission_ad_apply_cooltime = 0;

    // The Define keys Init reads, as the table spells them.
    static const std::vector<std::string>& DefineKeys();

private:
    // The analytics summary of the board's spawners with what it was made from: every event asks for it, and
    // the board seldom changes between two events.
    struct SpawnerLog {
        const void* table = nullptr;
        std::size_t rows = 0;
        std::vector<int> board; // the item of every tile, in record order
        std::string text;
        bool valid = false;
    };
    mutable SpawnerLog spawnerLog_;
    mutable std::vector<int> spawnerLogBoard_;

    // Init, step by step.
    void ReadDefines();
    void SyncTileMaxCountFromTable();
    void InitGemChargeCount();
    void CheckMergeBestiaryOpenLevel();
    void CheckMergeNoneTileData();
    void DropRewardsWithoutRow();
    void CheckMergeRewardIdx2001();
    void SyncMergeQuestIdx();
    void CheckMergeInventoryBuy();
    void MigrateTileIdxFrom4To5();
    void GrantPendingMissionRewardAtStart();
    void MoveItemsOffLockedTiles();

    void AddMergeLevel();
    void FinishMissionReward(int64_t reward, int64_t base);
    void OfferSpawnerPackage();
    void UpdateQuestBadge();
    void RaiseInventoryChange();
    void RedrawBestiaryBadge();

    bool mergeTutorialStep4WaitingMergeUseTap = false;
    bool mergeTutorialStep4CompletedThisSession = false;
    bool isMergeInventoryBuy = false;
    bool isLevelRewardPopupPlaying = false;
    // Set where items arrive on the board; removals cannot bring a family onto it.
    bool boardScanDue = true;
    std::vector<PendingLevelReward> list_PendingLevelRewards;
    eng::Ref<MergeManager> mergeManager;
};
