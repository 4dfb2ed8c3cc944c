/*
 * Holds the merge board's state and declares what acts on it. A tile index, which equals the
 * position in list_Tiles, ties tiles to items, and item views are held by Ref because they can go
 * away and have to be looked up with Get. The press in progress is kept apart from the selection,
 * which can outlast it. Init has to run before the views are of use; OnDisable stops the routines
 * and OnDestroy ends the subscriptions.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/routine/Routine.h"
#include "game/framework/ConfigEnums.h"

#include <string>
#include <vector>

class HudMerge;
class InGameBaseStage;
class MergeItem;
class MergeTile;
struct Merge_Item_InfoData;
struct Spawner_InfoData;

namespace eng {
class Animator;
class Camera;
class GameObject;
class Transform;
} // namespace eng

// The merge board on the Creatures facility: the tile and item views, the player's presses, drags and drops,
// action items and feeding, spawns, reward boxes and bubbles, and the two aids (auto feed/merge, the delivery
// finger). Every rule is asked of MergeSystem; the board changes the state through it and redraws its views.
class MergeManager : public eng::Behaviour {
public:
    using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
    using ItemKind = ConfigEnums::E_MERGE_ITEM_KIND;

    // None has no animator state, so PlayAirshipAnim ignores it.
    enum class E_AIRSHIP_ANIM : int { None = -1, Airship_Open = 0, Airship_Close = 1 };
    // Played on the same animator as the airship states, so starting one of these replaces a
    // running Open or Close.
    enum class E_SHARK_ANIM : int { None = -1, MergeShark_Idle = 0, MergeShark_Wait = 1, MergeShark_Eat = 2 };
    enum class E_AutoFeedAction : int { None = 0, Merge = 1, Spawn = 2, FeedMission = 3 };
    // Success is 0 and the failures are non-zero, so a result has to be compared with Success by
    // name; cast to bool it would read the wrong way round.
    enum class E_SpawnFromSpawnerResult : int {
        Success = 0,
        Invalid = 1,
        TutorialBlocked = 2,
        TimerSpawner = 3,
        NoCount = 4,
        NoSpace = 5
    };

    static constexpr int MissionDeliveryFingerGuideLastMissionIdx = 4;
    // The auto feed/merge spends the player's Meat by itself: only developer builds can switch it on.
#ifndef PELLORIN_DEV_TOOLS
    static constexpr bool kHasAutoFeedMergeSwitch = false;
#else
    // Fixed at compile time. The macro has to be set alike for all files that include this header,
    // or they would disagree on the value.
    static constexpr bool kHasAutoFeedMergeSwitch = true;
#endif
    static constexpr float kInventoryPackageCoolTime = 120.f;

    // Has to be written out, because declaring the copy constructor removes the implicit default
    // one.
    MergeManager() = default;
    // Takes over the scene set-up only. Item views, press, selection, subscriptions and running
    // routines are not shared with the original.
    MergeManager(const MergeManager& other);

    // ---- scene fields
    // The board's picture: shown only while the board is played.
    eng::Ref<eng::GameObject> obj_Board;
    // InitTiles does not use it: new tiles go under the parent of the first tile.
    eng::Ref<eng::Transform> parent_Tile;
    // Parent for new item views; when it is not set they go under the board's own transform.
    eng::Ref<eng::Transform> parent_MergeItem;
    // Template that GetCreateMergeItem copies. Without it the pool cannot grow, and only views
    // that already exist can be used.
    eng::Ref<MergeItem> pf_MergeItem;
    // The point that GetFeedTargetPos returns; when it is empty the board's own position stands
    // in.
    eng::Ref<eng::Transform> tr_RewardPos;
    // The frame around the selected tile. It follows the tile in x and y and keeps its own z.
    eng::Ref<eng::Transform> tr_SelectImg;
    // One animator for both the airship and the shark states, played on layer 0.
    eng::Ref<eng::Animator> anim_Airship;
    eng::Ref<eng::GameObject> obj_FeedEffect;
    // The position in the list is the tile index. Entry 0 has to be set in the scene, because it
    // is the template for missing tiles; InitTiles fills the others.
    std::vector<eng::Ref<MergeTile>> list_Tiles;
    // Pool of item views, made at run time and not serialised. Its order says nothing reliable
    // about tiles, so find a view with GetTileItem and not by position. Inactive views are free
    // for reuse.
    std::vector<eng::Ref<MergeItem>> list_MergeItems;

    // ---- state
    eng::Ref<InGameBaseStage> ingameStage;
    // The item the frame surrounds and the bottom HUD describes. It stays set when a press ends
    // and is cleared by InitSelectItem or by CancelMergeItem for that item.
    eng::Ref<MergeItem> selectMergeItem;
    // Set through SetHudMerge. While it is null, GetHudMerge asks the UI system.
    eng::Ref<HudMerge> hudMerge;
    // Position of tile 0 within its parent. Init replaces x, so the default x of -1.75 and a value
    // from the scene do not last.
    eng::Vector2 tileStartPos{-1.75f, 0.f};
    // Distance from one tile to the next, not the gap between them. With 1.1667, column 2 lies
    // 2.3334 to the right of column 0.
    eng::Vector2 tilePadding{1.1667f, 1.2f};
    bool IsTutorial_RewardClicked = false;
    int IsTutorial_SpawnerItemCreatedCount = 0;
    bool IsTutorial_SpawnerItemCreated = false;
    bool IsTutorial_FeedMerge = false;
    bool IsTutorial_FeedItemDragged = false;
    // Stops both shark and airship animations while set; the rules lift it with a FeedUnblocked
    // request.
    bool IsTutorial_FeedUsed_Block = false;
    float missionDeliveryFingerLerpDuration = 1.f;
    float missionDeliveryFingerLerpT = 0.f;
    float bubbleCoolTimer = 0.f;
    float inventoryPackageCoolTimer = 0.f;
    // Separate from isAutoFeedMergeRunning: OnDisable clears the running flag but leaves this one
    // as it was.
    bool IsAutoFeedMerge = false;
    float AutoFeedMergeDelay = 0.2f;
    float AutoFeedMergeMoveDuration = 0.3f;
    bool isAutoFeedMergeRunning = false;
    eng::Ref<MergeItem> autoMergeSource;
    eng::Ref<MergeItem> autoMergeTarget;
    std::vector<eng::Ref<MergeItem>> autoSpawnerWithCount;
    std::vector<eng::Ref<MergeItem>> autoSpawnerWithoutCount;
    // Tile of the press in progress, -1 when there is none. It survives a rebuild, and RedrawTile
    // uses it to find the pressed view again.
    int clickTileIdx = -1;
    // The view on clickTileIdx. The two are set back together, but after a rebuild this one is
    // null if the tile has become empty.
    eng::Ref<MergeItem> clickMergeItem;
    // An ItemType kept as int, so it compares directly with GetItemType. CancelMergeItem does not
    // reset it, so it means something only while clickMergeItem is set.
    int clickMergeItemType = static_cast<int>(ItemType::NONE);
    // Also answers the rules' BoardDragQueried, so a value left true after a drag would keep the
    // timer spawners waiting.
    bool isDrag = false;
    bool isShowMergeGuide = false;
    // Goes back to false wherever the gauge's guide is hidden; change the two together.
    bool isShowGaugeGuide = false;
    // This hover and the action hover below are cleared as a pair when a press is cancelled or
    // merge mode is left.
    eng::Ref<MergeItem> dragHoverInvenItem;
    eng::Ref<MergeItem> dragHoverActionItem;
    // Counts as an interaction of its own: when merge mode is left, the clean-up runs for it even
    // with no item pressed.
    bool isPointerConsumedByUI = false;
    // Used as a duration in seconds, not a speed: a view takes 0.15 seconds to return to its tile
    // whatever the distance, and a larger value makes it slower.
    float itemMoveTweenSpeed = 0.15f;
    float dragStartSlopPixels = 10.f;
    float spawnerDragStartSlopPixels = 25.f;
    eng::Vector3 pos_Start{};

    // ---- set-up and views
    void Init();
    // Rebuilds all tile and item views and then finds press and selection again. For a change to
    // one tile, RefreshTileVisual is much cheaper.
    void RedrawTile();
    void RefreshTileVisual(int tileIdx);
    void RedrawMissionCheck();
    void InitSelectItem();
    void InitSelectedTile();
    void RedrawSelectImg(bool isAni);
    // Call it when an item is about to leave the board, so neither the press nor the selection
    // keeps pointing at its view. Null only causes a redraw.
    void CancelMergeItem(MergeItem* item);
    // Returns a dragged item to its tile, so the item has to be bound to that tile still when this
    // is called.
    void CleanupInteractionWhenLeavingMergeMode();
    void PlaySharkAnim(E_SHARK_ANIM anim, bool isForce);
    void PlayAirshipAnim(E_AIRSHIP_ANIM anim);
    // Can return null; check it before use.
    HudMerge* GetHudMerge() const;
    // Returns true only with a non-null camera, and sets the argument to null on failure.
    bool TryGetMergeCamera(eng::Camera*& camera) const;
    eng::Vector3 GetFeedTargetPos() const;
    eng::Vector3 GetRewardSpawnWorldPos(float z) const;
    eng::Vector3 GetSpawnerItemPos() const;
    // First active feed item in pool order, which is not necessarily the one on the lowest tile.
    // Null when there is none.
    MergeItem* GetFeedItem(const MergeItem* ignoreItem) const;
    MergeItem* GetFeedEqualItem(const MergeItem* item) const;
    // The first spawner a tap could spawn from now (uses left or a free-spawn time), or null.
    MergeItem* GetTutorialSpawnerItem() const;
    // A tap on a spawner could put a new item on the board: a spawner that can spawn and a free tile.
    bool CanTutorialSpawn() const;
    bool IsMergeMode() const;
    void SetHudMerge(HudMerge* hud);
    // Bind the result to a tile before calling again, or the same free view comes back. Null when
    // no view is free and none can be made.
    MergeItem* GetCreateMergeItem();
    MergeTile* GetTile(int tileIdx) const;
    // The first active view bound to that tile; null when none is.
    MergeItem* GetTileItem(int tileIdx) const;
    // Read by the timer spawners: they wait while the player drags.
    bool IsDragging() const {
        return isDrag;
    }

    // ---- input
    bool IsPointerOverUI(eng::Vector2 screenPos, int pointerId) const;
    void HandlePointerDown(eng::Vector2 screenPos);
    void HandlePointerDrag(eng::Vector2 screenPos);
    void HandlePointerUp(eng::Vector2 screenPos);
    bool TryGetMergeItemAt(eng::Vector2 screenPos, MergeTile*& tile, MergeItem*& item) const;
    bool TryGetMergeTileAt(eng::Vector2 screenPos, MergeTile*& tile) const;
    bool CheckPosTag(eng::Vector2 screenPos, std::string_view tag) const;
    float GetDragStartSlopPixels() const;
    MergeTile* FindNearestEmptyTile(eng::Vector3 basePos, int ignoreOccupiedTileIdx) const;
    MergeTile* FindNearestTile(eng::Vector3 worldPos) const;
    bool IsTargetingLockedTile(eng::Vector2 screenPos, eng::Vector3 itemWorldPos, MergeTile*& lockedTile) const;
    void HandleLockedTileDrop(MergeItem* item, int fromTileIdx, eng::Vector3 snapBasePos);
    bool OpenMergeTile5xPackagePopup(int location);
    bool TryInventoryTile(MergeItem* dragItem);
    void ShowMergeGuide(bool isShow);
    void ShowMergeExpGaugeGuide(int addExp);
    int GetExpGaugeGuideAddExp(const MergeItem* item) const;
    bool IsExpGaugeGuideItem(const MergeItem* item) const;
    bool IsBubbleItem(const MergeItem* item) const;
    void SetInvenDragHover(MergeItem* item);
    void SetActionDragHover(MergeItem* item);
    void ClearInvenDragHover();
    void ClearActionDragHover();
    void SetMergeItem(MergeItem* clickItem, MergeItem* targetItem);
    void ApplyMergeResult(MergeItem* targetItem, int targetTileIdx, int mergedFromItemIdx);
    void SetMergeCountItem(MergeItem* clickItem, MergeItem* targetItem);
    bool IsMergePairValid(const MergeItem* itemA, int tileIdxA, const MergeItem* itemB, int tileIdxB,
                          int itemIdx) const;
    void MoveItemBackToTile(MergeItem* item, int tileIdx);
    void MoveItemToTile(MergeItem* item, int tileIdx);
    bool ShouldShowMissionRequiredMergeWarning(int mergeItemIdx) const;

    // ---- action items and feeding
    void SetUseItem(MergeItem* mergeItem);
    void FeedItemToShark(MergeItem* feedItem, int feedTileIdx, bool isAutoFeed);
    bool GetCurrencyItem(MergeItem* currencyItem);
    bool TryUseActionItem(MergeItem* useItem, MergeItem* targetItem);
    bool TryUseTapActionItem(MergeItem* useItem);
    bool TryUseMergeUseActionItem(MergeItem* useItem);
    bool UseNeedleItem(MergeItem* useItem, MergeItem* targetItem);
    bool UseScissorsItem(MergeItem* useItem, MergeItem* targetItem);
    bool UseWildItem(MergeItem* useItem, MergeItem* targetItem);
    bool UseSpawnerChargeItem(MergeItem* useItem, MergeItem* targetItem);
    bool UseSpawnerFreeItem(MergeItem* useItem, MergeItem* targetItem);
    bool UseCopyItem(MergeItem* useItem, MergeItem* targetItem);
    bool UseSpawnerChargeAllItem(MergeItem* useItem);
    bool UseHatSewingItem(MergeItem* useItem);
    bool UseBigMeatItem(MergeItem* useItem);
    bool IsDragActionItem(const MergeItem* item) const;
    bool IsActionItemTargetCategory(const MergeItem* useItem, const MergeItem* targetItem) const;
    bool IsActionItemTarget(const MergeItem* useItem, const MergeItem* targetItem) const;
    bool IsActionDisplayIgnoreItem(const MergeItem* item) const;
    bool IsFeedActionTarget(const MergeItem* targetItem, const Merge_Item_InfoData*& row) const;
    static const Merge_Item_InfoData* GetScissorsPrevInfo(const Merge_Item_InfoData* row);
    bool HasSpaceForExtraItem(const MergeItem* useItem) const;
    bool IsCountChargeableSpawner(const MergeItem* spawner) const;
    bool CanActivateSpawnerFree(const MergeItem* targetItem) const;
    MergeItem* FindBoardKindItem(ItemKind kind) const;
    void ConsumeCountItem(MergeItem* useItem);
    void RemoveMergeItemTile(MergeItem* item, int tileIdx);
    void PlayItemUseEffect(MergeItem* targetItem);
    int GetUseRemainCount(const MergeItem* useItem) const;
    void ShowItemUseFailToast(MergeItem* useItem, const std::string& localKey);
    void SetWildMergeItem(MergeItem* wildItem, MergeItem* targetItem);

    // ---- spawns, reward boxes, bubbles
    E_SpawnFromSpawnerResult TrySpawnFromSpawner(MergeItem* mergeItem, bool isAuto);
    bool TryChargeSpawnerWithMeat(MergeItem* mergeItem);
    MergeItem* CreateMergeItem(int tileIdx);
    // startTileIdx below 0: placed straight on its tile.
    MergeItem* CreateMergeItem(int tileIdx, int startTileIdx);
    void OnClick_Rewards();
    void OnClick_ItemRewards();
    void CheckMergeItemBubble(int itemIdx, int centerTileIdx);
    MergeItem* PopBubbleItem(MergeItem* bubbleItem);
    bool ReleaseBubbleItem(MergeItem* bubbleItem);
    bool UseNeedleItemForBubble(MergeItem* bubbleItem);

    // ---- auto feed/merge and the delivery finger
    bool ToggleAutoFeedMerge();
    void CheckAutoFeedMerge();
    void CancelAutoFeedMerge();
    bool FindAutoFeedAction(E_AutoFeedAction& action, MergeItem*& itemA, MergeItem*& itemB) const;
    bool TryGetAutoMissionNeedItemIdx(int& needItemIdx) const;
    bool TryGetMissionRequiredCreatureOnBoard(int needItemIdx, MergeItem*& item) const;
    bool TryGetMissionProgressMergePairForFingerGuide(int needItemIdx, MergeItem*& itemA, MergeItem*& itemB) const;
    bool ShouldAutoSpawnForMission(int needItemIdx) const;
    // The first two creatures that could merge with each other (bubbles and creatures of the top level left
    // out), for the automatic merge and the tutorial's finger alike; false and both null when there are none.
    bool FindAutoFeedMergePair(MergeItem*& source, MergeItem*& target) const;
    static bool IsSameMergeFeedFamily(int itemIdx, int needItemIdx);
    static int GetMergeFeedFamilyBase(int itemIdx);
    bool HasMissionFamilyFeedOnBoard(int needItemIdx) const;
    bool CanAutoSpawnForMissionFamily(int needItemIdx) const;
    bool HasEmptyMergeTile() const;
    void CollectMissionFamilySpawners(int needItemIdx, std::vector<eng::Ref<MergeItem>>& withCount,
                                      std::vector<eng::Ref<MergeItem>>& withoutCount) const;
    bool IsAutoUsableSpawner(const MergeItem* spawner) const;
    static int GetSpawnerInfoMissionFamilySpawnWeight(const Spawner_InfoData* row, int needItemIdx);
    int GetSpawnerMissionFamilySpawnWeight(const MergeItem* spawner, int needItemIdx) const;
    static bool SpawnerInfoCanProduceFeedFamily(const Spawner_InfoData* row, int needItemIdx);
    void SortMissionFamilySpawnersByPriority(std::vector<eng::Ref<MergeItem>>& spawners, int needItemIdx) const;
    bool TryAutoSpawnForMissionFamily(int needItemIdx);
    void MaybeStartStopMissionDeliveryFingerGuide();
    void StopMissionDeliveryFingerGuide();
    bool ShouldRunMissionDeliveryFingerGuideCoroutine() const;
    bool OwnsHudMergeMissionFingerGuide() const;
    bool IsMissionDeliveryFingerGuideRunning() const {
        return fingerGuideRunning;
    }
    float AdvanceMissionFingerLerp(float deltaTime);
    static float QuadOutNormalized(float u);

    // Covers the scene fields and tuning values only; run-time state is left out.
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    // Shows the board's picture; OnDisable hides it again and stops both aids.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Run it before InitTiles, because it decides the grid's left edge.
    void SubscribeMergeTile5xContentsOpen();
    // The rules' requests to the board they hold; made once, on the first Init.
    void WatchRules();
    // Can be called repeatedly: tiles that exist are reused and placed again, and only missing
    // ones are created.
    void InitTiles();
    // Needs the tiles in place, since each view is put at its tile's world position.
    void InitMergeItems();
    void ReadPointer();
    // World position, ready for SetPosition and DOMove; the zero vector when there is no such
    // tile.
    eng::Vector3 TilePosition(int tileIdx) const;
    void ClearPressState();
    void EndDropOnTile(MergeItem* item, int fromTileIdx, int toTileIdx);
    void OpenSpawnerAlert(MergeItem* item, int fromTile, MergeItem* target, int targetTile);
    void OpenMissionWarning(MergeItem* item, int fromTile, MergeItem* target, int targetTile);
    void ShowManagerKeyEffects(bool keyCompleted);
    void PlaySound(std::string_view key) const;
    static void Vibrate();
    void RestartFeedEffect();
    void FlyFeedIcons(eng::Vector3 worldFrom, int count);
    void SaveBoard() const;
    int TutorialTwinPick(const std::vector<int>& creatures, int pick) const;
    eng::Routine AutoFeedMergeRoutine();
    // Takes Refs by value because the routine outlives the call. Either view can go away while it
    // waits, so they have to be looked up again after each wait.
    eng::Routine Co_AutoMergeItems(eng::Ref<MergeItem> sourceItem, eng::Ref<MergeItem> targetItem);
    eng::Routine Co_AutoFeedMissionItem(eng::Ref<MergeItem> missionItem);
    eng::Routine Co_MissionDeliveryFingerGuide();

    // Kept so that OnDisable can stop the routine, and emptied afterwards.
    eng::RoutineHandle autoFeedMergeCoroutine;
    eng::RoutineHandle missionDeliveryFingerGuideCoroutine;
    // Has to be reset wherever the guide routine is stopped from outside, since
    // IsMissionDeliveryFingerGuideRunning reports it as it stands.
    bool fingerGuideRunning = false;
    // Set when the board starts waiting for the wider grid to open, so a repeated Init adds no
    // second callback.
    bool tile5xSubscribed = false;
    // Owns the subscriptions to the rules; disposing of it in OnDestroy ends them together.
    eng::CompositeDisposable rulesWatch_;
    // Becomes true only once rules were there to subscribe to, so an Init that came too early can
    // be repeated.
    bool rulesWatched_ = false;
};
