#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

#include <memory>

class MergeTileData;
struct Merge_Item_InfoData;

namespace eng {
class GameObject;
class Material;
class SortingGroup;
class SpriteRenderer;
class Sprite;
class Text;
} // namespace eng

// The view of one board item. Views are pooled by the board and bound by tile index: every move, swap or
// merge rebinds them, so a view never keeps an item of its own, only the tile's record while bound.
class MergeItem : public eng::Behaviour {
public:
    static constexpr float DimIconAlpha = 0.5098039507865906f;

    MergeItem();
    MergeItem(const MergeItem& other);
    ~MergeItem() override;

    // ---- template fields
    eng::Ref<eng::SpriteRenderer> sprite_Icon;
    eng::Ref<eng::GameObject> obj_CountBG;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::GameObject> obj_Check;
    eng::Ref<eng::GameObject> obj_Guide;
    eng::Ref<eng::GameObject> obj_Charge;
    eng::Ref<eng::SortingGroup> sortingGroup;
    eng::Ref<eng::SpriteRenderer> sp_SpawnerTimer;
    eng::Ref<eng::GameObject> obj_ItemBG;
    eng::Ref<eng::GameObject> obj_Time;
    eng::Ref<eng::GameObject> obj_TimeBgActive;
    eng::Ref<eng::GameObject> obj_TimeBgDisable;
    eng::Ref<eng::GameObject> obj_Bubble;
    eng::Ref<eng::SpriteRenderer> sp_BubbleTimer;
    eng::Ref<eng::GameObject> obj_InvenFull;
    eng::Ref<eng::GameObject> obj_ItemEffect;
    eng::Ref<eng::GameObject> obj_ItemUseEffect;

    // Set by the bubble popup while it is open: the bubble's clock stands still.
    bool IsBubbleTimerPause = false;

    void SetData(int tileIdx);
    void InitData();
    void RedrawInfo();
    void RedrawMissionCheck();
    void CheckInven();
    void SetInvenDragOpen(bool isOpen);
    void ShowGuide(bool isShow);
    void ShowTargetEffect(bool isShow);
    void PlayUseEffect();
    void SetIconDim(bool isDim);
    void SetSortingOrder(int order);
    void SetBubbbleItem();
    void RemoveBubble();
    eng::Sprite* GetIconSprite() const;

    MergeTileData* GetTileData() const;
    const Merge_Item_InfoData* GetMergeInfo() const { return _mergeInfo; }
    int GetTileIdx() const;
    int GetItemIdx() const;
    int GetItemType() const;
    bool IsSpawner() const;
    int GetSpawnerCount() const;
    int GetItemFeedValue() const;
    float GetBubbleRemainTime() const { return _bubbleTimer; }
    bool IsBubbleTimerPaused() const { return IsBubbleTimerPause; }
    bool IsSpawnerFree() const { return isSpawnerFree; }
    int SortingOrder() const;
    // What the radial timers show now (0 to 1).
    float BubbleTimerFill() const;
    float SpawnerTimerFill() const;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void SubscribeMission();
    void CheckActiveUI(bool isMergeMode);
    void RedrawTimer();
    void SetSpawnerFreeTimer();
    void ClearSpawnerFreeTimer();
    void RedrawBubbleTimer();
    void RedrawSpawnerTimer();
    void ReleaseInventoryCallback();

    // The bound record's tile; the record itself is looked up again on every read so a record the rules
    // replaced is never read through a stale pointer.
    int _tileIdx = -1;
    const Merge_Item_InfoData* _mergeInfo = nullptr;
    eng::CompositeDisposable disposable;
    bool isTimer = false;
    float timer = 0.f;
    bool isSpawnerFree = false;
    float spawnerFreeCheckTimer = 0.f;
    float _spawnerFreeTime = 0.f;
    float _spawnerFreeTimer = 0.f;
    float _bubbleTime = 0.f;
    float _bubbleTimer = 0.f;
    bool ownsInventoryCallback = false;
    bool binding = false;
    std::unique_ptr<eng::Material> _bubbleTimerMaterial;
    std::unique_ptr<eng::Material> _spawnerTimerMaterial;
};
