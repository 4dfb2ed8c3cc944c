/*
 * Declares a component that drives the size of its own rect, with a separate mode for width and
 * height. The SetLayout overrides do the resizing, while enabling and dimension changes merely
 * request another layout.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"

namespace eng {

// Sizes its own rect to the min or preferred size its layout elements ask for (a text's, a group's).
class ContentSizeFitter : public Behaviour, public ILayoutSelfController, public IRectTransformDimensionsListener {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    // Axis 0 reads horizontalFit_ and axis 1 reads verticalFit_, so one can fit while the other is
    // left alone.
    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    RectTransform* rectTransform() const { return FastCast<RectTransform>(transform()); }
    void SetDirty();

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void FitAlongAxis(int axis);

    // Both axes start unconstrained, so a new fitter changes no size until a mode is set.
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

} // namespace eng
