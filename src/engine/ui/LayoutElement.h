/*
 * Holds fixed layout sizes that the layout code reads through the ILayoutElement getters. The
 * setters share one helper, which stores a value and requests a rebuild through SetDirty when it
 * differs. While the component is inactive the value is stored without a request, and OnEnable
 * makes up for it.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"

namespace eng {

class RectTransform;

// Overrides the layout sizes of its object (priority 1, above texts and images). -1 leaves a size to
// the other elements. ignoreLayout takes the object out of its parent's layout group.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { Set(ignoreLayout_, v); }
    float minWidth() const override { return minWidth_; }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    float minHeight() const override { return minHeight_; }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    float preferredWidth() const override { return preferredWidth_; }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    float preferredHeight() const override { return preferredHeight_; }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    int layoutPriority() const override { return layoutPriority_; }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }

    // The sizes are stored rather than computed, so neither pass has anything to prepare.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    RectTransform* rectTransform() const;
    void SetDirty();

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    // Skipping equal values lets code set the same size every frame without causing a layout each
    // time. NaN differs even from itself, so setting it does request one each time.
    template <class T>
    void Set(T& field, T value) {
        if (field != value) {
            field = value;
            SetDirty();
        }
    }

    bool ignoreLayout_ = false;
    // A new component overrides no size until a setter or serialized data gives it one.
    float minWidth_ = -1.f;
    float minHeight_ = -1.f;
    float preferredWidth_ = -1.f;
    float preferredHeight_ = -1.f;
    float flexibleWidth_ = -1.f;
    float flexibleHeight_ = -1.f;
    int layoutPriority_ = 1;
};

} // namespace eng
