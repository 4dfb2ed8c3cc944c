#pragma once

#include "engine/ui/LayoutGroup.h"

namespace eng {

// Shared rules of rows and columns. Along the main axis children get their min size, grown towards
// their preferred size as room allows, then shares of the remaining room by flexible size; across it
// each child takes the inner size clamped between its min and (flexible: the whole, else preferred)
// size. Without size control a child keeps its size and is aligned inside its slot.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float v) { SetProperty(spacing_, v); }
    bool childForceExpandWidth() const { return childForceExpandWidth_; }
    void SetChildForceExpandWidth(bool v) { SetProperty(childForceExpandWidth_, v); }
    bool childForceExpandHeight() const { return childForceExpandHeight_; }
    void SetChildForceExpandHeight(bool v) { SetProperty(childForceExpandHeight_, v); }
    bool childControlWidth() const { return childControlWidth_; }
    void SetChildControlWidth(bool v) { SetProperty(childControlWidth_, v); }
    bool childControlHeight() const { return childControlHeight_; }
    void SetChildControlHeight(bool v) { SetProperty(childControlHeight_, v); }
    bool childScaleWidth() const { return childScaleWidth_; }
    void SetChildScaleWidth(bool v) { SetProperty(childScaleWidth_, v); }
    bool childScaleHeight() const { return childScaleHeight_; }
    void SetChildScaleHeight(bool v) { SetProperty(childScaleHeight_, v); }
    bool reverseArrangement() const { return reverseArrangement_; }
    void SetReverseArrangement(bool v) { SetProperty(reverseArrangement_, v); }

    void Serialize(Fields& fields) override;

protected:
    // Computes the group's min, preferred and flexible size on axis from its children.
    void CalcAlongAxis(int axis, bool isVertical);
    // Sets the children's positions and sizes on axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;

    // Child sizes read by CalcAlongAxis, reused by the SetChildrenAlongAxis that follows it in the same
    // pass (nothing changes them in between), so each child's elements are asked once per axis.
    struct ChildSizes {
        float min = 0.f;
        float preferred = 0.f;
        float flexible = 0.f;
    };
    std::vector<ChildSizes> childSizes_[2];
    bool childSizesValid_[2] = {false, false};

    float spacing_ = 0.f;
    bool childForceExpandWidth_ = true;
    bool childForceExpandHeight_ = true;
    bool childControlWidth_ = true;
    bool childControlHeight_ = true;
    bool childScaleWidth_ = false;
    bool childScaleHeight_ = false;
    bool reverseArrangement_ = false;
};

} // namespace eng
