#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/RectTransform.h"

// Keeps its object's size between a minimum and a maximum; on an axis where the minimum exceeds the
// maximum, the minimum wins.
class UILimitSize : public eng::Behaviour,
                    public eng::ILayoutSelfController,
                    public eng::IRectTransformDimensionsListener {
public:
    UILimitSize() = default;
    UILimitSize(const UILimitSize& other) : eng::Behaviour(other), minSize(other.minSize), maxSize(other.maxSize) {}

    eng::Vector2 minSize{0.f, 0.f};
    eng::Vector2 maxSize{1000.f, 1000.f};

    void Clamp();
    // After the limits were edited: a minimum above the maximum comes down to it.
    void OnValidate();

    void SetLayoutHorizontal() override { Clamp(); }
    void SetLayoutVertical() override { Clamp(); }
    void OnRectTransformDimensionsChange() override;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Cache();

    eng::Ref<eng::RectTransform> rectTransform;
    bool clamping_ = false;
};
