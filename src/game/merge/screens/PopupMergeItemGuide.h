#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <array>
#include <string>
#include <vector>

class Item_MergeItemGuide;

namespace eng {
class Animator;
class GameObject;
class Image;
class Text;
} // namespace eng

// What an action item does: its name, text and first three levels, and a small board on which a looping demo
// uses it. The demo runs from SetInfo until the screen starts to hide, and leaves no tween behind.
class PopupMergeItemGuide : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeItemGuide"};

    static constexpr int IDX_DemoFeed = 105;
    static constexpr int IDX_DemoSpawner = 2;
    static constexpr float DemoStartDelay = 0.5f;
    static constexpr float DemoMoveTime = 0.7f;
    static constexpr float DemoTapTime = 1.2f;
    static constexpr float DemoSubMoveTime = 0.3f;
    static constexpr float DemoRepeatDelay = 1.5f;
    static constexpr int TileColumn = 4;
    static constexpr int TileCount = 12;
    static constexpr float TilePitch = 122.f;
    static constexpr int Tile_UseItem = 5;
    static constexpr int Tile_UseItem_NoTarget = 6;
    static constexpr int Tile_Target = 7;
    static constexpr std::array<int, 3> Tiles_TargetAll{3, 8, 11};

    PopupMergeItemGuide() = default;
    PopupMergeItemGuide(const PopupMergeItemGuide& other)
        : UIBase(other), text_Title(other.text_Title), text_Level(other.text_Level), text_Desc(other.text_Desc),
          img_Icon(other.img_Icon), img_Icon_2(other.img_Icon_2), img_Icon_3(other.img_Icon_3),
          obj_SelectIcon(other.obj_SelectIcon), img_UseItem(other.img_UseItem),
          ani_UseItem_Finger(other.ani_UseItem_Finger), list_ItemSub(other.list_ItemSub) {}

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_Icon_2;
    eng::Ref<eng::Image> img_Icon_3;
    eng::Ref<eng::GameObject> obj_SelectIcon;
    eng::Ref<eng::Image> img_UseItem;
    eng::Ref<eng::Animator> ani_UseItem_Finger;
    std::vector<eng::Ref<Item_MergeItemGuide>> list_ItemSub;

    // Hides the screen for a missing row, an item that is not an action item, or an unknown kind.
    void SetInfo(int mergeItemIdx);

    int Kind() const { return _kind; }
    int TargetItemIdx() const { return _targetItemIdx; }
    int ResultItemIdx() const { return _resultItemIdx; }
    int SpawnerCount() const { return _spawnerCount; }
    const std::vector<eng::Ref<Item_MergeItemGuide>>& TargetItems() const { return _targetItems; }
    bool IsDemoRunning() const;
    // The anchored position of a demo tile (1 to 12); the origin for any other number.
    eng::Vector2 GetTilePos(int tile) const;

    void OnCreate() override;
    void OnShowBefore() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    void SetChainIcons(int mergeItemIdx);
    void SetDemoData(int mergeItemIdx);
    void CacheTilePositions();
    void SetFinger();
    bool IsTapKind() const;
    void StartDemo();
    void StopDemo();
    void KillDemoTweens();
    void SetupDemo();
    void ShowDemoResult();
    // The next free cell of the pool on a tile with an icon, or null once the pool is used up.
    Item_MergeItemGuide* PullItem(int tile, int itemIdx);
    void MoveOut(Item_MergeItemGuide* cell, int tile);
    eng::Routine DemoLoop();

    int _kind = -1;
    int _targetItemIdx = -1;
    int _resultItemIdx = -1;
    int _spawnerCount = 0;
    int _chargeValue = 0;
    std::string _effectIcon;
    std::string _effectValue;
    std::array<eng::Vector2, TileCount> _pos_Tiles{};
    bool _isCachedPos = false;
    std::vector<eng::Ref<Item_MergeItemGuide>> _targetItems;
    int _pullCount = 0;
    eng::RoutineHandle _demoCoroutine;
};
