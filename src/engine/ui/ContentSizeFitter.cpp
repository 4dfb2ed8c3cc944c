/*
 * Fits a rect to its minimum or preferred size, one axis per call. Property changes, enabling and
 * loading ask for a layout rebuild through SetDirty; the resize itself happens in FitAlongAxis,
 * which the two SetLayout overrides call.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Fields.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/UIService.h"

namespace eng {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontalFit_ != mode) {
        horizontalFit_ = mode;
        SetDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ != mode) {
        verticalFit_ = mode;
        SetDirty();
    }
}

// Axis 0 is horizontal, any other value vertical. An unconstrained axis keeps its present size.
void ContentSizeFitter::FitAlongAxis(int axis) {
    RectTransform* rt = rectTransform();
    const FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    if (rt == nullptr || fit == FitMode::Unconstrained) {
        return;
    }
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
    if (isActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

// Goes round SetDirty, whose enabled check could drop the request while the component is being
// switched off.
void ContentSizeFitter::OnDisable() {
    if (UIService::Find() != nullptr) {
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
    }
}

void ContentSizeFitter::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Field("horizontalFit", horizontalFit_);
    fields.Field("verticalFit", verticalFit_);
    // The fit modes were just handed to fields, so the layout may be out of date.
    SetDirty();
}

} // namespace eng
