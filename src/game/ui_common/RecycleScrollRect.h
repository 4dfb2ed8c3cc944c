#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ScrollRect.h"

#include <functional>
#include <list>

// The list and grid view for long lists: any number of items shown with a small fixed pool of slots made
// from one template, laid out in lines of DivCnt slots along the scroll axis. As the content scrolls, whole
// lines of slots move from the end leaving the view to the end entering it, and the owner's binder fills
// each moved slot for its new item. Scrolling never creates or destroys a slot.
//
// Slot templates have their pivot at their centre; the list anchors them at the content's top left.
class RecycleScrollRect : public eng::ScrollRect {
public:
    using Binder = std::function<void(int, eng::GameObject*)>;
    using ClickListener = std::function<void(eng::GameObject*)>;
    using Pool = std::list<eng::Ref<eng::GameObject>>;

    RecycleScrollRect() = default;
    // A copy has the same settings; slots, binder and listeners belong to the original.
    RecycleScrollRect(const RecycleScrollRect& other);
    ~RecycleScrollRect() override;

    // ---- template settings ----
    // Slots per line: the columns of a vertical list, the rows of a horizontal one. Below 1 reads as 1.
    int DivCnt = 1;
    int widthSpace = 0;
    int heightSpace = 0;
    int startWidthSpace = 0;
    int startHeightSpace = 0;
    // Extra content height after the last row of a vertical list.
    float BottomYPadding = 0.f;
    // A vertical list grows upward from its bottom edge.
    bool Reverse = false;
    // Where the lines sit across the scroll axis: 0 upper left ... 8 lower right.
    int childAlignment = 0;

    Binder OnDragIndex;
    ClickListener OnClickSlot;
    eng::Ref<eng::GameObject> SlotObjectT;

    // Hides the old slots and rebuilds for count items from the template.
    void SetSlotObject(eng::GameObject* slotTemplate, int count);
    void Init();
    // Replaces the binder.
    void AddListener(Binder binder) { OnDragIndex = std::move(binder); }
    // Replaces the click listener; slots take it at the next build.
    void AddClickListener(ClickListener listener) { OnClickSlot = std::move(listener); }
    const Pool& GetSlotList() const { return SlotList; }
    // Rebinds every slot.
    void SlotAllEvent();
    // Places every active slot.
    void SetPosition();
    // One recycling pass for the content's position.
    void CalculatePosition();
    // Position of item line index in the content, without scrolling.
    eng::Vector2 GetSlotLocalPosition(int index) const;
    int ClampIndex(int index) const;
    // The content position that puts line index first.
    eng::Vector2 GetIndexPosition(int index) const;
    void SetIndex(int index);
    void SetIndexTween(int index, float duration);
    void KillMoveTween();
    // Back to the start, rebound.
    void Refresh();

    int DIV() const { return DivCnt < 1 ? 1 : DivCnt; }
    int dataSize() const { return dataSize_; }
    // The first visible line: the row for a vertical list, minus the column for a horizontal one.
    int DataIndex() const { return dataIndex; }
    bool IsBuilt() const { return hasFront_; }
    // The slot showing the first item of the first visible line, or null before a build.
    eng::GameObject* FrontSlot() const { return hasFront_ ? SlotCurIndex->Get() : nullptr; }
    float SlotWidth() const { return slotWidth; }
    float SlotHeight() const { return slotHeight; }

    void OnBeginDrag(eng::PointerEventData& eventData) override;
    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    eng::GameObject* NewSlot();
    void WireClick(eng::GameObject* slot);
    void Bind(int item, eng::GameObject* slot);
    // A slot rotated back to the front: shown and bound, or hidden when its item does not exist.
    void ShowOrHide(int item, eng::GameObject* slot);
    void ResetScroll();
    void Next(Pool::iterator& it);
    void Prev(Pool::iterator& it);
    // The content's scale along the scroll axis.
    float AxisScale() const;
    // False, with one log line per build, when a pitch or the content scale leaves no line to count.
    bool CanCountLines();
    void RecycleVertical();
    void RecycleHorizontal();

    Pool SlotList;
    Pool::iterator SlotCurIndex;
    bool hasFront_ = false;
    int dataSize_ = 0;
    int dataIndex = 0;
    float slotWidth = 0.f;
    float slotHeight = 0.f;
    eng::TweenHandle moveTween;
    bool warnedNoPitch_ = false;
};
