#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"

#include <cstdint>
#include <vector>

namespace eng {

// Where content sits inside a box (the same nine positions text alignment uses).
using TextAnchor = TextAlignment;

// Base of the layout groups: lays out the active children of its object that don't ignore layout
// (the "rect children"), inside the padding. Subclasses implement the four layout steps; they can
// reuse the placement helpers below. Children are anchored at the top-left of the group while it
// controls them.
class LayoutGroup : public Behaviour,
                    public ILayoutElement,
                    public ILayoutGroup,
                    public IRectTransformDimensionsListener {
public:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other);
    ~LayoutGroup() override;

    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& padding) { SetProperty(padding_, padding); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { SetProperty(childAlignment_, alignment); }

    // ILayoutElement: the sizes computed by the last CalculateLayoutInput* calls.
    // The base collects the rect children; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return totalMinSize_[0]; }
    float preferredWidth() const override { return totalPreferredSize_[0]; }
    float flexibleWidth() const override { return totalFlexibleSize_[0]; }
    float minHeight() const override { return totalMinSize_[1]; }
    float preferredHeight() const override { return totalPreferredSize_[1]; }
    float flexibleHeight() const override { return totalFlexibleSize_[1]; }
    int layoutPriority() const override { return 0; }

    RectTransform* rectTransform() const { return FastCast<RectTransform>(transform()); }
    // The children laid out, as of the last CalculateLayoutInputHorizontal.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    // Asks for a rebuild of this group's layout. Its object's transform asks too when children are added,
    // removed, reordered, shown or hidden, and so do size changes: nothing is checked per frame.
    void SetDirty();

    void OnRectTransformDimensionsChange() override;

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        SetDirty();
    }

    float GetTotalMinSize(int axis) const { return totalMinSize_[axis & 1]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferredSize_[axis & 1]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexibleSize_[axis & 1]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // 0 / 0.5 / 1 for start / centre / end of the child alignment on the axis (vertical: 0 = top).
    float GetAlignmentOnAxis(int axis) const;
    // Offset from the top-left (inside the padding) that places a block of that size by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child pos units from the left (axis 0) or top (axis 1) edge of the group, with or
    // without setting its size on that axis; scaleFactor is the child's scale on the axis when the
    // group lays out scaled sizes.
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos) const;
    void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float scaleFactor) const;
    void SetChildAlongAxisWithScale(RectTransform* rect, int axis, float pos, float size, float scaleFactor) const;

    // A group whose parent is no layout group reacts to its own size changes.
    bool isRootLayoutGroup() const;

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

private:
    std::vector<RectTransform*> rectChildren_;
    float totalMinSize_[2] = {0.f, 0.f};
    float totalPreferredSize_[2] = {0.f, 0.f};
    float totalFlexibleSize_[2] = {0.f, 0.f};
};

} // namespace eng
