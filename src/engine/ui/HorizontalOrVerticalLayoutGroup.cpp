/*
 * Sizes and places children in a row or a column, with one pair of methods serving both directions
 * and both axes. CalcAlongAxis gathers the children's sizes into the group's own totals and keeps
 * the sizes per axis. SetChildrenAlongAxis then compares those totals with the rect's real size
 * and hands out the room, so it has to run after CalcAlongAxis for the same axis. The isVertical
 * flag and the axis together decide whether children are summed one after another or each is
 * fitted on its own across the line.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Fields.h"
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

namespace eng {
namespace {
float AxisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(Vector3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

// Without size control the child's sizeDelta serves as both min and preferred, so it neither
// shrinks nor grows. Force expand still raises flexible to at least 1, which gives such a child a
// larger slot to be aligned in rather than a larger size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = AxisOf(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0.f;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    if (childForceExpand) {
        flexible = std::max(flexible, 1.f);
    }
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;

    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.f;
    // True when the axis runs across the line: axis 1 for a row, axis 0 for a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    std::vector<ChildSizes>& cache = childSizes_[axis & 1];
    cache.clear();
    for (const RectTransform* child : children) {
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Stored before scaling, because SetChildrenAlongAxis applies the scale itself; caching
        // scaled values would count it twice.
        cache.push_back({min, preferred, flexible});
        if (useScale) {
            const float s = AxisOf(child->LocalScale(), axis);
            min *= s;
            preferred *= s;
            flexible *= s;
        }
        if (alongOtherAxis) {
            // Across the line the largest child decides, with padding added to each candidate;
            // along it sizes and gaps add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // Drops the gap counted after the last child. Children of 50 and 30 with spacing 10 and
    // padding 20 total 20 + 60 + 40 - 10 = 110. With no children there is no gap to drop and the
    // total is the padding alone.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
    childSizesValid_[axis & 1] = true;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (self == nullptr) {
        return;
    }
    const float size = AxisOf(self->rect().Size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    const bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    const auto& children = rectChildren();
    const int n = static_cast<int>(children.size());
    // The kept sizes are used for one pass only: the flag is cleared right away, so another call
    // without a new CalcAlongAxis asks the children again. A changed child count also rules them
    // out, since entries are matched by index.
    const bool cached = childSizesValid_[axis & 1] && childSizes_[axis & 1].size() == children.size();
    childSizesValid_[axis & 1] = false;
    auto sizesOf = [&](int index, float& min, float& preferred, float& flexible) {
        if (cached) {
            const ChildSizes& c = childSizes_[axis & 1][static_cast<size_t>(index)];
            min = c.min;
            preferred = c.preferred;
            flexible = c.flexible;
        } else {
            GetChildSizes(children[static_cast<size_t>(index)], axis, controlSize, forceExpand, min, preferred,
                          flexible);
        }
    };
    // A controlled child takes the whole cell; any other keeps its size and sits in the cell by alignment.
    auto placeInCell = [&](RectTransform* child, float cellStart, float cellSize, float scale) {
        if (controlSize) {
            SetChildAlongAxisWithScale(child, axis, cellStart, cellSize, scale);
        } else {
            // A child of 40 in a cell of 100 with alignment 0.5 starts 30 into the cell.
            const float offsetInCell = (cellSize - AxisOf(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxisWithScale(child, axis, cellStart + offsetInCell, scale);
        }
    };

    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (int k = 0; k < n; ++k) {
            const int index = reverseArrangement_ ? n - 1 - k : k;
            RectTransform* child = children[static_cast<size_t>(index)];
            float min = 0.f, preferred = 0.f, flexible = 0.f;
            sizesOf(index, min, preferred, flexible);
            const float scale = useScale ? AxisOf(child->LocalScale(), axis) : 1.f;
            // With size 200 and padding 20 the inner size is 180: a child with min 50 and
            // preferred 100 gets 100, or all 180 if flexible. A min of 190 wins over the inner
            // size. The inner max keeps the upper bound from falling below min, which std::clamp
            // requires.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.f ? size : preferred));
            placeInCell(child, GetStartOffset(axis, required * scale), required, scale);
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float itemFlexibleMultiplier = 0.f;
    // Room beyond the preferred total is used in one of two ways: with nothing flexible the whole
    // block is moved by the alignment, otherwise the children share it. A surplus of 60 over a
    // flexible total of 3 gives 20 per unit, so a child with flexible 2 grows by 40. Without
    // surplus the children start at the padding edge.
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.f) {
        if (GetTotalFlexibleSize(axis) == 0.f) {
            // The preferred total includes padding, which is taken off to leave the size of the
            // children and their gaps.
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else if (GetTotalFlexibleSize(axis) > 0.f) {
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.f;
    // How far all children move from min to preferred: size 150 between totals of 100 and 200
    // gives 0.5, so a child with min 20 and preferred 60 gets 40. Equal totals are skipped to
    // avoid dividing by zero. Any surplus clamps this to 1, so flexible shares come on top of full
    // preferred sizes.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    }
    for (int k = 0; k < n; ++k) {
        // Reversing changes only the visiting order; index still points into rectChildren, so it
        // also finds the right kept sizes.
        const int index = reverseArrangement_ ? n - 1 - k : k;
        RectTransform* child = children[static_cast<size_t>(index)];
        float min = 0.f, preferred = 0.f, flexible = 0.f;
        sizesOf(index, min, preferred, flexible);
        const float scale = useScale ? AxisOf(child->LocalScale(), axis) : 1.f;
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        placeInCell(child, pos, childSize, scale);
        // Advances by the scaled size, matching the totals: a child of 100 at scale 0.5 takes up
        // 50 plus the spacing.
        pos += childSize * scale + spacing_;
    }
}

// The kept child sizes and their flags are left out, as they only carry values from CalcAlongAxis
// to SetChildrenAlongAxis.
void HorizontalOrVerticalLayoutGroup::Serialize(Fields& fields) {
    LayoutGroup::Serialize(fields);
    fields.Field("spacing", spacing_);
    fields.Field("childForceExpandWidth", childForceExpandWidth_);
    fields.Field("childForceExpandHeight", childForceExpandHeight_);
    fields.Field("childControlWidth", childControlWidth_);
    fields.Field("childControlHeight", childControlHeight_);
    fields.Field("childScaleWidth", childScaleWidth_);
    fields.Field("childScaleHeight", childScaleHeight_);
    fields.Field("reverseArrangement", reverseArrangement_);
}

} // namespace eng
